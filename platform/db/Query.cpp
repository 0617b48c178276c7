#include "platform/db/Query.h"

#include <sqlite3.h>

#include <QHash>
#include <QRegularExpression>

#include "platform/db/Connection.h"
#include "platform/db/DataSource.h"
#include "platform/db/Database.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/ParamParser.h"
#include "platform/db/Session.h"
#include "platform/db/UpdateSQL.h"
#include "platform/db/UpdateStatements.h"

namespace db {
namespace {

// The field type a declared column type stands for; Unknown when it tells none.
FieldType DeclaredType(const char* declared) {
    const QString t = QString::fromUtf8(declared).toUpper();
    if (t.contains(u"INT")) return FieldType::Integer;
    if (t.startsWith(u"NUMBER")) {
        static const QRegularExpression precision(QStringLiteral("^NUMBER\\s*\\(\\s*(\\d+)\\s*(?:,\\s*(\\d+)\\s*)?\\)"));
        const auto m = precision.match(t);
        if (m.hasMatch() && m.captured(2).toInt() == 0 && m.captured(1).toInt() <= 9) return FieldType::Integer;
        return FieldType::Float;
    }
    if (t.contains(u"CLOB") || t.startsWith(u"LONG")) return FieldType::Memo;
    if (t.contains(u"BLOB") || t.contains(u"RAW")) return FieldType::Blob;
    if (t.contains(u"CHAR") || t.contains(u"TEXT")) return FieldType::Text;
    if (t.contains(u"FLOAT") || t.contains(u"REAL") || t.contains(u"DOUB") || t.contains(u"NUMERIC") ||
        t.contains(u"DEC"))
        return FieldType::Float;
    return FieldType::Unknown;
}

// The field type of a result column: from its declared type when it has one
// (a table column), else from the first row's value (an expression). A query
// opened once per master row asks this for every column each time, so the
// answer per declared type is kept.
FieldType TypeOf(sqlite3_stmt* stmt, int column, ValueKind hint, bool haveRow) {
    if (hint == ValueKind::DateTime) return FieldType::DateTime;
    if (const char* declared = sqlite3_column_decltype(stmt, column)) {
        thread_local QHash<QByteArray, FieldType> known;
        const QByteArray key(declared);
        auto at = known.constFind(key);
        if (at == known.constEnd()) at = known.insert(key, DeclaredType(declared));
        if (*at != FieldType::Unknown) return *at;
    }
    if (!haveRow) return FieldType::Text;
    switch (sqlite3_column_type(stmt, column)) {
    case SQLITE_INTEGER:
    case SQLITE_FLOAT: return FieldType::Float;
    case SQLITE_BLOB: return FieldType::Blob;
    default: return FieldType::Text;
    }
}

ValueKind KindOf(FieldType type) {
    switch (type) {
    case FieldType::Integer: return ValueKind::Integer;
    case FieldType::Float: return ValueKind::Float;
    case FieldType::Text:
    case FieldType::Memo: return ValueKind::Text;
    case FieldType::DateTime: return ValueKind::DateTime;
    case FieldType::Blob: return ValueKind::Blob;
    case FieldType::Unknown: break;
    }
    return ValueKind::Null;
}

}  // namespace

Query::Query(const QString& name) : DataSet(name) { sql_.OnChange = [this] { SqlChanged(); }; }

Query::Query(Database& database, const QString& name) : Query(name) { SetDatabase(&database); }

Query::Query(Session& session, const QString& databaseName, const QString& name) : Query(name) {
    SetDatabaseName(session, databaseName);
}

Query::~Query() {
    sql_.OnChange = nullptr;
    SetDataSource(nullptr);
    SetUpdateObject(nullptr);
    Register(nullptr);
}

void Query::Register(Database* database) {
    if (registered_ == database) return;
    if (registered_) registered_->UnregisterDataSet(this);
    registered_ = database;
    if (registered_) registered_->RegisterDataSet(this);
}

void Query::SetDatabase(Database* database) {
    Close();
    database_ = database;
    session_ = nullptr;
    databaseName_ = database ? database->DatabaseName() : QString();
    Register(database);
}

void Query::SetDatabaseName(Session& session, const QString& databaseName) {
    Close();
    database_ = nullptr;
    session_ = &session;
    databaseName_ = databaseName;
    Register(session.FindDatabase(databaseName));
}

void Query::DatabaseGone(Database* database) {
    if (database_ == database) database_ = nullptr;
    if (registered_ == database) registered_ = nullptr;
}

Database& Query::GetDatabase() {
    Database* database = database_;
    if (!database && session_) database = &session_->DatabaseByName(databaseName_);
    if (!database) Fail(QStringLiteral("No database set"));
    Register(database);
    return *database;
}

Connection& Query::GetConnection() { return GetDatabase().GetConnection(); }

void Query::SqlChanged() {
    Close();
    prepared_ = false;
    paramsStale_ = true;
}

db::Params& Query::Params() {
    if (paramsStale_) {
        db::Params fresh;
        for (const QString& name : ParamParser::ParamNames(sql_.Text())) fresh.Add(name);
        fresh.AssignValues(params_);
        params_ = fresh;
        paramsStale_ = false;
    }
    return params_;
}

Param& Query::ParamByName(const QString& name) {
    if (Param* p = Params().FindParam(name)) return *p;
    Fail(QStringLiteral("Parameter '%1' not found").arg(db::Params::NormalName(name)));
}

void Query::ParamsFromMaster() {
    if (!master_ || !master_->GetDataSet() || !master_->GetDataSet()->Active()) return;
    DataSet& master = *master_->GetDataSet();
    for (Param& p : Params()) {
        if (Field* f = master.FindField(p.Name())) {
            p.SetDataType(KindOf(f->DataType()));
            p.SetValue(f->Value());
        }
    }
}

void Query::Prepare() {
    if (prepared_) return;
    Connection& connection = GetConnection();
    if (!connection.Translate(sql_.Text()).isBlock) connection.Prepare(sql_.Text());
    prepared_ = true;
}

void Query::ExecSQL() {
    Connection& connection = GetConnection();
    Params();
    ParamsFromMaster();
    rowsAffected_ = connection.Execute(sql_.Text(), params_);
}

void Query::OpenCursor() {
    Connection& connection = GetConnection();
    Params();
    ParamsFromMaster();
    NativeStatement statement = connection.Prepare(sql_.Text());
    statement.Bind(params_);
    const bool haveRow = statement.Step();
    sqlite3_stmt* stmt = statement.Handle();
    const int columns = statement.ColumnCount();
    QStringList names;
    std::vector<FieldType> types;
    std::vector<ValueKind> hints;
    for (int c = 0; c < columns; ++c) {
        names << statement.ColumnName(c);
        hints.push_back(statement.ColumnHint(c));
        types.push_back(TypeOf(stmt, c, hints.back(), haveRow));
    }
    BeginRows(names, types, hints);
    if (!haveRow) return;
    RowStore& store = Store();
    do {
        store.AppendRow(stmt);
    } while (statement.Step());
    prepared_ = true;
}

void Query::SetDataSource(DataSource* master) {
    if (master == master_) return;
    if (master_) master_->RemoveListener(masterListener_);
    master_ = master;
    masterListener_ = 0;
    if (master_) masterListener_ = master_->AddListener([this](DataEvent e, Field*) { MasterEvent(e); });
}

void Query::MasterEvent(DataEvent event) {
    if (event == DataEvent::SourceGone) {
        master_ = nullptr;
        masterListener_ = 0;
        return;
    }
    if (event != DataEvent::ActiveChanged && event != DataEvent::Scrolled && event != DataEvent::DataSetChanged) return;
    const DataSet* master = master_ ? master_->GetDataSet() : nullptr;
    if (!Active() || !master || !master->Active()) return;
    Close();
    Open();
}

void Query::SetUpdateObject(UpdateSQL* updateObject) {
    if (updateObject == updateObject_) return;
    if (updateObject_ && updateObject_->dataSet_ == this) updateObject_->dataSet_ = nullptr;
    updateObject_ = updateObject;
    if (updateObject_) {
        if (updateObject_->dataSet_ && updateObject_->dataSet_ != this) updateObject_->dataSet_->updateObject_ = nullptr;
        updateObject_->dataSet_ = this;
    }
}

bool Query::CanModify() const { return CachedUpdates() || HasUpdateWriter(); }

bool Query::HasUpdateWriter() const { return updateObject_ || !updateTable_.isEmpty() || DataSet::HasUpdateWriter(); }

void Query::ApplyRecord(UpdateKind kind) {
    if (OnUpdateRecord || (!updateObject_ && updateTable_.isEmpty())) {
        DataSet::ApplyRecord(kind);
    } else if (updateObject_) {
        updateObject_->Apply(kind);
    } else {
        ApplyGenerated(kind);
    }
}

void Query::ApplyGenerated(UpdateKind kind) {
    db::Params params;
    const QString sql = UpdateStatements::Build(kind, updateTable_, *this, params);
    if (sql.isEmpty()) return;
    const int rows = GetConnection().Execute(sql, params);
    if (rows != 1) Fail(QStringLiteral("Update failed: %1 rows of %2 changed instead of one").arg(rows).arg(updateTable_));
}

void Query::WriteThrough(UpdateKind kind) {
    RunApplyUnit([&] { ApplyRecord(kind); });
}

void Query::RunApplyUnit(const std::function<void()>& apply) {
    // A savepoint makes the apply all-or-nothing without ending the caller's
    // transaction; in auto-commit mode it is a transaction of its own. Nested
    // applies (a handler applying a detail) reuse the name: the engine takes the
    // innermost one.
    Connection& connection = GetConnection();
    connection.ExecuteNative(QStringLiteral("SAVEPOINT tarvo_apply"));
    try {
        apply();
    } catch (...) {
        try {
            connection.ExecuteNative(QStringLiteral("ROLLBACK TO tarvo_apply"));
            connection.ExecuteNative(QStringLiteral("RELEASE tarvo_apply"));
        } catch (const DatabaseError&) {
            // The writes ended the transaction themselves (a block with COMMIT or
            // ROLLBACK): nothing is left to undo here; the first error counts.
        }
        throw;
    }
    try {
        connection.ExecuteNative(QStringLiteral("RELEASE tarvo_apply"));
    } catch (const DatabaseError&) {
        // Already released by a COMMIT inside the writes.
    }
}

}  // namespace db
