#include "platform/db/oracle/functions/Functions.h"

#include "platform/db/oracle/functions/Arithmetic.h"
#include "platform/db/oracle/functions/ConditionalFunctions.h"
#include "platform/db/oracle/functions/ConversionFunctions.h"
#include "platform/db/oracle/functions/DateFunctions.h"
#include "platform/db/oracle/functions/Listagg.h"
#include "platform/db/oracle/functions/NumberFunctions.h"
#include "platform/db/oracle/functions/RegexpFunctions.h"
#include "platform/db/oracle/functions/SessionFunctions.h"
#include "platform/db/oracle/functions/Sums.h"
#include "platform/db/oracle/functions/TextFunctions.h"

namespace oracle {

void RegisterFunctions(sqlite3* handle, SessionSettings* settings) {
    for (auto defs : {Arithmetic::Specs(), ConditionalFunctions::Specs(), ConversionFunctions::Specs(), DateFunctions::Specs(),
                       NumberFunctions::Specs(), RegexpFunctions::Specs(), SessionFunctions::Specs(),
                       TextFunctions::Specs()})
        RegisterSpecs(handle, settings, defs);
    Listagg::Register(handle);
    Sums::Register(handle, settings);
    SessionSettings::Bind(handle, settings);
}

}  // namespace oracle
