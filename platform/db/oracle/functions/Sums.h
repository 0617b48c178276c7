#pragma once
// SUM and AVG (ORA_SUM, ORA_AVG), as aggregates and as analytic functions with
// OVER: the values are added exactly on their decimal digits (see FixedPoint), so
// ten rows of 0.1 sum to 1 and an invoice's items to its total, as on the server.
// NULLs are skipped; no value gives NULL. A sum of integers is an integer while it
// fits in 64 bits; AVG is read back at 15 significant digits. A text value is read
// as a number with the session's decimal character (ORA-01722 when it is not one).
#include "platform/db/oracle/functions/SessionSettings.h"

struct sqlite3;

namespace oracle::Sums {

void Register(sqlite3* handle, SessionSettings* settings);

}  // namespace oracle::Sums
