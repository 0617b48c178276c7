#include "platform/text/CheckDigits.h"

#include <algorithm>

namespace text {
namespace {

bool IsDigit(QChar c) { return c >= u'0' && c <= u'9'; }
bool IsCapital(QChar c) { return c >= u'A' && c <= u'Z'; }

// Modulo 11 over `base` with weights 2..maxWeight from the right, repeated, each
// character counting as its code less 48: 0 for a remainder under 2, else 11 less
// the remainder.
QChar CheckDigit(const QString& base, int maxWeight) {
    int sum = 0, weight = 2;
    for (qsizetype i = base.size() - 1; i >= 0; --i) {
        sum += (base[i].unicode() - u'0') * weight;
        weight = weight == maxWeight ? 2 : weight + 1;
    }
    const int rest = sum % 11;
    return QChar(u'0' + (rest < 2 ? 0 : 11 - rest));
}

// The two check digits of a base of `size` characters, each a digit or, where
// `letters` says, a capital: the second one over the base and the first.
QString CheckDigits(const QString& base, qsizetype size, int maxWeight, bool letters) {
    if (base.size() != size) return {};
    for (QChar c : base)
        if (!IsDigit(c) && !(letters && IsCapital(c))) return {};
    const QChar first = CheckDigit(base, maxWeight);
    return QString(first) + CheckDigit(base + first, maxWeight);
}

bool Valid(const QString& characters, qsizetype size, int maxWeight, bool letters) {
    return characters.size() == size &&
           characters.right(2) == CheckDigits(characters.left(size - 2), size - 2, maxWeight, letters);
}

bool IsPunctuation(QChar c) { return c == u'.' || c == u'/' || c == u'-' || c.isSpace(); }

}  // namespace

QString DocumentDigits(const QString& document) {
    QString digits;
    for (QChar c : document) {
        if (IsDigit(c))
            digits += c;
        else if (!IsPunctuation(c))
            return {};
    }
    return digits;
}

QString CnpjCharacters(const QString& document) {
    QString characters;
    for (QChar c : document) {
        const QChar capital = c >= u'a' && c <= u'z' ? QChar(c.unicode() - u'a' + u'A') : c;
        if (IsDigit(capital) || IsCapital(capital))
            characters += capital;
        else if (!IsPunctuation(c))
            return {};
    }
    return characters;
}

// A CPF's weights rise from 2 to at most 11 over its ten digits without wrapping;
// a CNPJ's wrap from 9 back to 2.
bool CnpjAlphanumeric(const QString& document) {
    const QString characters = CnpjCharacters(document);
    return characters.size() == 14 && std::any_of(characters.begin(), characters.end(), IsCapital);
}

QString CpfCheckDigits(const QString& base) { return CheckDigits(base, 9, 11, false); }
QString CnpjCheckDigits(const QString& base) { return CheckDigits(CnpjCharacters(base), 12, 9, true); }

bool CpfValid(const QString& cpf) { return Valid(DocumentDigits(cpf), 11, 11, false); }
bool CnpjValid(const QString& cnpj) { return Valid(CnpjCharacters(cnpj), 14, 9, true); }

}  // namespace text
