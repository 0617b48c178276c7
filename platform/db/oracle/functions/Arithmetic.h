#pragma once
// The +, - and * operators on numbers (ORA_ADD, ORA_SUB, ORA_MUL): exact on the
// decimal digits of the operands (see FixedPoint), so that 0.1 + 0.2 = 0.3 holds as
// on the server. Integers stay integers while they fit in 64 bits; a REAL operand
// gives a REAL, as the engine's own operators do. A text operand is read as a number
// with the session's decimal character (ORA-01722 when it is not one).
#include <span>

#include "platform/db/oracle/functions/FunctionCall.h"

namespace oracle::Arithmetic {

std::span<const FunctionDef> Specs();

}  // namespace oracle::Arithmetic
