#pragma once
// Oracle's character functions: positions count characters from 1, negative
// positions count from the end, and a result with no characters is NULL.
#include <span>

#include "platform/db/oracle/functions/FunctionCall.h"

namespace oracle::TextFunctions {

std::span<const FunctionDef> Specs();

}  // namespace oracle::TextFunctions
