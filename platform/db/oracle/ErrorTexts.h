#pragma once
// Engine errors worded as Oracle words them, where the system's code matches on
// the text: a unique or check violation names the constraint of the DDL with its
// schema ("ORA-00001: unique constraint (TARVO_VEN.PEDIDO_NUMERO_UK) violated",
// "ORA-02290: check constraint (TARVO_VEN.VEN0580_0009) violated"), a missing
// table, column or function names it. Texts that already carry an ORA- code pass unchanged.
#include <QString>
#include <exception>

#include "platform/db/oracle/Catalogue.h"

namespace oracle {

TARVO_PLATFORM_API QString EngineErrorText(const Catalogue& catalogue, int engineCode, const QString& engineMessage);

// The Oracle error number a failure carries (1 for ORA-00001, 20001 for
// ORA-20001), or 0 when its text names none.
TARVO_PLATFORM_API int OracleCodeOf(const std::exception& e);

}  // namespace oracle
