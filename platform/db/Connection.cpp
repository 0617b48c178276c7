/*
 * Wraps one SQLite connection: opening and setup, transactions, translation of statements through
 * an optional dialect, and a cache of compiled statements. Execute and Prepare translate the text
 * first and then build a NativeStatement, while ExecuteNative and ExecuteScript take SQLite text
 * as it is. Acquire hands out a compiled statement and Release takes it back for reuse. While a
 * statement compiles, Authorize notes what it writes, so that Acquire can mark statements that
 * write to a view.
 */
#include "platform/db/Connection.h"

#include <sqlite3.h>

#include "platform/db/DatabaseError.h"
#include "platform/db/StatementLog.h"

namespace db {
namespace {

// Compiled statements kept idle per connection; beyond this a released statement
// is finalized instead (generated texts must not grow the cache without bound).
constexpr int MaxCachedStatements = 256;

// One setup function shared by all connections; the static local exists from the first use,
// whatever the start-up order.
Connection::ServerSetup& ServerSetupHook() {
    static Connection::ServerSetup setup;
    return setup;
}

}  // namespace

Connection::Connection() = default;

Connection::~Connection() { Close(); }

// Closes the current database before trying the new one, so after a failed open the connection is
// closed and not back on the old path.
void Connection::Open(const QString& path) {
    Close();
    sqlite3* handle = nullptr;
    const int rc = sqlite3_open_v2(path.toUtf8().constData(), &handle,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        const QString message = handle ? QString::fromUtf8(sqlite3_errmsg(handle)) : QStringLiteral("out of memory");
        // SQLite can return a handle even when opening fails, and it must still be closed.
        sqlite3_close_v2(handle);
        throw DatabaseError(QStringLiteral("Cannot open database '%1': %2").arg(path, message), rc);
    }
    db_ = handle;
    path_ = path;
    sqlite3_extended_result_codes(db_, 0);
    sqlite3_busy_timeout(db_, busyTimeoutMs_);
    sqlite3_set_authorizer(db_, &Connection::Authorize, this);
    // SQLite keeps this setting per connection, so it has to be given at each opening.
    ExecPlain("PRAGMA foreign_keys = ON");
    // An in-memory or temporary database (empty path) has no lasting file for a write-ahead log.
    if (path != u":memory:" && !path.isEmpty()) ExecPlain("PRAGMA journal_mode = WAL");
    if (dialect_) dialect_->Attach(*this);
    if (const ServerSetup setup = ServerSetupHook()) {
        try {
            setup(*this);
        } catch (...) {
            Close();
            throw;
        }
    }
}

void Connection::SetServerSetup(ServerSetup setup) { ServerSetupHook() = std::move(setup); }

void Connection::Close() {
    if (!db_) return;
    // Idle statements go first, while db_ is still set.
    FinalizeCache();
    // close_v2: a statement still held by a cursor keeps the handle alive until it
    // is finalized (NativeStatement finalizes instead of caching it then).
    sqlite3_close_v2(db_);
    db_ = nullptr;
    path_.clear();
}

void Connection::ExecPlain(const char* sql) {
    char* error = nullptr;
    const int rc = sqlite3_exec(db_, sql, nullptr, nullptr, &error);
    // The separate error text can be dropped because RaiseError reads the message from the
    // connection.
    sqlite3_free(error);
    if (rc != SQLITE_OK) RaiseError(rc);
}

void Connection::SetBusyTimeout(int ms) {
    // A negative time counts as 0, no waiting. The value is kept while closed and applied by the
    // next Open.
    busyTimeoutMs_ = ms < 0 ? 0 : ms;
    if (db_) sqlite3_busy_timeout(db_, busyTimeoutMs_);
}

void Connection::StartTransaction() {
    if (!db_) throw DatabaseError(QStringLiteral("Database is not open"));
    if (InTransaction()) throw DatabaseError(QStringLiteral("A transaction is already active"));
    // Asks for the write lock at once; if that is refused, a plain BEGIN still starts a
    // transaction, which takes its locks later.
    if (!BeginWriting()) ExecPlain("BEGIN");
}

bool Connection::BeginWriting() {
    char* error = nullptr;
    const int rc = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, &error);
    sqlite3_free(error);
    // Whatever kept it from starting (a busy or read-only file) is met again, and
    // reported, by the statement that needs it.
    return rc == SQLITE_OK;
}

void Connection::Commit() {
    if (InTransaction()) ExecPlain("COMMIT");
}

void Connection::Rollback() {
    // SQLite may already have rolled back by itself after some errors; then there is nothing left
    // to undo and this does nothing.
    if (InTransaction()) ExecPlain("ROLLBACK");
}

// SQLite leaves autocommit mode for as long as a transaction is open.
bool Connection::InTransaction() const { return db_ && sqlite3_get_autocommit(db_) == 0; }

void Connection::SetDialect(std::shared_ptr<Dialect> dialect) {
    dialect_ = std::move(dialect);
    if (dialect_ && db_) dialect_->Attach(*this);
}

// Names are stored and looked up in upper case, so their case does not matter.
Value Connection::SessionValue(const QString& name) const { return session_.value(name.toUpper()); }

void Connection::SetSessionValue(const QString& name, const Value& value) { session_.insert(name.toUpper(), value); }

// Without a dialect the result is the member plain_, overwritten by the next call, so callers use
// the reference before translating anything else.
const Translation& Connection::Translate(const QString& sql) {
    // A statement the dialect refuses (syntax, an unknown name, a wrong argument
    // count) fails for the caller as one the engine refuses: a database error.
    if (dialect_) {
        try {
            return dialect_->Translate(sql);
        } catch (const DatabaseError&) {
            // Passed on unchanged so that it keeps its error code; the handler below would rebuild
            // it from its text alone.
            throw;
        } catch (const std::runtime_error& e) {
            throw DatabaseError(QString::fromUtf8(e.what()));
        }
    }
    plain_ = Translation();
    plain_.sql = sql;
    return plain_;
}

int Connection::Execute(const QString& sql, Params& params, bool* wasBlock) {
    if (!db_) throw DatabaseError(QStringLiteral("Database is not open"));
    const Translation& t = Translate(sql);
    // Set before anything runs, so the caller knows the kind of statement even when running it
    // throws.
    if (wasBlock) *wasBlock = t.isBlock;
    if (t.isBlock) {
        // Only a dialect can report a block, so dialect_ is not null here. The dialect gets the
        // original text, not the translated one.
        dialect_->RunBlock(*this, sql, params);
        return 0;
    }
    NativeStatement statement(*this, t.sql);
    statement.Bind(params, t.parameters);
    return statement.Execute();
}

int Connection::Execute(const QString& sql) {
    Params none;
    return Execute(sql, none);
}

NativeStatement Connection::Prepare(const QString& sql) {
    if (!db_) throw DatabaseError(QStringLiteral("Database is not open"));
    const Translation& t = Translate(sql);
    if (t.isBlock) throw DatabaseError(QStringLiteral("A block returns no rows and cannot be opened as a cursor"));
    NativeStatement statement(*this, t.sql);
    statement.SetColumnKinds(t.columnKinds);
    if (!t.parameters.isEmpty()) statement.SetParameterOrder(t.parameters);
    return statement;
}

int Connection::ExecuteNative(const QString& sqliteSql, const Params& params) {
    NativeStatement statement(*this, sqliteSql);
    statement.Bind(params);
    return statement.Execute();
}

void Connection::ExecuteScript(const QString& sqliteSql) {
    if (!db_) throw DatabaseError(QStringLiteral("Database is not open"));
    // May hold several statements. SQLite stops at the first that fails, and the earlier ones stay
    // done unless a transaction surrounds them.
    ExecPlain(sqliteSql.toUtf8().constData());
}

std::int64_t Connection::LastInsertRowId() const { return db_ ? sqlite3_last_insert_rowid(db_) : 0; }

void Connection::RaiseError(int rc) {
    // The low byte is the primary code: 517, a special case of busy, gives 5, which is
    // SQLITE_BUSY.
    const int code = rc & 0xff;
    QString message = db_ ? QString::fromUtf8(sqlite3_errmsg(db_)) : QString::fromUtf8(sqlite3_errstr(rc));
    if (code == SQLITE_BUSY || code == SQLITE_LOCKED)
        message += QStringLiteral(" (another connection holds the lock; waited %1 ms)").arg(busyTimeoutMs_);
    if (dialect_) message = dialect_->ErrorText(*this, code, message);
    throw DatabaseError(message, code);
}

// A cached statement leaves the cache while in use, so two cursors open on the same text get two
// separate statements.
sqlite3_stmt* Connection::Acquire(const QString& sql) {
    if (!db_) throw DatabaseError(QStringLiteral("Database is not open"));
    auto it = cache_.find(sql);
    if (it != cache_.end() && !it->empty()) {
        sqlite3_stmt* stmt = it->back();
        it->pop_back();
        --cached_;
        return stmt;
    }
    sqlite3_stmt* stmt = nullptr;
    const QByteArray utf8 = sql.toUtf8();
    // Emptied first, because Authorize records a target only while this is empty.
    compiledTarget_.clear();
    const int rc = sqlite3_prepare_v3(db_, utf8.constData(), int(utf8.size()), SQLITE_PREPARE_PERSISTENT, &stmt, nullptr);
    if (rc != SQLITE_OK) RaiseError(rc);
    // SQLite reports success but gives no statement for text that is blank or only a comment.
    if (!stmt) throw DatabaseError(QStringLiteral("Empty statement"));
    if (StatementLog::Enabled()) StatementLog::Record(QString(), {sql});
    if (!compiledTarget_.isEmpty()) {
        // Copied because IsView compiles a statement of its own, during which Authorize is called
        // again.
        const QString schema = compiledTargetSchema_, target = compiledTarget_;
        try {
            if (IsView(schema, target)) viewWriters_.insert(stmt);
        } catch (...) {
            // Nobody else owns the new statement yet, so it would leak if the check failed.
            sqlite3_finalize(stmt);
            throw;
        }
    }
    return stmt;
}

// Called by the engine while it compiles: notes the table or view the statement
// itself writes, which it checks first (a trigger's own writes name their trigger;
// the engine's reading of the schema that follows may report writes of its own).
// Reading the schema here is not allowed, so the kind is asked after compiling.
int Connection::Authorize(void* self, int action, const char* object, const char*, const char* schema, const char* trigger) {
    auto* connection = static_cast<Connection*>(self);
    if ((action == SQLITE_INSERT || action == SQLITE_UPDATE || action == SQLITE_DELETE) && !trigger && object &&
        connection->compiledTarget_.isEmpty()) {
        connection->compiledTarget_ = QString::fromUtf8(object);
        connection->compiledTargetSchema_ = QString::fromUtf8(schema ? schema : "main");
    }
    return SQLITE_OK;
}

bool Connection::IsView(const QString& schema, const QString& name) {
    static const char* const sql = "SELECT 1 FROM pragma_table_list(?1) WHERE schema = ?2 AND type = 'view'";
    sqlite3_stmt* stmt = nullptr;
    const int rc = sqlite3_prepare_v2(db_, sql, -1, &stmt, nullptr);
    if (rc != SQLITE_OK) RaiseError(rc);
    NativeStatement::BindValue(stmt, 1, Value(name));
    NativeStatement::BindValue(stmt, 2, Value(schema));
    const int step = sqlite3_step(stmt);
    // Finalized before the result is judged, so the error path leaves no statement behind.
    sqlite3_finalize(stmt);
    if (step != SQLITE_ROW && step != SQLITE_DONE) RaiseError(step);
    return step == SQLITE_ROW;
}

void Connection::Release(const QString& sql, sqlite3_stmt* stmt) {
    // A statement of a connection since closed (or reopened) is only finalized.
    if (!db_ || sqlite3_db_handle(stmt) != db_ || cached_ >= MaxCachedStatements) {
        Finalize(stmt);
        return;
    }
    // Reset ends the execution and clearing drops the old parameter values, which SQLite would
    // otherwise keep for the next user of the text.
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    cache_[sql].push_back(stmt);
    ++cached_;
}

void Connection::Finalize(sqlite3_stmt* stmt) {
    // Forgotten before it is freed, since a later statement could get the same address and be
    // taken for a view writer.
    viewWriters_.remove(stmt);
    sqlite3_finalize(stmt);
}

void Connection::FinalizeCache() {
    for (auto& list : cache_)
        for (sqlite3_stmt* stmt : list) Finalize(stmt);
    cache_.clear();
    cached_ = 0;
}

}  // namespace db
