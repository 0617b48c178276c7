#pragma once
// Check digits of the Brazilian taxpayer numbers: the CPF of a natural person
// (nine digits and two check digits) and the CNPJ of a legal entity (twelve
// digits and two check digits), both modulo 11. A number may come masked
// ("123.456.789-09", "11.222.333/0001-81"): dots, slashes, hyphens and blanks are
// ignored; any other character makes it invalid. Only the arithmetic is checked:
// a number of repeated digits ("111.111.111-11") has valid check digits, and
// refusing it is the caller's rule.
#include <QString>

#include "platform/sys/Abort.h"

namespace text {

// The digits of a document with its mask's punctuation taken out; empty when the
// text holds any other character.
TARVO_PLATFORM_API QString DocumentDigits(const QString& document);

// The two check digits of the first nine digits of a CPF / first twelve of a CNPJ
// ("" for a base that is not that many digits).
TARVO_PLATFORM_API QString CpfCheckDigits(const QString& base);
TARVO_PLATFORM_API QString CnpjCheckDigits(const QString& base);

TARVO_PLATFORM_API bool CpfValid(const QString& cpf);
TARVO_PLATFORM_API bool CnpjValid(const QString& cnpj);

}  // namespace text
