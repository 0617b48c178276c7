#pragma once
// A fresh in-memory database for a test: the DDL of schema/*.sql, then the rows a
// case needs, given by table and column name. Columns the case does not care
// about but the table requires (NOT NULL without a default, or a check that it is
// not null) get a value of their type: numbers count up from the column's largest
// value (so keys stay unique), texts are "X" (or "X<n>" for a key or a checked
// column, such as an entity's document, which the registry compares between rows),
// dates 01/01/2000; a required foreign key takes an existing parent row, or a
// parent row is made the same way.
#include <QString>
#include <QStringList>
#include <memory>
#include <utility>
#include <vector>

#include "platform/db/Connection.h"
#include "platform/db/Dialect.h"
#include "platform/db/Params.h"
#include "platform/db/Value.h"

namespace testsupport {

using ColumnValues = std::vector<std::pair<QString, db::Value>>;

// A case's row: the defaults with the columns it gives in their place (names in
// any letter case), the columns the defaults lack added after them.
ColumnValues WithValues(ColumnValues defaults, const ColumnValues& given);

class DbFixture {
public:
    // Loads every schema/*.sql of the source tree (the DDL runs as SQLite takes
    // it); with a dialect, sets it on the connection once the tables exist, so it
    // reads the catalogue it needs from them.
    explicit DbFixture(std::shared_ptr<db::Dialect> dialect = nullptr);
    // Loads only the named files of schema/ (for example {"TARVO.sql"}).
    DbFixture(const QStringList& schemaFiles, std::shared_ptr<db::Dialect> dialect = nullptr);

    db::Connection& Connection() { return connection_; }
    void SetDialect(std::shared_ptr<db::Dialect> dialect) { connection_.SetDialect(std::move(dialect)); }

    // Runs a script of engine statements (a test's own tables).
    void Exec(const QString& script);
    // Inserts one row; returns its rowid.
    std::int64_t Insert(const QString& table, const ColumnValues& values = {});
    // The first column of the first row of an engine statement (Null when none).
    db::Value Scalar(const QString& sql, const db::Params& params = {});
    int Count(const QString& table);

    // The table's name as the catalogue has it (any letter case given).
    QString TableName(const QString& table);
    static QString Quote(const QString& identifier);

private:
    struct Column {
        QString name, type;
        bool required = false;
        bool key = false;
        bool checked = false;  // required by a check that it is not null
    };
    void Load(const QStringList& files);
    std::vector<Column> Columns(const QString& table);
    db::Value DefaultFor(const QString& table, const Column& column, int depth);
    db::Value ParentKey(const QString& table, const QString& column, int depth);
    std::int64_t InsertRow(const QString& table, const ColumnValues& values, int depth);

    db::Connection connection_;
};

}  // namespace testsupport
