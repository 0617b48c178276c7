#pragma once
// DECODE, NVL, NVL2, NULLIF, COALESCE, GREATEST and LEAST with Oracle's rules:
// DECODE matches NULL with NULL and compares in the type of its first search value;
// GREATEST and LEAST compare in the type of their first argument and give NULL when
// any argument is NULL.
#include <span>

#include "platform/db/oracle/functions/FunctionCall.h"

namespace oracle::ConditionalFunctions {

std::span<const FunctionDef> Specs();

}  // namespace oracle::ConditionalFunctions
