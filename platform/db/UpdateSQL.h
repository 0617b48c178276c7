#pragma once
// The update object of a query in cached-updates mode: one statement each to
// insert, modify and delete a record. Parameters named like a field take the
// record's new value; parameters named OLD_<field> take the value the record had
// when read (so a key that was edited, even several times, still finds its row).
// A statement must change exactly one row, otherwise the update failed.
#include <QString>

#include "platform/db/DataSet.h"
#include "platform/db/Lines.h"
#include "platform/db/Params.h"
#include "platform/sys/Abort.h"

namespace db {

class Query;

class TARVO_PLATFORM_API UpdateSQL {
public:
    explicit UpdateSQL(const QString& name = QString());
    ~UpdateSQL();
    UpdateSQL(const UpdateSQL&) = delete;
    UpdateSQL& operator=(const UpdateSQL&) = delete;

    const QString& Name() const { return name_; }
    Lines& ModifySQL() { return sql_[int(UpdateKind::Modify)]; }
    Lines& InsertSQL() { return sql_[int(UpdateKind::Insert)]; }
    Lines& DeleteSQL() { return sql_[int(UpdateKind::Delete)]; }
    Lines& SQL(UpdateKind kind) { return sql_[int(kind)]; }

    // The query it writes for (set by Query::SetUpdateObject).
    Query* DataSet() const { return dataSet_; }

    // SetParams then ExecSQL, for the record being applied.
    void Apply(UpdateKind kind);
    // Fills the parameters of the `kind` statement from the record's fields; a
    // parameter without a field keeps no value (the handler may set it).
    void SetParams(UpdateKind kind);
    db::Params& Params(UpdateKind kind) { return params_[int(kind)]; }
    // Runs the `kind` statement with its parameters.
    void ExecSQL(UpdateKind kind);

private:
    friend class Query;
    [[noreturn]] void Fail(const QString& message) const;
    Query& CheckedDataSet() const;

    QString name_;
    Lines sql_[3];
    db::Params params_[3];
    Query* dataSet_ = nullptr;
};

}  // namespace db
