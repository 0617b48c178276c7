#pragma once
// SYSDATE, USER and SYS_CONTEXT('USERENV', ...): values of the session, read from
// its settings at each call.
#include <span>

#include "platform/db/oracle/functions/FunctionCall.h"

namespace oracle::SessionFunctions {

std::span<const FunctionDef> Specs();

}  // namespace oracle::SessionFunctions
