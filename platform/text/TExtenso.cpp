/*
 * Writes an amount of money in Brazilian Portuguese words. SetValue checks the amount and stores
 * what Words returns; Words rounds to whole cents, Split cuts the digits into groups of three, and
 * IntegerWords joins the words of each group with its scale word and the right connective. Words
 * then adds the currency nouns and the cents. It uses no object state, so it can be called without
 * a component.
 */
#include "platform/text/TExtenso.h"

#include <QStringList>
#include <array>
#include <cmath>

#include "platform/text/Decimal.h"
#include "platform/text/NumberFormat.h"

namespace text {

ConvertError::~ConvertError() = default;

namespace {

const std::array<const char*, 10> kUnits{"", "um", "dois", "três", "quatro", "cinco", "seis", "sete", "oito", "nove"};
const std::array<const char*, 10> kTeens{"dez", "onze", "doze", "treze", "quatorze",
                                         "quinze", "dezesseis", "dezessete", "dezoito", "dezenove"};
const std::array<const char*, 10> kTens{"", "dez", "vinte", "trinta", "quarenta",
                                        "cinquenta", "sessenta", "setenta", "oitenta", "noventa"};
// "cento" serves 101 to 199; exactly 100 is "cem" and is handled in GroupWords before this table
// is read.
const std::array<const char*, 10> kHundreds{"", "cento", "duzentos", "trezentos", "quatrocentos",
                                            "quinhentos", "seiscentos", "setecentos", "oitocentos", "novecentos"};

// A group of three digits in words; nothing for 0.
QString GroupWords(int group) {
    if (group == 100) return QStringLiteral("cem");
    QStringList words;
    if (group >= 100) words << QString::fromUtf8(kHundreds[static_cast<size_t>(group / 100)]);
    const int belowHundred = group % 100;
    if (belowHundred >= 10 && belowHundred < 20) {
        words << QString::fromUtf8(kTeens[static_cast<size_t>(belowHundred - 10)]);
    } else {
        if (belowHundred >= 20) words << QString::fromUtf8(kTens[static_cast<size_t>(belowHundred / 10)]);
        if (belowHundred % 10 != 0) words << QString::fromUtf8(kUnits[static_cast<size_t>(belowHundred % 10)]);
    }
    return words.join(QStringLiteral(" e "));
}

QString Scaled(int group, const char* singular, const char* plural) {
    return GroupWords(group) + QString::fromUtf8(group == 1 ? singular : plural);
}

// A group of 100 or more that isn't a whole hundred is set off with a comma
// ("um mil, duzentos e trinta e quatro"); any other with " e ".
bool TakesComma(int group) { return group >= 100 && group % 100 != 0; }

struct Groups {
    int billions, millions, thousands, units, cents;
};

// 1234.56 arrives as "1234" and "56" and gives thousands 1, units 234, cents 56. The fraction must
// hold digits, since stoi throws on an empty string; Words asks for two decimals.
Groups Split(const RoundedDecimal& amount) {
    const long long whole = amount.integer.empty() ? 0 : std::stoll(amount.integer);
    return {static_cast<int>(whole / 1000000000LL), static_cast<int>(whole / 1000000 % 1000),
            static_cast<int>(whole / 1000 % 1000), static_cast<int>(whole % 1000), std::stoi(amount.fraction)};
}

QString IntegerWords(const Groups& g) {
    QString text;
    if (g.billions) text = Scaled(g.billions, " bilhão", " bilhões");
    if (g.millions) {
        if (g.billions)
            text += TakesComma(g.millions) || g.thousands || g.units ? QStringLiteral(", ") : QStringLiteral(" e ");
        text += Scaled(g.millions, " milhão", " milhões");
    }
    // Chooses what follows the millions or billions. Nothing after them needs "de" before the
    // noun: "um milhão de reais". Thousands with units take a comma, "um milhão, um mil e um";
    // thousands alone follow TakesComma, "um milhão e cem mil". Units alone get their connective
    // further down.
    if (g.billions || g.millions) {
        if (!g.thousands && !g.units) text += QStringLiteral(" de");
        else if (g.thousands && g.units) text += QStringLiteral(", ");
        else if (g.thousands) text += TakesComma(g.thousands) ? QStringLiteral(", ") : QStringLiteral(" e ");
    }
    if (g.thousands) text += GroupWords(g.thousands) + QStringLiteral(" mil");
    if (g.units) {
        if (!text.isEmpty()) text += TakesComma(g.units) ? QStringLiteral(", ") : QStringLiteral(" e ");
        text += GroupWords(g.units);
    }
    return text;
}

}  // namespace

TExtenso::TExtenso(QObject* owner) : QObject(owner) {}

TExtenso::~TExtenso() = default;

void TExtenso::SetValue(double value) {
    // NaN is tested by itself because it is not less than 0. The throw comes before either member
    // is assigned.
    if (value < 0 || std::isnan(value))
        throw ConvertError(QStringLiteral("O valor %1 não pode ser escrito por extenso").arg(FloatToStr(value)).toStdString());
    // The words are built before anything is stored. From one trillion on the text becomes empty
    // while the value is still kept.
    text_ = Words(value);
    value_ = value;
}

QString TExtenso::Words(double amount) {
    constexpr double kLimit = 1e12;
    // Written as a negation so that NaN is turned away along with zero and negative amounts.
    if (!(amount > 0) || amount >= kLimit) return {};
    const RoundedDecimal rounded = RoundAbsolute(amount, 2);
    // 999999999999.999 passes the limit above but rounds to 13 digits, which would make a billions
    // group of 1000, beyond GroupWords' tables.
    if (rounded.integer.size() > 12) return {};  // rounded up to one trillion
    const Groups groups = Split(rounded);
    QString text = IntegerWords(groups);
    const long long whole = rounded.integer.empty() ? 0 : std::stoll(rounded.integer);
    // Below one real no noun is added, so 0.50 reads "cinquenta centavos"; an amount that rounds
    // to no cents at all leaves the text empty.
    if (whole >= 2) text += QStringLiteral(" reais");
    else if (whole == 1) text += QStringLiteral(" real");
    if (groups.cents) {
        if (!text.isEmpty()) text += QStringLiteral(" e ");
        text += GroupWords(groups.cents) + QString::fromUtf8(groups.cents == 1 ? " centavo" : " centavos");
    }
    return text;
}

}  // namespace text
