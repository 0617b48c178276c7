/*
 * Turns a double into text by a mask, as money or in a general form. For a masked value
 * SplitSections cuts the mask into sections, ParseSection turns the chosen one into tokens and
 * digit counts, RoundAbsolute rounds the magnitude to that many decimals and Render prints token
 * by token. The sign is kept apart from the digits and settled last, once rounding has shown
 * whether anything is left. FloatToCurrency builds a mask of its own and sets the result into a
 * pattern of symbol and sign. The overloads without settings read the process-wide set at each
 * call.
 */
#include "platform/text/NumberFormat.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/text/Decimal.h"

namespace text {

namespace {

// One section of a mask, cut into what is printed in order.
struct MaskToken {
    enum Kind { Literal, IntegerDigit, DecimalPoint, FractionDigit } kind;
    QString literal;
};

struct MaskSection {
    std::vector<MaskToken> tokens;
    bool thousands = false;
    int integerPlaces = 0;     // "0" and "#" before the decimal point
    int minimumInteger = 0;    // places from the first "0" to the point
    int decimals = 0;          // "0" and "#" after the point: the rounding
    int minimumDecimals = 0;   // up to the last "0" after the point
};

// Splits the mask on ";" outside quotes.
QStringList SplitSections(const QString& format) {
    // The list starts with one empty section, so element 0 exists even for a mask without ";".
    // Quotes stay in the text because ParseSection needs them again to tell literals from
    // placeholders. An unclosed quote runs to the end of the mask and takes any later ";" with it.
    QStringList sections{QString()};
    QChar quote;
    for (QChar c : format) {
        if (!quote.isNull()) {
            if (c == quote) quote = QChar();
        } else if (c == u'"' || c == u'\'') {
            quote = c;
        } else if (c == u';') {
            sections.append(QString());
            continue;
        }
        sections.last().append(c);
    }
    return sections;
}

void AddLiteral(MaskSection& section, QChar c) {
    if (!section.tokens.empty() && section.tokens.back().kind == MaskToken::Literal)
        section.tokens.back().literal.append(c);
    else
        section.tokens.push_back({MaskToken::Literal, QString(c)});
}

// Counts the placeholders while it lists the tokens. "#,##0.00" gives integerPlaces 4, the first
// "0" at place 3 and so minimumInteger 1, with decimals and minimumDecimals both 2; "0.0#" gives
// decimals 2 but minimumDecimals 1.
MaskSection ParseSection(const QString& text) {
    MaskSection section;
    bool afterPoint = false;
    int firstZero = -1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'"' || c == u'\'') {
            const qsizetype end = text.indexOf(c, i + 1);
            const qsizetype stop = end < 0 ? text.size() : end;
            for (qsizetype j = i + 1; j < stop; ++j) AddLiteral(section, text[j]);
            // The loop's own increment then steps past the closing quote; without a closing quote
            // this ends the loop.
            i = stop;
        } else if (c == u'0' || c == u'#') {
            if (afterPoint) {
                ++section.decimals;
                if (c == u'0') section.minimumDecimals = section.decimals;
                section.tokens.push_back({MaskToken::FractionDigit, {}});
            } else {
                if (c == u'0' && firstZero < 0) firstZero = section.integerPlaces;
                ++section.integerPlaces;
                section.tokens.push_back({MaskToken::IntegerDigit, {}});
            }
        } else if (c == u'.') {
            // Only the first point is the decimal point; a second one means nothing.
            if (!afterPoint) section.tokens.push_back({MaskToken::DecimalPoint, {}});
            // Stays set to the end of the section, so digits after a second point go on counting
            // as decimals.
            afterPoint = true;
        } else if (c == u',') {
            section.thousands = true;
        } else {
            AddLiteral(section, c);
        }
    }
    section.minimumInteger = firstZero < 0 ? 0 : section.integerPlaces - firstZero;
    return section;
}

// Writes the integer digits that belong at one placeholder (power = its place value):
// the first placeholder also takes every digit beyond the mask's width.
void AppendIntegerDigits(QString& out, const std::string& digits, int fromPower, int toPower, bool thousands,
                         QChar separator) {
    // With digits "1234567" and "#,##0" the first placeholder stands at power 3 but is called from
    // power 6, so it prints "1.234." and the next three print "567".
    for (int power = fromPower; power >= toPower; --power) {
        // Places above the number's own length print nothing. That is how an unused "#" vanishes;
        // for "0" Render has already padded the digits.
        if (power >= static_cast<int>(digits.size())) continue;
        out.append(QChar::fromLatin1(digits[digits.size() - 1 - static_cast<size_t>(power)]));
        if (thousands && power > 0 && power % 3 == 0) out.append(separator);
    }
}

QString Render(const MaskSection& section, const RoundedDecimal& number, const FormatSettings& settings) {
    std::string integer = number.integer;
    // Zeros are added up to the first "0" of the mask: "7" under "000" becomes "007".
    if (static_cast<int>(integer.size()) < section.minimumInteger)
        integer.insert(0, static_cast<size_t>(section.minimumInteger) - integer.size(), '0');
    // Trailing zeros go as far as the last "0" of the mask allows: "50" under "0.0#" becomes "5".
    // Under "0.##" a fraction "00" becomes empty, and then the decimal separator is left out too.
    std::string fraction = number.fraction;
    while (static_cast<int>(fraction.size()) > section.minimumDecimals && fraction.back() == '0') fraction.pop_back();

    QString out;
    const int highest = static_cast<int>(integer.size()) - 1;
    int place = 0;
    size_t decimal = 0;
    // False for a mask such as ".00", where no placeholder would print the integer part; 12.5
    // still comes out as "12,50" because the first point or fraction token writes it.
    bool integerWritten = section.integerPlaces > 0;
    for (const MaskToken& token : section.tokens) {
        switch (token.kind) {
        case MaskToken::Literal:
            out.append(token.literal);
            break;
        case MaskToken::IntegerDigit: {
            const int power = section.integerPlaces - 1 - place;
            AppendIntegerDigits(out, integer, place == 0 ? std::max(highest, power) : power, power, section.thousands,
                                settings.ThousandSeparator);
            ++place;
            break;
        }
        case MaskToken::DecimalPoint:
        case MaskToken::FractionDigit:
            // A mask without integer places still shows the integer part, before the point.
            if (!integerWritten) {
                AppendIntegerDigits(out, integer, highest, 0, section.thousands, settings.ThousandSeparator);
                integerWritten = true;
            }
            if (token.kind == MaskToken::DecimalPoint) {
                if (!fraction.empty()) out.append(settings.DecimalSeparator);
            } else if (decimal < fraction.size()) {
                out.append(QChar::fromLatin1(fraction[decimal++]));
            }
            break;
        }
    }
    return out;
}

QString NonFinite(double value) {
    // NaN has to be tested first: every comparison with it is false, so it would otherwise come
    // out as "INF".
    if (std::isnan(value)) return QStringLiteral("NAN");
    return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
}

}  // namespace

QString FormatFloat(const QString& format, double value) {
    return FormatFloat(format, value, FormatSettings::Current());
}

// The section follows the value as printed: a value that rounds to zero takes the
// zero section when there is one and never prints as "-0,00".
QString FormatFloat(const QString& format, double value, const FormatSettings& settings) {
    if (!std::isfinite(value)) return NonFinite(value);
    if (format.isEmpty()) return FloatToStr(value, settings);
    const QStringList sections = SplitSections(format);
    const bool negative = value < 0;
    // A section that is present but empty counts as absent. With "0.00;;-" a negative value takes
    // the first section and an automatic minus, while zero prints "-".
    const bool ownNegative = negative && sections.size() > 1 && !sections[1].isEmpty();
    const MaskSection section = ParseSection(sections[ownNegative ? 1 : 0]);
    // The decimals of the section chosen by sign decide whether the value is zero; the zero
    // section is then printed with its own count of decimals.
    const RoundedDecimal number = RoundAbsolute(value, section.decimals);
    if (number.IsZero()) {
        const bool ownZero = sections.size() > 2 && !sections[2].isEmpty();
        const MaskSection zero = ParseSection(sections[ownZero ? 2 : 0]);
        return Render(zero, RoundAbsolute(0.0, zero.decimals), settings);
    }
    const QString body = Render(section, number, settings);
    // A negative section brings its own marks, so "0.00;(0.00)" prints -1.5 as "(1,50)". The
    // automatic minus goes before the whole text, literals included: "R$ 0.00" gives "-R$ 1,50".
    return negative && !ownNegative ? QStringLiteral("-") + body : body;
}

namespace {

constexpr const char* kPositiveForms[] = {"$1", "1$", "$ 1", "1 $"};
constexpr const char* kNegativeForms[] = {"($1)", "-$1", "$-1", "$1-", "(1$)", "-1$", "1-$", "1$-",
                                     "-1 $", "-$ 1", "1 $-", "$ 1-", "$ -1", "1- $", "($ 1)", "(1 $)"};

// The form numbered `index` in `forms`, the first one for a number out of range.
template <std::size_t N>
const char* FormAt(const char* const (&forms)[N], int index) {
    return index >= 0 && std::size_t(index) < N ? forms[index] : forms[0];
}

}  // namespace

QString FloatToCurrency(double value, int decimals) { return FloatToCurrency(value, decimals, FormatSettings::Current()); }

QString FloatToCurrency(double value, int decimals, const FormatSettings& settings) {
    if (!std::isfinite(value)) return NonFinite(value);
    // For two decimals the mask is ",0.00"; zero or fewer gives ",0".
    const QString mask = decimals > 0 ? QStringLiteral(",0.") + QString(decimals, u'0') : QStringLiteral(",0");
    // The magnitude is formatted without a sign because the form places it: -1234.5 gives
    // "1.234,50", and form 9, "-$ 1", makes "-R$ 1.234,50" of it.
    const QString amount = FormatFloat(mask, std::fabs(value), settings);
    // The sign is judged after rounding to the same decimals as the amount, so -0.004 with two
    // decimals takes the positive form.
    const bool negative = value < 0 && !RoundAbsolute(value, std::max(decimals, 0)).IsZero();
    QString text;
    for (const char* c = negative ? FormAt(kNegativeForms, settings.NegCurrFormat) : FormAt(kPositiveForms, settings.CurrencyFormat); *c; ++c) {
        if (*c == '$') text += settings.CurrencyString;
        else if (*c == '1') text += amount;
        else text += QLatin1Char(*c);
    }
    return text;
}

QString FloatToStr(double value) { return FloatToStr(value, FormatSettings::Current()); }

QString FloatToStr(double value, const FormatSettings& settings) {
    if (!std::isfinite(value)) return NonFinite(value);
    // Negative zero compares equal to 0.0 as well, so it loses its sign here.
    if (value == 0.0) return QStringLiteral("0");
    // Fifteen digits hide binary noise: 0.1 + 0.2 prints as "0,3". Very large or small values take
    // exponent form, 1e20 as "1E+20".
    QString text = QString::number(value, 'g', 15);
    text.replace(u'.', settings.DecimalSeparator);
    text.replace(u'e', u'E');
    return text;
}

}  // namespace text
