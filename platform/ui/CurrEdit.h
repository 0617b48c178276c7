#pragma once
// The currency edit: a number shown with its display format ("###,###,##0.00" with
// the workstation's separators) while the user is elsewhere, and as a plain number
// while editing. It may carry the calculator drop-down (TRxCalcEdit), whose value
// becomes the edit's.
#include <memory>

#include "platform/ui/StdCtrls.h"

namespace ui {

class Calculator;
class CalculatorButton;

class TARVO_PLATFORM_API CurrencyEdit : public Edit {
    Q_OBJECT
public:
    CurrencyEdit(QWidget* parent, const QString& name = {}, const char* className = "TCurrencyEdit");
    ~CurrencyEdit() override;
    double Value() const;
    // Runs OnChange when the value changes.
    void SetValue(double value);
    QString DisplayFormat() const { return format_; }
    void SetDisplayFormat(const QString& format);
    int DecimalPlaces() const;

    void DoEnter() override;
    void DoExit() override;

    // The calculator drop-down button, added once.
    void SetCalculator(bool on);
    bool HasCalculator() const { return bool(calculator_); }
    // Opens the calculator as its button does; nullptr without one or while the
    // edit takes no input.
    Calculator* ShowCalculator();

protected:
    // The value the user accepted in the calculator.
    virtual void CalculatorChosen(double value);
    // Shows a value set from outside (a field) without OnChange; blank shows no text.
    void ShowValue(double value, bool blank = false);

private:
    void ShowFormatted();
    QString format_ = QStringLiteral(",0.00");
    double value_ = 0;
    std::unique_ptr<CalculatorButton> calculator_;
};

// A number with a Delphi display format's decimals and thousands grouping, with the
// workstation's separators; and a typed number back (grouping ignored).
TARVO_PLATFORM_API QString FormatNumber(double value, const QString& displayFormat);
TARVO_PLATFORM_API double ParseNumber(const QString& text, bool* ok = nullptr);

}  // namespace ui
