#pragma once
// Oracle's calendar arithmetic on DATE values: months keep the day unless it falls
// past the end of the target month or was the last day of its month, and TRUNC and
// ROUND work to the unit a format element names (YYYY, Q, MM, WW, IW, W, DD, DAY,
// HH, MI).
#include <QString>

#include "platform/db/oracle/functions/OracleDate.h"

namespace oracle::DateMath {

OracleDate AddMonths(const OracleDate& d, long long months);
OracleDate LastDay(const OracleDate& d);
double MonthsBetween(const OracleDate& a, const OracleDate& b);
OracleDate Trunc(const OracleDate& d, const QString& unit);
OracleDate Round(const OracleDate& d, const QString& unit);

}  // namespace oracle::DateMath
