#include "platform/ui/CurrEdit.h"

#include <QLocale>
#include <QSignalBlocker>
#include <cmath>
#include <stdexcept>

#include "platform/text/FormatSettings.h"
#include "platform/ui/Calculator.h"

namespace ui {

namespace {
int DecimalsOf(const QString& format) {
    const int dot = format.indexOf(QLatin1Char('.'));
    if (dot < 0) return 0;
    int n = 0;
    for (int i = dot + 1; i < format.size() && (format[i] == u'0' || format[i] == u'#'); ++i) ++n;
    return n;
}
}  // namespace

QString FormatNumber(double value, const QString& displayFormat) {
    const auto& fs = text::FormatSettings::Current();
    const int decimals = DecimalsOf(displayFormat);
    QString digits = QString::number(std::fabs(value), 'f', decimals);
    QString whole = digits.section(QLatin1Char('.'), 0, 0);
    const QString fraction = decimals ? digits.section(QLatin1Char('.'), 1, 1) : QString();
    if (displayFormat.contains(QLatin1Char(',')))
        for (int i = int(whole.size()) - 3; i > 0; i -= 3) whole.insert(i, fs.ThousandSeparator);
    QString out = whole;
    if (decimals) out += fs.DecimalSeparator + fraction;
    const bool zero = QString::number(std::fabs(value), 'f', decimals).toDouble() == 0.0;
    return value < 0 && !zero ? QLatin1Char('-') + out : out;
}

double ParseNumber(const QString& text, bool* ok) {
    const auto& fs = text::FormatSettings::Current();
    QString t = text.trimmed();
    t.remove(fs.ThousandSeparator);
    t.replace(fs.DecimalSeparator, QLatin1Char('.'));
    bool good = true;
    const double v = t.isEmpty() ? 0.0 : t.toDouble(&good);
    if (ok) *ok = good;
    return good ? v : 0.0;
}

CurrencyEdit::CurrencyEdit(QWidget* parent, const QString& name, const char* className) : Edit(parent, name, className) {
    setAlignment(Qt::AlignRight);
    ShowFormatted();
}

CurrencyEdit::~CurrencyEdit() = default;

void CurrencyEdit::SetCalculator(bool on) {
    if (!on || calculator_) return;
    calculator_ = std::make_unique<CalculatorButton>(
        this, [this] { return Value(); }, [this](double v) { UserAction([&] { CalculatorChosen(v); }); });
}

Calculator* CurrencyEdit::ShowCalculator() { return calculator_ ? calculator_->Open() : nullptr; }

void CurrencyEdit::CalculatorChosen(double value) { SetValue(value); }

int CurrencyEdit::DecimalPlaces() const { return DecimalsOf(format_); }

double CurrencyEdit::Value() const {
    if (!hasFocus()) return value_;
    bool ok = false;
    const double v = ParseNumber(Text(), &ok);
    return ok ? v : value_;
}

void CurrencyEdit::SetValue(double value) {
    if (value == value_) return;
    value_ = value;
    ShowFormatted();
    FireChange();
}

void CurrencyEdit::SetDisplayFormat(const QString& format) {
    format_ = format;
    ShowFormatted();
}

void CurrencyEdit::ShowFormatted() {
    QSignalBlocker block(this);
    setText(FormatNumber(value_, format_));
}

void CurrencyEdit::ShowValue(double value, bool blank) {
    value_ = value;
    if (!blank) {
        ShowFormatted();
        return;
    }
    QSignalBlocker block(this);
    setText(QString());
}

void CurrencyEdit::DoEnter() {
    {
        QSignalBlocker block(this);
        setText(QString::number(value_, 'f', DecimalPlaces()).replace(QLatin1Char('.'),
                                                                      text::FormatSettings::Current().DecimalSeparator));
    }
    Edit::DoEnter();
}

// Leaving the edit takes the typed number; a text that is not one is refused and the
// edit keeps the focus.
void CurrencyEdit::DoExit() {
    bool ok = false;
    const double v = ParseNumber(Text(), &ok);
    if (!ok) throw std::runtime_error(QStringLiteral("'%1' is not a valid number").arg(Text()).toStdString());
    const bool changed = v != value_;
    value_ = v;
    ShowFormatted();
    if (changed) FireChange();
    Edit::DoExit();
}

}  // namespace ui
