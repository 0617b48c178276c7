#pragma once
// Oracle number format models (TO_CHAR of a number, TO_NUMBER with a model): 9 0 , .
// G D FM S MI PR $ and their rules: one position for the sign unless S, MI or PR
// place it; leading zeros from the first 0 on; a group separator only between
// digits; '#' across the whole width when the integer part does not fit; FM drops
// the padding and the trailing zeros of 9 positions after the decimal character.
#include <QChar>
#include <QString>

#include "platform/db/oracle/functions/Decimal.h"

namespace oracle::NumberFormat {

QString Format(const Decimal& value, const QString& model, QChar decimalChar, QChar groupChar);
Decimal Parse(const QString& text, const QString& model, QChar decimalChar, QChar groupChar);

}  // namespace oracle::NumberFormat
