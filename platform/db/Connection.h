#pragma once
// One session on the database file (the host owns it and lends it to the
// libraries). Statements run in auto-commit mode unless a transaction was started,
// as the host's engine does. A file database runs in WAL mode, so readers on other
// connections see committed rows only and never wait for a writer; a writer that
// finds another connection's write lock waits up to the busy time-out and then
// fails with a clear error instead of hanging.
//
// The system's SQL goes through the dialect when one is set (Translate, or
// RunBlock for an anonymous block); ExecuteNative and NativeStatement bypass it for
// the dialect itself and for the platform's own statements.
#include <QHash>
#include <QSet>
#include <QString>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/db/Dialect.h"
#include "platform/db/NativeStatement.h"
#include "platform/db/Params.h"
#include "platform/db/Routines.h"
#include "platform/db/Value.h"
#include "platform/sys/Abort.h"

struct sqlite3;
struct sqlite3_stmt;

namespace db {

class TARVO_PLATFORM_API Connection {
public:
    static constexpr int DefaultBusyTimeoutMs = 5000;

    Connection();
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Opens a database file (":memory:" for a private in-memory one). Foreign keys
    // are enforced, as the server does.
    // Every connection opened after the process's server set-up was given runs it
    // at the end of Open: the host registers there what its server offers every
    // session (its log-in, packages and dialect), so a connection a library opens
    // itself behaves as the host's own. Empty: nothing runs.
    void Open(const QString& path);
    void Close();
    using ServerSetup = std::function<void(Connection&)>;
    static void SetServerSetup(ServerSetup setup);
    bool IsOpen() const { return db_ != nullptr; }
    const QString& Path() const { return path_; }
    sqlite3* Handle() const { return db_; }

    // How long a statement waits for another connection's lock before failing.
    void SetBusyTimeout(int ms);
    int BusyTimeout() const { return busyTimeoutMs_; }

    // Transactions. Commit and Rollback without an active transaction do nothing;
    // starting a second one raises an error (the engine has no nesting). A
    // transaction starts as a writer (BeginWriting), or, when the wait for another
    // session's writer runs out, as a reader whose first write then fails.
    void StartTransaction();
    // Starts a transaction that holds the write lock, waiting for another session's
    // writer up to the busy time-out; false, with no transaction, when the wait ran
    // out or the file can't be written. A transaction that has read can't wait for
    // the lock later: the engine refuses its first write at once while another
    // session writes, and the dialect reads (the schema version) before every
    // statement.
    bool BeginWriting();
    void Commit();
    void Rollback();
    bool InTransaction() const;

    void SetDialect(std::shared_ptr<Dialect> dialect);
    Dialect* GetDialect() const { return dialect_.get(); }
    db::Routines& Routines() { return routines_; }

    // Server-side session state (current company, user, NLS settings), by name in
    // any letter case; Null when never set.
    Value SessionValue(const QString& name) const;
    void SetSessionValue(const QString& name, const Value& value);

    // The system's SQL: translated by the dialect, blocks run by it. Returns the
    // rows changed (0 for a block). OUT parameters of a block are written back.
    int Execute(const QString& sql, Params& params, bool* wasBlock = nullptr);
    int Execute(const QString& sql);
    // A statement of the system's SQL ready to bind and step (not a block).
    NativeStatement Prepare(const QString& sql);
    // What the dialect makes of `sql` (the text itself without a dialect); valid
    // until the next translation of another text on this connection.
    const Translation& Translate(const QString& sql);

    // Engine SQL, no dialect. Returns the rows changed.
    int ExecuteNative(const QString& sqliteSql, const Params& params = {});
    // Several engine statements separated by ';' (DDL scripts), no parameters.
    void ExecuteScript(const QString& sqliteSql);
    // The rowid of the last row inserted on this connection.
    std::int64_t LastInsertRowId() const;

    // Raises the engine's current error for result code `rc`, worded by the
    // dialect when one is set.
    [[noreturn]] void RaiseError(int rc);

private:
    friend class NativeStatement;
    sqlite3_stmt* Acquire(const QString& sql);
    void Release(const QString& sql, sqlite3_stmt* stmt);
    void Finalize(sqlite3_stmt* stmt);
    void FinalizeCache();
    void ExecPlain(const char* sql);
    // Whether `stmt` inserts, updates or deletes through a view (its rows change
    // only through the view's INSTEAD OF triggers, which the engine does not count).
    bool WritesView(sqlite3_stmt* stmt) const { return viewWriters_.contains(stmt); }
    bool IsView(const QString& schema, const QString& name);
    static int Authorize(void* self, int action, const char* object, const char* column, const char* schema, const char* trigger);

    sqlite3* db_ = nullptr;
    QString path_;
    int busyTimeoutMs_ = DefaultBusyTimeoutMs;
    std::shared_ptr<Dialect> dialect_;
    Translation plain_;  // the last text run without a dialect
    db::Routines routines_;
    QHash<QString, Value> session_;
    // Idle compiled statements by text. A statement in use is not in the cache, so
    // two cursors over the same text each get their own.
    QHash<QString, std::vector<sqlite3_stmt*>> cache_;
    int cached_ = 0;
    // The statement being compiled writes this table or view (schema, name), as
    // the engine's authorizer reports it; empty for one that writes nothing.
    QString compiledTargetSchema_, compiledTarget_;
    QSet<sqlite3_stmt*> viewWriters_;
};

}  // namespace db
