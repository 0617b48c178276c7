#include "platform/db/oracle/functions/Functions.h"

#include <array>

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

namespace {

// Every group's defs: what is registered and what the arity look-up reads.
const std::array<std::span<const FunctionDef>, 8>& AllSpecs() {
    static const std::array<std::span<const FunctionDef>, 8> all = {
        Arithmetic::Specs(),      ConditionalFunctions::Specs(), ConversionFunctions::Specs(), DateFunctions::Specs(),
        NumberFunctions::Specs(), RegexpFunctions::Specs(),      SessionFunctions::Specs(),    TextFunctions::Specs()};
    return all;
}

}  // namespace

void RegisterFunctions(sqlite3* handle, SessionSettings* settings) {
    for (auto defs : AllSpecs()) RegisterSpecs(handle, settings, defs);
    Listagg::Register(handle);
    Sums::Register(handle, settings);
    SessionSettings::Bind(handle, settings);
}

std::optional<Arity> ArityOf(const QString& engineName) {
    const QByteArray name = engineName.toUpper().toLatin1();
    if (name == "ORA_LISTAGG") return Arity{1, 2};
    for (auto defs : AllSpecs())
        for (const FunctionDef& d : defs)
            if (name == d.name) return Arity{d.minArgs, d.maxArgs};
    return std::nullopt;
}

}  // namespace oracle
