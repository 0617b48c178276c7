#pragma once
// What the dialect knows of the database's tables and views: names (one SQLite
// table or view per Oracle one, named "SCHEMA.TABLE"), columns with their declared
// types, the named constraints of the DDL and the unique indexes. Read from a connection's
// sqlite_master, or from DDL files by loading them into a private in-memory database.
#include <QHash>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "platform/sys/Abort.h"

struct sqlite3;

namespace oracle {

struct ConstraintInfo {
    enum class Kind { PrimaryKey, Unique, ForeignKey, Check } kind = Kind::Unique;
    QString name;        // as declared, upper case
    QString table;       // "SCHEMA.TABLE"
    QStringList columns; // upper case
    QString referencedTable;
    QStringList referencedColumns;
    QString onDelete;       // "CASCADE" or "SET NULL" when the DDL says so: deleting a parent is allowed
    bool deferred = false;  // DEFERRABLE INITIALLY DEFERRED: checked at commit, not per statement
    // "SCHEMA.NAME" as Oracle's error texts show it.
    QString QualifiedName() const;
};

struct TableInfo {
    QString name;                    // "SCHEMA.TABLE" (or a bare name for a table without schema)
    QStringList columns;             // upper case, in order
    QHash<QString, QString> types;   // column -> declared type, upper case
    bool view = false;               // a view: read like a table, no constraints of its own
    QString Schema() const;          // "" for a bare name
    QString BareName() const;
    bool HasColumn(const QString& column) const { return types.contains(column); }
};

class TARVO_PLATFORM_API Catalogue {
public:
    // Reads the tables, views, columns and constraints of `db` (its main schema).
    void Load(sqlite3* db);
    // The PRAGMA schema_version the catalogue was read at (-1 before loading).
    int SchemaVersion() const { return schemaVersion_; }
    static int CurrentSchemaVersion(sqlite3* db, const char* schema = "main");

    // Table or view by name as the SQL writes it (one part: unique bare name; two parts:
    // schema and table). Throws OracleError ORA-00942 naming it when unknown or
    // ambiguous.
    const TableInfo& Resolve(const QStringList& nameParts) const;
    const TableInfo* Find(const QString& fullName) const;

    const std::vector<ConstraintInfo>& Constraints() const { return constraints_; }
    // The unique or primary-key constraint (or unique index) on exactly these columns.
    const ConstraintInfo* UniqueOn(const QString& table, const QStringList& columns) const;
    const ConstraintInfo* FindConstraint(const QString& name) const;

private:
    void ReadConstraints(const QString& table, const QString& createSql);
    void ReadUniqueIndexes(sqlite3* db, const QString& table);

    int schemaVersion_ = -1;
    QHash<QString, TableInfo> tables_;          // by upper-case full name
    QHash<QString, QStringList> byBareName_;    // bare name -> full names
    std::vector<ConstraintInfo> constraints_;
};

// Creates the tables of every "*.sql" file of `folder` (sorted by name) in `db`.
// Each file is SQLite DDL; the statements run as they stand. Throws
// std::runtime_error naming the file on failure.
TARVO_PLATFORM_API void LoadSchemaFolder(sqlite3* db, const QString& folder);

// Gives a database made by an older schema the indexes the schema of `folder`
// declares with CREATE INDEX IF NOT EXISTS: run once for each set of them (the
// database's user_version keeps the set's hash), in one transaction; an index on a
// table or column the database lacks is left out until it has it. Returns the
// statements run (0 when the set was there already or the folder has no schema).
TARVO_PLATFORM_API int EnsureSchemaIndexes(sqlite3* db, const QString& folder);

}  // namespace oracle
