#pragma once
// Oracle date format models (TO_CHAR of a date, TO_DATE): DD MM YYYY RR RRRR HH24 MI
// SS DAY MON MONTH D DDD Q WW IW J AM FM "text" and the rest of the common set, with
// month and day names in the session's language. Reading is as lenient as Oracle's
// outside FX: any punctuation matches any punctuation, numbers may be shorter than
// their element, omitted trailing elements take their defaults (year and month of
// today, day 1, midnight).
#include <QString>

#include "platform/db/oracle/functions/OracleDate.h"
#include "platform/db/oracle/functions/SessionSettings.h"

namespace oracle::DateFormat {

QString Format(const OracleDate& d, const QString& model, const SessionSettings& settings);
OracleDate Parse(const QString& text, const QString& model, const SessionSettings& settings);
// A text used where a date is expected: the session's date format, then the ISO
// form the engine's own date functions write.
OracleDate ParseImplicit(const QString& text, const SessionSettings& settings);
// The model is made of date elements (used where a value may be a date or a number).
bool IsDateModel(const QString& model);

}  // namespace oracle::DateFormat
