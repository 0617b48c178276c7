#pragma once
// One prepared engine statement: bind parameters, step through rows, read columns.
// It takes its compiled form from the connection's statement cache and gives it
// back (reset, bindings cleared) when destroyed, so running the same text again
// costs no new compile. This is the engine-level path: the SQL is SQLite's own
// text, no dialect is involved. Connection::Prepare gives one for the system's
// SQL after the dialect has translated it.
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

#include "platform/db/Params.h"
#include "platform/db/Value.h"
#include "platform/sys/Abort.h"

struct sqlite3_stmt;

namespace db {

class Connection;

class TARVO_PLATFORM_API NativeStatement {
public:
    // Prepares `sql` (SQLite text). Throws DatabaseError with the engine's message.
    NativeStatement(Connection& connection, const QString& sql);
    ~NativeStatement();
    NativeStatement(NativeStatement&& other) noexcept;
    NativeStatement& operator=(NativeStatement&&) = delete;
    NativeStatement(const NativeStatement&) = delete;
    NativeStatement& operator=(const NativeStatement&) = delete;

    // Binds every parameter of the statement from `params` by name (any letter
    // case), or, when `order` is given, the engine's parameter i from the entry
    // order[i-1]. A parameter the statement has and `params` lacks raises an
    // error naming it. Empty texts bind as NULL; date-times as days.
    void Bind(const Params& params, const QStringList& order = {});
    static void BindValue(sqlite3_stmt* stmt, int index, const Value& value);

    // Advances to the next row: true when there is one. Throws on engine errors.
    bool Step();
    // Runs the statement to its end; returns the rows it changed.
    int Execute();
    void Reset();

    int ColumnCount() const;
    QString ColumnName(int i) const;
    // The kind a column reads back as: DateTime when its declared type is DATE or
    // TIMESTAMP or the dialect said so, Null (= as stored) otherwise.
    ValueKind ColumnHint(int i) const;
    Value ColumnValue(int i) const;
    // Kind hints from the dialect, by column position (Null entries = unknown).
    void SetColumnKinds(const QList<ValueKind>& kinds) { columnKinds_ = kinds; }
    // The dialect's numbering of the engine's parameters (see Translation).
    void SetParameterOrder(const QStringList& names) { order_ = names; }

    // Rows changed by the last execution. Through a view, which the engine counts
    // as none, every row the statement's triggers changed.
    int Changes() const;
    QStringList ParameterNames() const;
    const QString& Sql() const { return sql_; }
    sqlite3_stmt* Handle() const { return stmt_; }
    Connection& GetConnection() const { return *connection_; }

    // Reads a column of the current row of any engine statement as a Value.
    static Value ReadColumn(sqlite3_stmt* stmt, int i, ValueKind hint);

private:
    Connection* connection_;
    QString sql_;
    sqlite3_stmt* stmt_ = nullptr;
    QList<ValueKind> columnKinds_;
    QStringList order_;
    bool writesView_ = false;
    std::int64_t totalChangesBefore_ = 0;  // the connection's running count when the execution began
};

}  // namespace db
