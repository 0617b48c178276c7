#pragma once
// The Oracle function library on an engine connection: every ORA_* function the
// dialect emits (ORA_DECODE, ORA_NVL, ORA_TO_CHAR, ORA_CONCAT for ||, ORA_ADD, ORA_SUB,
// ORA_MUL and ORA_DIV for the operators, ORA_SUM, ORA_AVG, ORA_SYSDATE, ORA_USER,
// ORA_LISTAGG, ...) with Oracle's semantics. Dates are REAL
// days since 1899-12-30. The functions read `settings` at each call; the caller
// keeps it alive as long as the connection, and SessionSettings::Of(handle) finds it.
#include <QString>
#include <optional>

#include "platform/db/oracle/functions/SessionSettings.h"
#include "platform/sys/Abort.h"

struct sqlite3;

namespace oracle {

TARVO_PLATFORM_API void RegisterFunctions(sqlite3* handle, SessionSettings* settings);

// The argument counts a function of the library takes, by engine name ("ORA_NVL");
// max is -1 when any number from min on is taken. Nothing for a name it lacks.
struct Arity {
    int min = 0;
    int max = 0;
    bool Takes(int count) const { return count >= min && (max < 0 || count <= max); }
};
TARVO_PLATFORM_API std::optional<Arity> ArityOf(const QString& engineName);

}  // namespace oracle
