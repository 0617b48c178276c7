#pragma once
// Oracle's numeric functions on decimal values: ROUND half away from zero, TRUNC
// towards zero, MOD with the sign of the dividend, exact division that fails on a
// zero divisor. TRUNC and ROUND given a date unit ('MM') work on the date.
#include <span>

#include "platform/db/oracle/functions/FunctionCall.h"

namespace oracle::NumberFunctions {

std::span<const FunctionDef> Specs();

}  // namespace oracle::NumberFunctions
