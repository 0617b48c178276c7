#include "platform/text/CheckDigits.h"

namespace text {
namespace {

// Modulo 11 over `digits` with weights 2..maxWeight from the right, repeated: 0
// for a remainder under 2, else 11 less the remainder.
QChar CheckDigit(const QString& digits, int maxWeight) {
    int sum = 0, weight = 2;
    for (qsizetype i = digits.size() - 1; i >= 0; --i) {
        sum += digits[i].digitValue() * weight;
        weight = weight == maxWeight ? 2 : weight + 1;
    }
    const int rest = sum % 11;
    return QChar(u'0' + (rest < 2 ? 0 : 11 - rest));
}

// The two check digits of a base of `size` digits: the second one over the base
// and the first.
QString CheckDigits(const QString& base, qsizetype size, int maxWeight) {
    if (base.size() != size) return {};
    for (QChar c : base)
        if (c < u'0' || c > u'9') return {};
    const QChar first = CheckDigit(base, maxWeight);
    return QString(first) + CheckDigit(base + first, maxWeight);
}

bool Valid(const QString& document, qsizetype size, int maxWeight) {
    const QString digits = DocumentDigits(document);
    return digits.size() == size && digits.right(2) == CheckDigits(digits.left(size - 2), size - 2, maxWeight);
}

}  // namespace

QString DocumentDigits(const QString& document) {
    QString digits;
    for (QChar c : document) {
        if (c >= u'0' && c <= u'9')
            digits += c;
        else if (c != u'.' && c != u'/' && c != u'-' && !c.isSpace())
            return {};
    }
    return digits;
}

// A CPF's weights rise from 2 to at most 11 over its ten digits without wrapping;
// a CNPJ's wrap from 9 back to 2.
QString CpfCheckDigits(const QString& base) { return CheckDigits(base, 9, 11); }
QString CnpjCheckDigits(const QString& base) { return CheckDigits(base, 12, 9); }

bool CpfValid(const QString& cpf) { return Valid(cpf, 11, 11); }
bool CnpjValid(const QString& cnpj) { return Valid(cnpj, 14, 9); }

}  // namespace text
