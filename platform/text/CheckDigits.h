#pragma once
// Check digits of the Brazilian taxpayer numbers: the CPF of a natural person
// (nine digits and two check digits) and the CNPJ of a legal entity (twelve
// characters and two check digits), both modulo 11. Since July 2026 a CNPJ's
// twelve first characters may hold capital letters: each character counts as its
// code less 48 ('0'..'9' as always, 'A' = 17 ... 'Z' = 42); its two check digits
// stay digits. A lower-case letter counts as its capital, as the entry masks
// upper-case what a clerk types. A number may come masked ("123.456.789-09",
// "11.222.333/0001-81", "12.ABC.345/01DE-35"): dots, slashes, hyphens and blanks
// are ignored; any other character makes it invalid. Only the arithmetic is
// checked: a number of repeated digits ("111.111.111-11") has valid check digits,
// and refusing it is the caller's rule.
#include <QString>

#include "platform/sys/Abort.h"

namespace text {

// The digits of a document with its mask's punctuation taken out; empty when the
// text holds any other character.
TARVO_PLATFORM_API QString DocumentDigits(const QString& document);
// The characters of a CNPJ with its mask's punctuation taken out, letters in
// capitals; empty when the text holds anything but digits, letters A to Z and
// the punctuation.
TARVO_PLATFORM_API QString CnpjCharacters(const QString& document);
// Whether a text is a CNPJ of the alphanumeric form: 14 characters once its
// punctuation is out, a letter among them (check digits not looked at).
TARVO_PLATFORM_API bool CnpjAlphanumeric(const QString& document);

// The two check digits of the first nine digits of a CPF / first twelve
// characters of a CNPJ ("" for a base that is not that many digits, or for a
// CNPJ's base that many digits and capital letters).
TARVO_PLATFORM_API QString CpfCheckDigits(const QString& base);
TARVO_PLATFORM_API QString CnpjCheckDigits(const QString& base);

TARVO_PLATFORM_API bool CpfValid(const QString& cpf);
TARVO_PLATFORM_API bool CnpjValid(const QString& cnpj);

}  // namespace text
