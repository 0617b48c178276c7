/*
 * Picks one of a call's arguments, or NULL, and hands it back through the FunctionCall. DECODE,
 * NULLIF, GREATEST and LEAST decide through Compare, in a type fixed once per call; NVL, NVL2 and
 * COALESCE only test for NULL. DECODE, GREATEST and LEAST finish in ReturnAs, which brings the
 * chosen argument to the type of a reference argument. Nothing is kept between calls.
 */
#include "platform/db/oracle/functions/ConditionalFunctions.h"

#include <array>

namespace oracle::ConditionalFunctions {
namespace {

// Compares arguments `a` and `b`, numerically when `numeric`, else as texts.
int Compare(const FunctionCall& call, int a, int b, bool numeric) {
    if (numeric) {
        const double x = call.Number(a), y = call.Number(b);
        return x < y ? -1 : x > y ? 1 : 0;
    }
    // Folded to -1, 0 or 1 because Extreme tests the result for equality with 1 or -1.
    const int c = call.Text(a).compare(call.Text(b));
    return c < 0 ? -1 : c > 0 ? 1 : 0;
}

bool Matches(const FunctionCall& call, int expr, int search, bool numeric) {
    // NULL is settled here, so Compare is reached only with two values.
    if (call.IsNull(expr) || call.IsNull(search)) return call.IsNull(expr) && call.IsNull(search);
    return Compare(call, expr, search, numeric) == 0;
}

// Returns argument `i` in the type of the first result: a number where the first
// result is text becomes its text, a text where it is a number becomes a number.
void ReturnAs(FunctionCall& call, int i, int firstResult) {
    if (call.IsNull(i) || call.IsNull(firstResult) || call.IsNumber(i) == call.IsNumber(firstResult))
        return call.ReturnValue(i);
    if (call.IsNumber(firstResult)) return call.ReturnDecimal(call.DecimalArg(i));
    call.ReturnText(call.Text(i));
}

// DECODE(expr, search1, result1, ..., [default])
void Decode(FunctionCall& call) {
    // A NULL first search value gives no type, so the expression decides instead; if both are
    // NULL, texts are compared.
    const bool numeric = !call.IsNull(1) ? call.IsNumber(1) : (!call.IsNull(0) && call.IsNumber(0));
    for (int s = 1; s + 1 < call.Count(); s += 2)
        if (Matches(call, 0, s, numeric)) return ReturnAs(call, s + 1, 2);
    // The expression plus whole pairs make an odd count, so an even one means a trailing default:
    // DECODE(e, s, r, x) has 4 arguments and falls back to index 3.
    if (call.Count() % 2 == 0) return ReturnAs(call, call.Count() - 1, 2);
    call.ReturnNull();
}

void Nvl(FunctionCall& call) { call.ReturnValue(call.IsNull(0) ? 1 : 0); }
void Nvl2(FunctionCall& call) { call.ReturnValue(call.IsNull(0) ? 2 : 1); }

void Nullif(FunctionCall& call) {
    if (call.IsNull(0)) return call.ReturnNull();
    if (!call.IsNull(1) && Compare(call, 0, 1, call.IsNumber(0)) == 0) return call.ReturnNull();
    call.ReturnValue(0);
}

void Coalesce(FunctionCall& call) {
    for (int i = 0; i < call.Count(); ++i)
        if (!call.IsNull(i)) return call.ReturnValue(i);
    call.ReturnNull();
}

void Extreme(FunctionCall& call, int wanted) {
    const bool numeric = call.IsNumber(0);
    int best = 0;
    // The strict test keeps the earlier of two equals. GREATEST('10', 9) compares as texts, ranks
    // '9' above '10' and returns it as text.
    for (int i = 1; i < call.Count(); ++i)
        if (Compare(call, i, best, numeric) == wanted) best = i;
    ReturnAs(call, best, 0);
}

void Greatest(FunctionCall& call) { Extreme(call, 1); }
void Least(FunctionCall& call) { Extreme(call, -1); }

constexpr std::array kSpecs{
    FunctionDef{"ORA_DECODE", 3, -1, false, true, Decode},
    FunctionDef{"ORA_NVL", 2, 2, false, true, Nvl},
    FunctionDef{"ORA_NVL2", 3, 3, false, true, Nvl2},
    FunctionDef{"ORA_NULLIF", 2, 2, false, true, Nullif},
    FunctionDef{"ORA_COALESCE", 1, -1, false, true, Coalesce},
    FunctionDef{"ORA_GREATEST", 1, -1, true, true, Greatest},
    FunctionDef{"ORA_LEAST", 1, -1, true, true, Least},
};

}  // namespace

std::span<const FunctionDef> Specs() { return kSpecs; }

}  // namespace oracle::ConditionalFunctions
