#include "platform/db/NativeStatement.h"

#include <sqlite3.h>

#include "platform/db/Connection.h"
#include "platform/db/DatabaseError.h"

namespace db {
namespace {

bool IsDateType(const char* declared) {
    if (!declared) return false;
    const QByteArray t = QByteArray(declared).trimmed().toUpper();
    return t == "DATE" || t.startsWith("TIMESTAMP") || t == "DATETIME";
}

}  // namespace

NativeStatement::NativeStatement(Connection& connection, const QString& sql)
    : connection_(&connection), sql_(sql), stmt_(connection.Acquire(sql)), writesView_(connection.WritesView(stmt_)) {}

NativeStatement::~NativeStatement() {
    if (stmt_) connection_->Release(sql_, stmt_);
}

NativeStatement::NativeStatement(NativeStatement&& other) noexcept
    : connection_(other.connection_), sql_(std::move(other.sql_)), stmt_(other.stmt_),
      columnKinds_(std::move(other.columnKinds_)), order_(std::move(other.order_)), writesView_(other.writesView_),
      totalChangesBefore_(other.totalChangesBefore_) {
    other.stmt_ = nullptr;
}

void NativeStatement::BindValue(sqlite3_stmt* stmt, int index, const Value& value) {
    int rc = SQLITE_OK;
    switch (value.Kind()) {
    case ValueKind::Null: rc = sqlite3_bind_null(stmt, index); break;
    case ValueKind::Integer: rc = sqlite3_bind_int64(stmt, index, value.AsLargeInt()); break;
    case ValueKind::Float: rc = sqlite3_bind_double(stmt, index, value.AsFloat()); break;
    case ValueKind::Text: {
        // The server treats '' as NULL; binding it so keeps IS NULL tests true.
        const QString text = value.AsString();
        if (text.isEmpty()) {
            rc = sqlite3_bind_null(stmt, index);
        } else {
            rc = sqlite3_bind_text16(stmt, index, text.utf16(), int(text.size() * 2), SQLITE_TRANSIENT);
        }
        break;
    }
    case ValueKind::DateTime: rc = sqlite3_bind_double(stmt, index, value.AsFloat()); break;
    case ValueKind::Blob: {
        const QByteArray bytes = value.AsBytes();
        rc = bytes.isEmpty() ? sqlite3_bind_zeroblob(stmt, index, 0)
                             : sqlite3_bind_blob(stmt, index, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
        break;
    }
    }
    if (rc != SQLITE_OK) throw DatabaseError(QString::fromUtf8(sqlite3_errstr(rc)), rc);
}

void NativeStatement::Bind(const Params& params, const QStringList& order) {
    const QStringList& names = order.isEmpty() ? order_ : order;
    const int count = sqlite3_bind_parameter_count(stmt_);
    for (int i = 1; i <= count; ++i) {
        QString name;
        if (!names.isEmpty() && i <= names.size()) {
            name = names[i - 1];
        } else {
            const char* engineName = sqlite3_bind_parameter_name(stmt_, i);
            if (!engineName) throw DatabaseError(QStringLiteral("Parameter %1 has no name").arg(i));
            name = QString::fromUtf8(engineName + 1);
        }
        BindValue(stmt_, i, params.ParamByName(name).BindValue());
    }
}

bool NativeStatement::Step() {
    if (writesView_ && !sqlite3_stmt_busy(stmt_)) totalChangesBefore_ = sqlite3_total_changes64(sqlite3_db_handle(stmt_));
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    sqlite3_reset(stmt_);
    connection_->RaiseError(rc);
}

int NativeStatement::Execute() {
    while (Step()) {
    }
    return Changes();
}

void NativeStatement::Reset() { sqlite3_reset(stmt_); }

int NativeStatement::ColumnCount() const { return sqlite3_column_count(stmt_); }

QString NativeStatement::ColumnName(int i) const { return QString::fromUtf8(sqlite3_column_name(stmt_, i)); }

ValueKind NativeStatement::ColumnHint(int i) const {
    if (i < columnKinds_.size() && columnKinds_[i] != ValueKind::Null) return columnKinds_[i];
    return IsDateType(sqlite3_column_decltype(stmt_, i)) ? ValueKind::DateTime : ValueKind::Null;
}

Value NativeStatement::ColumnValue(int i) const { return ReadColumn(stmt_, i, ColumnHint(i)); }

Value NativeStatement::ReadColumn(sqlite3_stmt* stmt, int i, ValueKind hint) {
    switch (sqlite3_column_type(stmt, i)) {
    case SQLITE_NULL: return Value();
    case SQLITE_INTEGER:
        if (hint == ValueKind::DateTime) return Value::FromDays(double(sqlite3_column_int64(stmt, i)));
        return Value(std::int64_t(sqlite3_column_int64(stmt, i)));
    case SQLITE_FLOAT:
        if (hint == ValueKind::DateTime) return Value::FromDays(sqlite3_column_double(stmt, i));
        return Value(sqlite3_column_double(stmt, i));
    case SQLITE_BLOB: {
        const auto* data = static_cast<const char*>(sqlite3_column_blob(stmt, i));
        return Value::Blob(QByteArray(data, sqlite3_column_bytes(stmt, i)));
    }
    default: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, i));
        const QString s = QString::fromUtf8(text, sqlite3_column_bytes(stmt, i));
        if (hint == ValueKind::DateTime) {
            // A date written as text (by hand in demo data) still reads as a date.
            try {
                return Value(Value(s).AsDateTime());
            } catch (const std::exception&) {
                return Value(s);
            }
        }
        return Value(s);
    }
    }
}

int NativeStatement::Changes() const {
    sqlite3* db = sqlite3_db_handle(stmt_);
    // Only for a view: a table's own triggers keep out of its count, as the server's.
    if (writesView_) return int(sqlite3_total_changes64(db) - totalChangesBefore_);
    return sqlite3_stmt_readonly(stmt_) ? 0 : sqlite3_changes(db);
}

QStringList NativeStatement::ParameterNames() const {
    QStringList names;
    const int count = sqlite3_bind_parameter_count(stmt_);
    for (int i = 1; i <= count; ++i) {
        const char* n = sqlite3_bind_parameter_name(stmt_, i);
        names << (n ? QString::fromUtf8(n + 1) : QString());
    }
    return names;
}

}  // namespace db
