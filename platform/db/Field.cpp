#include "platform/db/Field.h"

#include <cmath>

#include "platform/db/DataSet.h"
#include "platform/text/DateFormat.h"
#include "platform/text/NumberFormat.h"

namespace db {

Field::Field(DataSet& dataSet, const QString& name, FieldType type, FieldKind kind)
    : dataSet_(&dataSet), name_(name), type_(type), kind_(kind) {}

db::Value Field::Value() const { return dataSet_->ReadValue(*this, false); }

db::Value Field::OldValue() const { return dataSet_->ReadValue(*this, true); }

bool Field::Modified() const { return dataSet_->FieldModified(*this); }

void Field::SetValue(const db::Value& v) { dataSet_->WriteValue(*this, v); }

void Field::SetAsBoolean(bool v) {
    if (type_ == FieldType::Text || type_ == FieldType::Memo) {
        SetValue(v ? QStringLiteral("True") : QStringLiteral("False"));
    } else {
        SetValue(std::int64_t(v ? 1 : 0));
    }
}

db::Value Field::Convert(const db::Value& v) const {
    if (v.IsNull()) return v;
    // An empty text is NULL for every type, as on the server.
    if (v.Kind() == ValueKind::Text && v.AsString().isEmpty()) return db::Value();
    switch (type_) {
    case FieldType::Integer:
        if (v.Kind() == ValueKind::Float) return db::Value(std::int64_t(std::llround(v.AsFloat())));
        return v.Kind() == ValueKind::Integer ? v : db::Value(v.AsLargeInt());
    case FieldType::Float: return v.Kind() == ValueKind::Float ? v : db::Value(v.AsFloat());
    case FieldType::Text:
    case FieldType::Memo: return v.Kind() == ValueKind::Text ? v : db::Value(v.AsString());
    case FieldType::DateTime: return v.Kind() == ValueKind::DateTime ? v : db::Value(v.AsDateTime());
    case FieldType::Blob: return v.Kind() == ValueKind::Blob ? v : db::Value::Blob(v.AsBytes());
    case FieldType::Unknown: break;
    }
    return v;
}

QString Field::DisplayText() const {
    const db::Value v = Value();
    if (v.IsNull() || displayFormat_.isEmpty()) return v.AsString();
    if (type_ == FieldType::DateTime || v.Kind() == ValueKind::DateTime)
        return text::FormatDateTime(displayFormat_, v.AsDateTime());
    if (type_ == FieldType::Integer || type_ == FieldType::Float || v.Kind() == ValueKind::Integer ||
        v.Kind() == ValueKind::Float)
        return text::FormatFloat(displayFormat_, v.AsFloat());
    return v.AsString();
}

void Field::SetLookup(const QString& keyFields, DataSet* lookupDataSet, const QString& lookupKeyFields,
                      const QString& lookupResultField) {
    keyFields_ = keyFields;
    lookupDataSet_ = lookupDataSet;
    lookupKeyFields_ = lookupKeyFields;
    lookupResultField_ = lookupResultField;
}

}  // namespace db
