#include "platform/db/oracle/functions/NumberFunctions.h"

#include <array>
#include <cmath>
#include <stdexcept>

#include "platform/db/oracle/functions/DateMath.h"

namespace oracle::NumberFunctions {
namespace {

// A text second argument that is not a number names a date unit.
bool DateUnitGiven(const FunctionCall& call) {
    return call.Has(1) && !call.IsNumber(1) && !Decimal::Parse(call.Text(1), call.Settings().DecimalChar());
}

int Places(const FunctionCall& call) {
    const auto places = call.IntegerOr(1, 0);
    return int(std::clamp<std::int64_t>(places, -400, 400));
}

void Trunc(FunctionCall& call) {
    if (DateUnitGiven(call)) return call.ReturnDate(DateMath::Trunc(call.Date(0), call.Text(1)));
    if (call.IsInteger(0) && Places(call) >= 0) return call.ReturnValue(0);
    call.ReturnDecimal(call.DecimalArg(0).Truncated(Places(call)));
}

void Round(FunctionCall& call) {
    if (DateUnitGiven(call)) return call.ReturnDate(DateMath::Round(call.Date(0), call.Text(1)));
    if (call.IsInteger(0) && Places(call) >= 0) return call.ReturnValue(0);
    call.ReturnDecimal(call.DecimalArg(0).Rounded(Places(call)));
}

void TruncDate(FunctionCall& call) {
    call.ReturnDate(DateMath::Trunc(call.Date(0), call.Has(1) ? call.Text(1) : QStringLiteral("DD")));
}

void RoundDate(FunctionCall& call) {
    call.ReturnDate(DateMath::Round(call.Date(0), call.Has(1) ? call.Text(1) : QStringLiteral("DD")));
}

// MOD(m, 0) is m; otherwise m - n * TRUNC(m / n), computed on the operands' decimals
// so that MOD(0.3, 0.1) is 0 as in Oracle.
void Mod(FunctionCall& call) {
    if (call.IsInteger(0) && call.IsInteger(1)) {
        const std::int64_t m = call.Integer(0), n = call.Integer(1);
        if (n == 0) return call.ReturnInteger(m);
        return call.ReturnInteger(n == -1 ? 0 : m % n);
    }
    const Decimal dm = call.DecimalArg(0), dn = call.DecimalArg(1);
    const double m = dm.ToDouble(), n = dn.ToDouble();
    if (n == 0.0) return call.ReturnDecimal(dm);
    const double q = Decimal::FromDouble(m / n).Truncated(0).ToDouble();
    call.ReturnDecimal(Decimal::FromDouble(m - n * q).Rounded(std::max(dm.Scale(), dn.Scale())));
}

void Abs(FunctionCall& call) {
    if (call.IsInteger(0) && call.Integer(0) != INT64_MIN) return call.ReturnInteger(std::llabs(call.Integer(0)));
    call.ReturnNumber(std::fabs(call.Number(0)));
}

void Sign(FunctionCall& call) {
    const double v = call.Number(0);
    call.ReturnInteger(v > 0 ? 1 : v < 0 ? -1 : 0);
}

void FloorCeil(FunctionCall& call, bool up) {
    if (call.IsInteger(0)) return call.ReturnValue(0);
    const Decimal d = call.DecimalArg(0);
    const Decimal whole = d.Truncated(0);
    double v = whole.ToDouble();
    if (whole.ToDouble() != d.ToDouble()) {
        if (up && !d.Negative()) v += 1;
        if (!up && d.Negative()) v -= 1;
    }
    call.ReturnNumber(v);
}

void Floor(FunctionCall& call) { FloorCeil(call, false); }
void Ceil(FunctionCall& call) { FloorCeil(call, true); }

[[noreturn]] void OutOfRange() { throw std::runtime_error("ORA-01428: argument is out of range"); }

void Power(FunctionCall& call) {
    const double base = call.Number(0), exponent = call.Number(1);
    if (base < 0 && exponent != std::trunc(exponent))
        OutOfRange();
    call.ReturnDecimal(Decimal::FromDouble(std::pow(base, exponent)));
}

void Sqrt(FunctionCall& call) {
    const double v = call.Number(0);
    if (v < 0) OutOfRange();
    call.ReturnDecimal(Decimal::FromDouble(std::sqrt(v)));
}

void Exp(FunctionCall& call) { call.ReturnDecimal(Decimal::FromDouble(std::exp(call.Number(0)))); }

void Ln(FunctionCall& call) {
    const double v = call.Number(0);
    if (v <= 0) OutOfRange();
    call.ReturnDecimal(Decimal::FromDouble(std::log(v)));
}

// LOG(base, x)
void Log(FunctionCall& call) {
    const double base = call.Number(0), v = call.Number(1);
    if (base <= 0 || base == 1 || v <= 0) OutOfRange();
    call.ReturnDecimal(Decimal::FromDouble(std::log(v) / std::log(base)));
}

// The / operator: never the engine's integer division.
void Div(FunctionCall& call) {
    if (call.IsInteger(0) && call.IsInteger(1)) {
        const std::int64_t a = call.Integer(0), b = call.Integer(1);
        if (b == 0) throw std::runtime_error("ORA-01476: divisor is equal to zero");
        if (b != -1 && a % b == 0) return call.ReturnInteger(a / b);
    }
    const double b = call.Number(1);
    if (b == 0.0) throw std::runtime_error("ORA-01476: divisor is equal to zero");
    call.ReturnDecimal(Decimal::FromDouble(call.Number(0) / b));
}

constexpr std::array kSpecs{
    FunctionDef{"ORA_TRUNC", 1, 2, true, true, Trunc},
    FunctionDef{"ORA_ROUND", 1, 2, true, true, Round},
    FunctionDef{"ORA_TRUNC_DATE", 1, 2, true, true, TruncDate},
    FunctionDef{"ORA_ROUND_DATE", 1, 2, true, true, RoundDate},
    FunctionDef{"ORA_MOD", 2, 2, true, true, Mod},
    FunctionDef{"ORA_ABS", 1, 1, true, true, Abs},
    FunctionDef{"ORA_SIGN", 1, 1, true, true, Sign},
    FunctionDef{"ORA_FLOOR", 1, 1, true, true, Floor},
    FunctionDef{"ORA_CEIL", 1, 1, true, true, Ceil},
    FunctionDef{"ORA_POWER", 2, 2, true, true, Power},
    FunctionDef{"ORA_DIV", 2, 2, true, true, Div},
    FunctionDef{"ORA_SQRT", 1, 1, true, true, Sqrt},
    FunctionDef{"ORA_EXP", 1, 1, true, true, Exp},
    FunctionDef{"ORA_LN", 1, 1, true, true, Ln},
    FunctionDef{"ORA_LOG", 2, 2, true, true, Log},
};

}  // namespace

std::span<const FunctionDef> Specs() { return kSpecs; }

}  // namespace oracle::NumberFunctions
