/*
 * Fills an in-memory dataset either from a provider or empty from its declared fields. Both ways
 * go through OpenCursor, and the creating_ flag tells it which one applies.
 */
#include "platform/db/ClientDataSet.h"

namespace db {
namespace {

// Only date columns need a kind stated beforehand; the others get Null, meaning no hint.
ValueKind HintOf(FieldType type) { return type == FieldType::DateTime ? ValueKind::DateTime : ValueKind::Null; }

}  // namespace

ClientDataSet::ClientDataSet(const QString& name) : DataSet(name) {}

void ClientDataSet::CreateDataSet() {
    Close();
    // Makes OpenCursor ignore a provider. The flag is cleared on failure too, or a later Open
    // would no longer copy rows.
    creating_ = true;
    try {
        Open();
    } catch (...) {
        creating_ = false;
        throw;
    }
    creating_ = false;
}

void ClientDataSet::OpenCursor() {
    QStringList names;
    std::vector<FieldType> types;
    std::vector<ValueKind> hints;
    DataSet* source = creating_ ? nullptr : provider_;
    if (source) {
        source->Open();
        for (int i = 0; i < source->FieldCount(); ++i) {
            const Field& f = source->Fields(i);
            // Calculated and other non-data fields are not copied.
            if (f.Kind() != FieldKind::Data) continue;
            names << f.FieldName();
            types.push_back(f.DataType());
            hints.push_back(HintOf(f.DataType()));
        }
    } else {
        for (int i = 0; i < FieldCount(); ++i) {
            const Field& f = Fields(i);
            if (f.Kind() != FieldKind::Data) continue;
            names << f.FieldName();
            types.push_back(f.DataType());
            hints.push_back(HintOf(f.DataType()));
        }
        if (names.isEmpty()) Fail(QStringLiteral("No fields defined"));
    }
    BeginRows(names, types, hints);
    if (!source) return;
    std::vector<Field*> columns;
    // Looked up by name, because skipped fields make source positions differ from those here.
    for (const QString& n : names) columns.push_back(&source->FieldByName(n));
    std::vector<Value> row(columns.size());
    for (int r = 0; r < source->RecordCount(); ++r) {
        for (std::size_t c = 0; c < columns.size(); ++c) row[c] = source->ValueAt(r, *columns[c]);
        AppendValues(row);
    }
}

}  // namespace db
