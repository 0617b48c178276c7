#include "platform/db/oracle/functions/SessionFunctions.h"

#include <array>

namespace oracle::SessionFunctions {
namespace {

void Sysdate(FunctionCall& call) {
    const QDateTime now = call.Settings().Now();
    call.ReturnDate(OracleDate{now.date(), now.time().msecsSinceStartOfDay() / 1000});
}

void User(FunctionCall& call) { call.ReturnText(call.Settings().user); }

constexpr std::array kSpecs{
    FunctionSpec{"ORA_SYSDATE", 0, 0, false, false, Sysdate},
    FunctionSpec{"ORA_USER", 0, 0, false, false, User},
};

}  // namespace

std::span<const FunctionSpec> Specs() { return kSpecs; }

}  // namespace oracle::SessionFunctions
