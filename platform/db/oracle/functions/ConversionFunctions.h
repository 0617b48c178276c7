#pragma once
// TO_CHAR, TO_NUMBER and TO_DATE with Oracle's format models and NLS parameters.
#include <span>

#include "platform/db/oracle/functions/FunctionCall.h"

namespace oracle::ConversionFunctions {

std::span<const FunctionDef> Specs();

}  // namespace oracle::ConversionFunctions
