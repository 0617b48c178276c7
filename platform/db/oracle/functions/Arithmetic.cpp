#include "platform/db/oracle/functions/Arithmetic.h"

#include <sqlite3.h>

#include <array>

#include "platform/db/oracle/functions/FixedPoint.h"

namespace oracle::Arithmetic {
namespace {

enum class Op { Add, Subtract, Multiply };

bool IntegerResult(Op op, std::int64_t a, std::int64_t b, std::int64_t* out) {
    switch (op) {
    case Op::Add: return !__builtin_add_overflow(a, b, out);
    case Op::Subtract: return !__builtin_sub_overflow(a, b, out);
    case Op::Multiply: return !__builtin_mul_overflow(a, b, out);
    }
    return false;
}

std::optional<FixedPoint> ExactResult(Op op, const FixedPoint& a, const FixedPoint& b) {
    switch (op) {
    case Op::Add: return a.Plus(b);
    case Op::Subtract: return a.Minus(b);
    case Op::Multiply: return a.Times(b);
    }
    return std::nullopt;
}

double BinaryResult(Op op, double a, double b) {
    switch (op) {
    case Op::Add: return a + b;
    case Op::Subtract: return a - b;
    case Op::Multiply: return a * b;
    }
    return 0;
}

// An operand as its decimal digits; `real` set when it is a REAL (a text read as a
// number counts as neither).
std::optional<FixedPoint> Operand(const FunctionCall& call, int i, int type, bool* real) {
    sqlite3_value* v = call.Raw(i);
    if (type == SQLITE_INTEGER) return FixedPoint::FromInteger(sqlite3_value_int64(v));
    if (type != SQLITE_FLOAT) return FixedPoint::FromDouble(call.Number(i));
    *real = true;
    return FixedPoint::FromDouble(sqlite3_value_double(v));
}

// The engine calls these for every row: each operand's type is read once.
void Apply(FunctionCall& call, Op op) {
    const int typeA = sqlite3_value_type(call.Raw(0)), typeB = sqlite3_value_type(call.Raw(1));
    // NULL, or '' which is NULL.
    const auto absent = [&call](int i, int type) { return type == SQLITE_NULL || (type == SQLITE_TEXT && call.IsNull(i)); };
    if (absent(0, typeA) || absent(1, typeB)) return call.ReturnNull();
    std::int64_t whole;
    if (typeA == SQLITE_INTEGER && typeB == SQLITE_INTEGER &&
        IntegerResult(op, sqlite3_value_int64(call.Raw(0)), sqlite3_value_int64(call.Raw(1)), &whole))
        return call.ReturnInteger(whole);
    bool real = false;
    const auto a = Operand(call, 0, typeA, &real), b = Operand(call, 1, typeB, &real);
    if (const auto exact = a && b ? ExactResult(op, *a, *b) : std::nullopt) {
        if (!real)
            if (const auto integer = exact->ToInteger()) return call.ReturnInteger(*integer);
        return call.ReturnReal(exact->ToDouble());
    }
    // Beyond 38 digits, no amount: binary, read back at 15 significant digits.
    call.ReturnReal(Decimal::FromDouble(BinaryResult(op, call.Number(0), call.Number(1))).ToDouble());
}

void Add(FunctionCall& call) { Apply(call, Op::Add); }
void Subtract(FunctionCall& call) { Apply(call, Op::Subtract); }
void Multiply(FunctionCall& call) { Apply(call, Op::Multiply); }

constexpr std::array kSpecs{
    FunctionDef{"ORA_ADD", 2, 2, false, true, Add},
    FunctionDef{"ORA_SUB", 2, 2, false, true, Subtract},
    FunctionDef{"ORA_MUL", 2, 2, false, true, Multiply},
};

}  // namespace

std::span<const FunctionDef> Specs() { return kSpecs; }

}  // namespace oracle::Arithmetic
