#include "platform/db/oracle/functions/FunctionCall.h"

#include <sqlite3.h>

#include <cmath>
#include <stdexcept>

#include "platform/db/oracle/functions/DateFormat.h"

namespace oracle {
namespace {

struct Registered {
    FunctionDef def;
    SessionSettings* settings;
};

void Dispatch(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    auto* reg = static_cast<Registered*>(sqlite3_user_data(ctx));
    FunctionCall call(ctx, argc, argv, *reg->settings);
    try {
        if (argc < reg->def.minArgs) throw std::runtime_error("ORA-00938: not enough arguments for function");
        if (reg->def.nullIfAnyNull && call.AnyNull()) return call.ReturnNull();
        reg->def.body(call);
    } catch (const std::exception& e) {
        sqlite3_result_error(ctx, e.what(), -1);
    }
}

void Destroy(void* data) { delete static_cast<Registered*>(data); }

QString ValueText(sqlite3_value* v) {
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_value_text(v));
    return QString::fromUtf8(bytes, sqlite3_value_bytes(v));
}

}  // namespace

void ThrowInvalidNumber() { throw std::runtime_error("ORA-01722: invalid number"); }

sqlite3* FunctionCall::Handle() const { return sqlite3_context_db_handle(ctx_); }

bool FunctionCall::IsNull(int i) const {
    if (i >= argc_) return true;
    const int type = sqlite3_value_type(argv_[i]);
    return type == SQLITE_NULL || (type == SQLITE_TEXT && sqlite3_value_bytes(argv_[i]) == 0);
}

bool FunctionCall::AnyNull() const {
    for (int i = 0; i < argc_; ++i)
        if (IsNull(i)) return true;
    return false;
}

bool FunctionCall::IsNumber(int i) const {
    const int type = sqlite3_value_type(argv_[i]);
    return type == SQLITE_INTEGER || type == SQLITE_FLOAT;
}

bool FunctionCall::IsInteger(int i) const { return sqlite3_value_type(argv_[i]) == SQLITE_INTEGER; }

QString FunctionCall::Text(int i) const {
    if (IsNull(i)) return QString();
    switch (sqlite3_value_type(argv_[i])) {
    case SQLITE_INTEGER: return QString::number(sqlite3_value_int64(argv_[i]));
    case SQLITE_FLOAT: return Decimal::FromDouble(sqlite3_value_double(argv_[i])).ToText(settings_.DecimalChar());
    default: return ValueText(argv_[i]);
    }
}

Decimal FunctionCall::DecimalArg(int i) const {
    switch (sqlite3_value_type(argv_[i])) {
    case SQLITE_INTEGER: return Decimal::FromInteger(sqlite3_value_int64(argv_[i]));
    case SQLITE_FLOAT: return Decimal::FromDouble(sqlite3_value_double(argv_[i]));
    case SQLITE_NULL: return Decimal();
    default: {
        const auto d = Decimal::Parse(ValueText(argv_[i]), settings_.DecimalChar());
        if (!d) ThrowInvalidNumber();
        return *d;
    }
    }
}

double FunctionCall::Number(int i) const {
    switch (sqlite3_value_type(argv_[i])) {
    case SQLITE_INTEGER: return double(sqlite3_value_int64(argv_[i]));
    case SQLITE_FLOAT: return sqlite3_value_double(argv_[i]);
    default: return DecimalArg(i).ToDouble();
    }
}

std::int64_t FunctionCall::Integer(int i) const {
    if (sqlite3_value_type(argv_[i]) == SQLITE_INTEGER) return sqlite3_value_int64(argv_[i]);
    const double v = std::trunc(Number(i));
    if (!(std::fabs(v) < 9.0e18)) throw std::runtime_error("ORA-01426: numeric overflow");
    return std::int64_t(v);
}

std::int64_t FunctionCall::IntegerOr(int i, std::int64_t fallback) const {
    return Has(i) ? Integer(i) : fallback;
}

OracleDate FunctionCall::Date(int i) const {
    if (IsNumber(i)) return OracleDate::FromDays(sqlite3_value_double(argv_[i]));
    return DateFormat::ParseImplicit(ValueText(argv_[i]), settings_);
}

void FunctionCall::ReturnNull() { sqlite3_result_null(ctx_); }

void FunctionCall::ReturnText(const QString& text) {
    if (text.isEmpty()) return ReturnNull();
    const QByteArray utf8 = text.toUtf8();
    sqlite3_result_text(ctx_, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
}

void FunctionCall::ReturnUtf8(const char* text, int bytes) {
    if (bytes == 0) return ReturnNull();
    sqlite3_result_text(ctx_, text, bytes, SQLITE_TRANSIENT);
}

void FunctionCall::ReturnInteger(std::int64_t v) { sqlite3_result_int64(ctx_, v); }

void FunctionCall::ReturnNumber(double v) {
    if (std::isfinite(v) && v == std::trunc(v) && std::fabs(v) < 9007199254740992.0) return ReturnInteger(std::int64_t(v));
    ReturnReal(v);
}

void FunctionCall::ReturnReal(double v) {
    if (!std::isfinite(v)) throw std::runtime_error("ORA-01426: numeric overflow");
    sqlite3_result_double(ctx_, v);
}

void FunctionCall::ReturnDecimal(const Decimal& v) { ReturnNumber(v.ToDouble()); }

void FunctionCall::ReturnDate(const OracleDate& d) {
    if (!d.date.isValid() || d.date.year() < -4712 || d.date.year() > 9999)
        throw std::runtime_error("ORA-01841: (full) year must be between -4713 and +9999, and not be 0");
    sqlite3_result_double(ctx_, d.ToDays());
}

void FunctionCall::ReturnValue(int i) {
    if (IsNull(i)) return ReturnNull();
    sqlite3_result_value(ctx_, argv_[i]);
}

void RegisterSpecs(sqlite3* handle, SessionSettings* settings, std::span<const FunctionDef> defs) {
    for (const FunctionDef& def : defs) {
        const int flags = SQLITE_UTF8 | (def.deterministic ? SQLITE_DETERMINISTIC : 0);
        const bool variadic = def.maxArgs < 0;
        const int first = variadic ? -1 : def.minArgs;
        const int last = variadic ? -1 : def.maxArgs;
        for (int n = first; n <= last; ++n) {
            auto* reg = new Registered{def, settings};
            const int rc = sqlite3_create_function_v2(handle, def.name, n, flags, reg, Dispatch, nullptr, nullptr, Destroy);
            if (rc != SQLITE_OK)
                throw std::runtime_error(std::string("cannot register function ") + def.name + ": " + sqlite3_errmsg(handle));
        }
    }
}

}  // namespace oracle
