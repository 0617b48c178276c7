#include "platform/db/oracle/functions/Listagg.h"

#include <sqlite3.h>

#include <QString>
#include <stdexcept>

namespace oracle::Listagg {
namespace {

// The engine zero-fills the aggregate context; the text is created on the first
// value and always released by Final, which the engine calls once per group.
struct State {
    QString* text;
};

QString ArgText(sqlite3_value* v) {
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(v)), sqlite3_value_bytes(v));
}

bool IsNull(sqlite3_value* v) {
    return sqlite3_value_type(v) == SQLITE_NULL || (sqlite3_value_type(v) == SQLITE_TEXT && sqlite3_value_bytes(v) == 0);
}

void Step(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    auto* state = static_cast<State*>(sqlite3_aggregate_context(ctx, sizeof(State)));
    if (!state) return sqlite3_result_error_nomem(ctx);
    if (IsNull(argv[0])) return;
    const QString value = ArgText(argv[0]);
    if (!state->text) {
        state->text = new QString(value);
        return;
    }
    if (argc > 1 && !IsNull(argv[1])) *state->text += ArgText(argv[1]);
    *state->text += value;
}

void Final(sqlite3_context* ctx) {
    auto* state = static_cast<State*>(sqlite3_aggregate_context(ctx, 0));
    if (!state || !state->text) return sqlite3_result_null(ctx);
    const QByteArray utf8 = state->text->toUtf8();
    delete state->text;
    state->text = nullptr;
    if (utf8.isEmpty()) return sqlite3_result_null(ctx);
    sqlite3_result_text(ctx, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
}

}  // namespace

void Register(sqlite3* handle) {
    for (int n : {1, 2}) {
        if (sqlite3_create_function_v2(handle, "ORA_LISTAGG", n, SQLITE_UTF8, nullptr, nullptr, Step, Final, nullptr) != SQLITE_OK)
            throw std::runtime_error(std::string("cannot register ORA_LISTAGG: ") + sqlite3_errmsg(handle));
    }
}

}  // namespace oracle::Listagg
