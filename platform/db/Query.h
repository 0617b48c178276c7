#pragma once
// A query: the system's SQL as an editable list of lines, its named parameters
// (declared from the text, values kept across edits of the text), and its result
// rows buffered in a DataSet.
//
// Database: a query runs on the Database it is given, or on the database of the
// given name in the given Session (resolved, in any letter case, each time it
// opens). There is no process-wide look-up by name.
//
// Master/detail: with a data source set, parameters named like a field of the
// master take that field's value, and an open detail reopens whenever the master
// opens, moves or changes its rows.
//
// Writing: in cached-updates mode, ApplyUpdates writes each pending record
// through the update-record handler, or else through the update object, or else
// by statements generated for the update table; the whole
// apply is undone when one record fails (inside the current transaction, or on
// its own in auto-commit mode), and the cache stays pending.
#include <QString>

#include "platform/db/DataSet.h"
#include "platform/db/Lines.h"
#include "platform/db/Params.h"
#include "platform/sys/Abort.h"

namespace db {

class Connection;
class DataSource;
class Database;
class Session;
class UpdateSQL;

class TARVO_PLATFORM_API Query : public DataSet {
public:
    explicit Query(const QString& name = QString());
    Query(Database& database, const QString& name = QString());
    Query(Session& session, const QString& databaseName, const QString& name = QString());
    ~Query() override;

    void SetDatabase(Database* database);
    void SetDatabaseName(Session& session, const QString& databaseName);
    const QString& DatabaseName() const { return databaseName_; }
    // Whether a database (or a session and name) was given at all.
    bool HasDatabase() const { return database_ || session_; }
    // The database this query runs on (resolved through the session); throws
    // naming it when it cannot be found or is not connected.
    Database& GetDatabase();
    Connection& GetConnection();

    Lines& SQL() { return sql_; }
    const Lines& SQL() const { return sql_; }

    db::Params& Params();
    int ParamCount() { return Params().Count(); }
    // Throws DatabaseError "<query>: Parameter 'X' not found" when the text has none.
    Param& ParamByName(const QString& name);

    void ExecSQL();
    // Rows changed by the last ExecSQL.
    int RowsAffected() const { return rowsAffected_; }
    // Compiles the statement now, so a syntax error shows before it runs.
    void Prepare();
    void UnPrepare() { prepared_ = false; }
    bool Prepared() const { return prepared_; }

    void SetDataSource(DataSource* master);
    DataSource* GetDataSource() const { return master_; }

    void SetUpdateObject(UpdateSQL* updateObject);
    UpdateSQL* UpdateObject() const { return updateObject_; }
    // The table the query writes to when it has no update object or handler:
    // statements are generated from the fields' provider flags.
    void SetUpdateTableName(const QString& table) { updateTable_ = table; }
    const QString& UpdateTableName() const { return updateTable_; }

    // Called by a Database being destroyed.
    void DatabaseGone(Database* database);

protected:
    void OpenCursor() override;
    bool CanModify() const override;
    void ApplyRecord(UpdateKind kind) override;
    bool HasUpdateWriter() const override;
    void WriteThrough(UpdateKind kind) override;
    void RunApplyUnit(const std::function<void()>& apply) override;

private:
    friend class UpdateSQL;
    void SqlChanged();
    void ApplyGenerated(UpdateKind kind);
    void ParamsFromMaster();
    void MasterEvent(DataEvent event);
    void Register(Database* database);

    Lines sql_;
    db::Params params_;
    bool paramsStale_ = true;
    bool prepared_ = false;
    int rowsAffected_ = 0;
    Database* database_ = nullptr;     // given directly
    Session* session_ = nullptr;       // or resolved by name
    QString databaseName_;
    Database* registered_ = nullptr;   // the database that lists this query
    DataSource* master_ = nullptr;
    int masterListener_ = 0;
    UpdateSQL* updateObject_ = nullptr;
    QString updateTable_;
};

}  // namespace db
