#pragma once
// The currency edit: a number shown with its display format ("###,###,##0.00" with
// the workstation's separators) while the user is elsewhere, and as a plain number
// while editing.
#include "platform/ui/StdCtrls.h"

namespace ui {

class TARVO_PLATFORM_API CurrencyEdit : public Edit {
    Q_OBJECT
public:
    CurrencyEdit(QWidget* parent, const QString& name = {}, const char* className = "TCurrencyEdit");
    double Value() const;
    // Runs OnChange when the value changes.
    void SetValue(double value);
    QString DisplayFormat() const { return format_; }
    void SetDisplayFormat(const QString& format);
    int DecimalPlaces() const;

    void DoEnter() override;
    void DoExit() override;

protected:
    // Shows a value set from outside (a field) without OnChange; blank shows no text.
    void ShowValue(double value, bool blank = false);

private:
    void ShowFormatted();
    QString format_ = QStringLiteral(",0.00");
    double value_ = 0;
};

// A number with a Delphi display format's decimals and thousands grouping, with the
// workstation's separators; and a typed number back (grouping ignored).
TARVO_PLATFORM_API QString FormatNumber(double value, const QString& displayFormat);
TARVO_PLATFORM_API double ParseNumber(const QString& text, bool* ok = nullptr);

}  // namespace ui
