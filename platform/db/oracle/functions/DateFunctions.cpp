#include "platform/db/oracle/functions/DateFunctions.h"

#include <array>

#include "platform/db/oracle/functions/DateMath.h"

namespace oracle::DateFunctions {
namespace {

void AddMonths(FunctionCall& call) { call.ReturnDate(DateMath::AddMonths(call.Date(0), call.Integer(1))); }
void LastDay(FunctionCall& call) { call.ReturnDate(DateMath::LastDay(call.Date(0))); }

void MonthsBetween(FunctionCall& call) {
    call.ReturnDecimal(Decimal::FromDouble(DateMath::MonthsBetween(call.Date(0), call.Date(1))));
}

constexpr std::array kSpecs{
    FunctionSpec{"ORA_ADD_MONTHS", 2, 2, true, true, AddMonths},
    FunctionSpec{"ORA_LAST_DAY", 1, 1, true, true, LastDay},
    FunctionSpec{"ORA_MONTHS_BETWEEN", 2, 2, true, true, MonthsBetween},
};

}  // namespace

std::span<const FunctionSpec> Specs() { return kSpecs; }

}  // namespace oracle::DateFunctions
