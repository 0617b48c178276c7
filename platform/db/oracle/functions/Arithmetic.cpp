#include "platform/db/oracle/functions/Arithmetic.h"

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

bool IsReal(const FunctionCall& call, int i) { return call.IsNumber(i) && !call.IsInteger(i); }

std::optional<FixedPoint> Operand(const FunctionCall& call, int i) {
    if (call.IsInteger(i)) return FixedPoint::FromInteger(call.Integer(i));
    return FixedPoint::FromDouble(call.Number(i));
}

void Apply(FunctionCall& call, Op op) {
    std::int64_t whole;
    if (call.IsInteger(0) && call.IsInteger(1) && IntegerResult(op, call.Integer(0), call.Integer(1), &whole))
        return call.ReturnInteger(whole);
    const bool real = IsReal(call, 0) || IsReal(call, 1);
    const auto a = Operand(call, 0), b = Operand(call, 1);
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
    FunctionDef{"ORA_ADD", 2, 2, true, true, Add},
    FunctionDef{"ORA_SUB", 2, 2, true, true, Subtract},
    FunctionDef{"ORA_MUL", 2, 2, true, true, Multiply},
};

}  // namespace

std::span<const FunctionDef> Specs() { return kSpecs; }

}  // namespace oracle::Arithmetic
