/*
 * Builds the INSERT, UPDATE or DELETE for a dataset's current record from its fields' flags.
 * Flagged picks the fields, Bind turns each value into a numbered parameter, and Where finds the
 * row by original values. The text and the parameters are filled side by side, so they are valid
 * only as a pair. Table and field names go into the text as they are, without quoting.
 */
#include "platform/db/UpdateStatements.h"

#include <QStringList>

#include "platform/db/DatabaseError.h"

namespace db::UpdateStatements {
namespace {

std::vector<Field*> Flagged(DataSet& dataSet, unsigned flag) {
    std::vector<Field*> fields;
    for (int i = 0; i < dataSet.FieldCount(); ++i) {
        Field& f = dataSet.Fields(i);
        // Fields of a kind other than Data are left out even when flagged.
        if (f.Kind() == FieldKind::Data && (f.ProviderFlags() & flag)) fields.push_back(&f);
    }
    return fields;
}

QString Bind(Params& params, const Value& value) {
    // The number follows the count, so names stay unique across the SET and WHERE parts.
    const QString name = QStringLiteral("P%1").arg(params.Count() + 1);
    params.Add(name, value);
    return u':' + name;
}

// "A = :P1 AND B IS NULL" over the original values of the fields that find the row.
QString Where(const QString& table, DataSet& dataSet, Params& params) {
    std::vector<Field*> keys = Flagged(dataSet, InKey);
    if (keys.empty()) {
        for (Field* f : Flagged(dataSet, InWhere))
            if (!f->IsBlob()) keys.push_back(f);
    }
    if (keys.empty())
        throw DatabaseError(QStringLiteral("%1: no key fields to find the row of %2 by").arg(dataSet.Name(), table));
    QStringList terms;
    for (Field* f : keys) {
        const Value old = f->OldValue();
        // In SQL "= NULL" is never true, so a null original needs IS NULL and binds nothing.
        terms << (old.IsNull() ? f->FieldName() + QStringLiteral(" IS NULL")
                               : f->FieldName() + QStringLiteral(" = ") + Bind(params, old));
    }
    return terms.join(QStringLiteral(" AND "));
}

}  // namespace

QString Build(UpdateKind kind, const QString& table, DataSet& dataSet, Params& params) {
    // Restarts the numbering at P1 and drops what an earlier record left.
    params.Clear();
    switch (kind) {
    case UpdateKind::Insert: {
        QStringList columns, values;
        for (Field* f : Flagged(dataSet, InUpdate)) {
            columns << f->FieldName();
            values << Bind(params, f->Value());
        }
        return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
            .arg(table, columns.join(QStringLiteral(", ")), values.join(QStringLiteral(", ")));
    }
    case UpdateKind::Modify: {
        QStringList sets;
        for (Field* f : Flagged(dataSet, InUpdate)) {
            const Value now = f->Value();
            // NULL and an empty text both read as "", so the null test is what tells them apart.
            if (now.AsString() == f->OldValue().AsString() && now.IsNull() == f->OldValue().IsNull()) continue;
            sets << f->FieldName() + QStringLiteral(" = ") + Bind(params, now);
        }
        // Returns before Where is called, so an unchanged record does not throw for want of key
        // fields.
        if (sets.isEmpty()) return QString();
        const QString set = sets.join(QStringLiteral(", "));
        // SET is bound first: one changed field A and one key K give "SET A = :P1 WHERE K = :P2".
        return QStringLiteral("UPDATE %1 SET %2 WHERE %3").arg(table, set, Where(table, dataSet, params));
    }
    case UpdateKind::Delete:
        return QStringLiteral("DELETE FROM %1 WHERE %2").arg(table, Where(table, dataSet, params));
    }
    return QString();
}

}  // namespace db::UpdateStatements
