#pragma once
// The statements a query writes a cached record with when it has an update
// table but neither an update object nor an update-record handler: the fields
// flagged InUpdate are written (on modify only those whose value changed), and
// the row is found by the original values of the key fields (InKey), or of the
// InWhere fields when no key is flagged. Values are always bound.
#include <QString>

#include "platform/db/DataSet.h"
#include "platform/db/Params.h"

namespace db::UpdateStatements {

// The statement for the record `dataSet` is on, with its parameters in `params`;
// empty when there is nothing to write (a modify that changed no written field).
// Throws DatabaseError when an update or delete has no field to find the row by.
QString Build(UpdateKind kind, const QString& table, DataSet& dataSet, Params& params);

}  // namespace db::UpdateStatements
