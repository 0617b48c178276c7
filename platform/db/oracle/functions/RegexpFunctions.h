#pragma once
// REGEXP_LIKE, REGEXP_REPLACE, REGEXP_SUBSTR and REGEXP_INSTR. Oracle's POSIX
// patterns (bracket classes such as [[:alnum:]], back references \1..\9) run on
// QRegularExpression with Unicode classes, so accented letters count as letters.
// Match parameters: i c n m x as Oracle reads them.
#include <span>

#include "platform/db/oracle/functions/FunctionCall.h"

namespace oracle::RegexpFunctions {

std::span<const FunctionDef> Specs();

}  // namespace oracle::RegexpFunctions
