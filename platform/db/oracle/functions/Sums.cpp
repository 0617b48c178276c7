#include "platform/db/oracle/functions/Sums.h"

#include <sqlite3.h>

#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>

#include "platform/db/oracle/functions/Decimal.h"
#include "platform/db/oracle/functions/FixedPoint.h"

namespace oracle::Sums {
namespace {

// The engine zero-fills the aggregate context on the first call: an empty sum.
// Beyond 38 digits (never an amount) the sum goes on in binary.
struct State {
    std::int64_t count;  // values in the sum (a window frame also takes them out)
    std::int64_t reals;  // of them not stored as integers
    FixedPoint exact;
    bool binary;
    double approximate;
};

struct Value {
    FixedPoint exact;
    double approximate;
    bool real;
    bool exactKnown;
};

bool IsNull(sqlite3_value* v) {
    const int type = sqlite3_value_type(v);
    return type == SQLITE_NULL || (type == SQLITE_TEXT && sqlite3_value_bytes(v) == 0);
}

Value Read(sqlite3_context* ctx, sqlite3_value* v) {
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER: {
        const std::int64_t i = sqlite3_value_int64(v);
        return {FixedPoint::FromInteger(i), double(i), false, true};
    }
    case SQLITE_FLOAT: {
        const double d = sqlite3_value_double(v);
        const auto exact = FixedPoint::FromDouble(d);
        return {exact.value_or(FixedPoint()), d, true, exact.has_value()};
    }
    default: {
        const auto* settings = static_cast<const SessionSettings*>(sqlite3_user_data(ctx));
        const auto* bytes = reinterpret_cast<const char*>(sqlite3_value_text(v));
        const auto parsed = Decimal::Parse(QString::fromUtf8(bytes, sqlite3_value_bytes(v)), settings->DecimalChar());
        if (!parsed) throw std::runtime_error("ORA-01722: invalid number");
        const double d = parsed->ToDouble();
        const auto exact = FixedPoint::FromDouble(d);
        return {exact.value_or(FixedPoint()), d, true, exact.has_value()};
    }
    }
}

double Approximate(const State& s) { return s.binary ? s.approximate : s.exact.ToDouble(); }

void Accumulate(State& s, const Value& v, bool add) {
    const int sign = add ? 1 : -1;
    s.count += sign;
    if (v.real) s.reals += sign;
    if (!s.binary && v.exactKnown) {
        if (const auto next = add ? s.exact.Plus(v.exact) : s.exact.Minus(v.exact)) {
            s.exact = *next;
            return;
        }
    }
    if (!s.binary) {
        s.approximate = s.exact.ToDouble();
        s.binary = true;
    }
    s.approximate += add ? v.approximate : -v.approximate;
}

// The engine aligns the context to 8 bytes only; the 128-bit sum needs 16.
State* StateOf(sqlite3_context* ctx, bool create) {
    void* raw = sqlite3_aggregate_context(ctx, create ? int(sizeof(State) + alignof(State)) : 0);
    if (!raw) return nullptr;
    const auto address = reinterpret_cast<std::uintptr_t>(raw);
    return reinterpret_cast<State*>((address + alignof(State) - 1) & ~std::uintptr_t(alignof(State) - 1));
}

void Step(sqlite3_context* ctx, sqlite3_value* arg, bool add) {
    State* state = StateOf(ctx, true);
    if (!state) return sqlite3_result_error_nomem(ctx);
    if (IsNull(arg)) return;
    try {
        Accumulate(*state, Read(ctx, arg), add);
    } catch (const std::exception& e) {
        sqlite3_result_error(ctx, e.what(), -1);
    }
}

void Add(sqlite3_context* ctx, int, sqlite3_value** argv) { Step(ctx, argv[0], true); }
void Remove(sqlite3_context* ctx, int, sqlite3_value** argv) { Step(ctx, argv[0], false); }

const State* Current(sqlite3_context* ctx) {
    const State* state = StateOf(ctx, false);
    return state && state->count > 0 ? state : nullptr;
}

void ResultReal(sqlite3_context* ctx, double v) {
    if (!std::isfinite(v)) return sqlite3_result_error(ctx, "ORA-01426: numeric overflow", -1);
    sqlite3_result_double(ctx, v);
}

void SumValue(sqlite3_context* ctx) {
    const State* s = Current(ctx);
    if (!s) return sqlite3_result_null(ctx);
    if (!s->binary && s->reals == 0)
        if (const auto whole = s->exact.ToInteger()) return sqlite3_result_int64(ctx, *whole);
    ResultReal(ctx, Approximate(*s));
}

void AvgValue(sqlite3_context* ctx) {
    const State* s = Current(ctx);
    if (!s) return sqlite3_result_null(ctx);
    const double mean = Approximate(*s) / double(s->count);
    if (!std::isfinite(mean)) return sqlite3_result_error(ctx, "ORA-01426: numeric overflow", -1);
    ResultReal(ctx, Decimal::FromDouble(mean).ToDouble());
}

}  // namespace

void Register(sqlite3* handle, SessionSettings* settings) {
    const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
    using Result = void (*)(sqlite3_context*);
    const std::pair<const char*, Result> functions[] = {{"ORA_SUM", SumValue}, {"ORA_AVG", AvgValue}};
    for (const auto& [name, value] : functions) {
        if (sqlite3_create_window_function(handle, name, 1, flags, settings, Add, value, value, Remove, nullptr) != SQLITE_OK)
            throw std::runtime_error(std::string("cannot register ") + name + ": " + sqlite3_errmsg(handle));
    }
}

}  // namespace oracle::Sums
