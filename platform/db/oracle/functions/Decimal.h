#pragma once
// A number as decimal digits. Oracle numbers are decimal: ROUND(2.675, 2) is 2.68 and
// TO_CHAR never shows binary noise such as 0.30000000000000004. Values reach us as
// doubles, so they are read with 15 significant digits (what a double holds exactly
// in decimal) and rounded, cut and printed on those digits.
#include <QChar>
#include <QString>
#include <cstdint>
#include <optional>
#include <string>

namespace oracle {

class Decimal {
public:
    Decimal() = default;
    static Decimal FromDouble(double v);
    static Decimal FromInteger(std::int64_t v);
    // Plain number text: optional sign, digits with at most one `decimalChar`, an
    // optional exponent (E+nn); blanks around allowed. Null when not a number.
    static std::optional<Decimal> Parse(const QString& text, QChar decimalChar);

    bool IsZero() const { return digits_.empty(); }
    bool Negative() const { return negative_ && !IsZero(); }
    Decimal Abs() const;

    // Rounded half away from zero, or cut, at `places` digits after the point
    // (negative: to tens, hundreds, ...).
    Decimal Rounded(int places) const;
    Decimal Truncated(int places) const;

    // Digits of the integer part ("" when below one) and the first `count` digits of
    // the fraction (zero-filled).
    std::string IntegerDigits() const;
    std::string FractionDigits(int count) const;
    // Digits after the point that are not trailing zeros.
    int Scale() const;

    double ToDouble() const;
    // TO_CHAR(n) without a format: no blanks, no trailing zeros, no leading zero
    // before the point (".5"), the session's decimal character.
    QString ToText(QChar decimalChar) const;

private:
    void Normalize();

    bool negative_ = false;
    std::string digits_;  // no leading or trailing zeros; empty for zero
    int point_ = 0;       // value = 0.digits_ x 10^point_
};

}  // namespace oracle
