/*
 * Writes one cached record through the statement held for its update kind. SetParams copies the
 * current record's field values into that statement's parameters, and ExecSQL checks them and runs
 * it on the query's connection. Apply does both; a caller that sets values of its own does so
 * between the two. Failures raised here are DatabaseErrors, prefixed with the object's name if it
 * has one.
 */
#include "platform/db/UpdateSQL.h"

#include "platform/db/Connection.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/ParamParser.h"
#include "platform/db/Query.h"

namespace db {
namespace {

QString KindName(UpdateKind kind) {
    switch (kind) {
    case UpdateKind::Modify: return QStringLiteral("modify");
    case UpdateKind::Insert: return QStringLiteral("insert");
    case UpdateKind::Delete: return QStringLiteral("delete");
    }
    return QString();
}

}  // namespace

UpdateSQL::UpdateSQL(const QString& name) : name_(name) {}

UpdateSQL::~UpdateSQL() {
    if (dataSet_) dataSet_->SetUpdateObject(nullptr);
}

void UpdateSQL::Fail(const QString& message) const {
    throw DatabaseError(name_.isEmpty() ? message : name_ + QStringLiteral(": ") + message);
}

Query& UpdateSQL::CheckedDataSet() const {
    if (!dataSet_) Fail(QStringLiteral("No dataset to take the values from"));
    return *dataSet_;
}

void UpdateSQL::Apply(UpdateKind kind) {
    SetParams(kind);
    ExecSQL(kind);
}

void UpdateSQL::SetParams(UpdateKind kind) {
    Query& query = CheckedDataSet();
    db::Params fresh;
    for (const QString& name : ParamParser::ParamNames(SQL(kind).Text())) {
        Param& p = fresh.Add(name);
        // OLD_CODE takes the original value of field CODE: mid(4) cuts off the prefix.
        const bool old = name.startsWith(QStringLiteral("OLD_"), Qt::CaseInsensitive);
        const Field* field = query.FindField(old ? name.mid(4) : name);
        if (!field) continue;
        const Value v = old ? field->OldValue() : field->Value();
        p.SetValue(v.IsNull() ? Value() : v);
        // Typed even when NULL, so the parameter counts as set.
        p.SetDataType(v.IsNull() ? ValueKind::Text : v.Kind());
    }
    // Replaces the whole set, so values put in before this call are lost.
    params_[int(kind)] = fresh;
}

void UpdateSQL::ExecSQL(UpdateKind kind) {
    Query& query = CheckedDataSet();
    const QString text = SQL(kind).Text();
    if (text.trimmed().isEmpty()) Fail(QStringLiteral("No SQL statement available to %1 a record").arg(KindName(kind)));
    db::Params& params = Params(kind);
    // A field's NULL passes this test because SetParams typed it as Text; a parameter with neither
    // type nor value stops the statement before it runs.
    for (const Param& p : params)
        if (p.DataType() == ValueKind::Null && p.IsNull())
            Fail(QStringLiteral("No value for parameter '%1'").arg(p.Name()));
    bool block = false;
    const int rows = query.GetConnection().Execute(text, params, &block);
    // Tested after the statement has run, so a count of 0 or 2 throws without undoing anything
    // here.
    if (!block && rows != 1)
        Fail(QStringLiteral("Update failed: the %1 statement changed %2 rows instead of one").arg(KindName(kind)).arg(rows));
}

}  // namespace db
