#pragma once
// ADD_MONTHS, LAST_DAY, MONTHS_BETWEEN and NEXT_DAY on DATE values (REAL days).
#include <span>

#include "platform/db/oracle/functions/FunctionCall.h"

namespace oracle::DateFunctions {

std::span<const FunctionDef> Specs();

}  // namespace oracle::DateFunctions
