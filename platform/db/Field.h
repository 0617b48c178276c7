#pragma once
// A field of a dataset: one column of its rows (a data field), or a value worked
// out per row (a calculated field, set by the dataset's OnCalcFields; a look-up
// field, read from another dataset by key). A field reads and writes the record
// the dataset is on; writing needs the dataset in edit or insert state. A value
// set is converted to the field's type ("1,5" into a float field is 1.5; an empty
// text clears any field, as the server stores '' as NULL).
#include <QString>

#include "platform/db/Value.h"
#include "platform/sys/Abort.h"

namespace db {

class DataSet;

enum class FieldType { Unknown, Integer, Float, Text, DateTime, Blob, Memo };
enum class FieldKind { Data, Calculated, Lookup };

// How a field takes part in the statements a query generates from its update
// table: written (InUpdate), compared in the WHERE of an update or delete
// (InWhere), part of the key (InKey). A set of these bits.
enum ProviderFlag : unsigned { InUpdate = 1, InWhere = 2, InKey = 4, Hidden = 8 };

class TARVO_PLATFORM_API Field {
public:
    Field(DataSet& dataSet, const QString& name, FieldType type, FieldKind kind);

    DataSet& GetDataSet() const { return *dataSet_; }
    const QString& FieldName() const { return name_; }
    FieldType DataType() const { return type_; }
    FieldKind Kind() const { return kind_; }
    bool IsBlob() const { return type_ == FieldType::Blob || type_ == FieldType::Memo; }
    // Position among the dataset's fields.
    int Index() const { return index_; }

    // Reading (Null reads as "", 0, false, 30/12/1899 as Value does).
    db::Value Value() const;
    // The value the record had when read from the database (or when its cached
    // updates were last committed); Null for a new record.
    db::Value OldValue() const;
    inline bool IsNull() const;
    inline QString AsString() const;
    inline double AsFloat() const;
    int AsInteger() const { return int(AsLargeInt()); }
    inline std::int64_t AsLargeInt() const;
    QDateTime AsDateTime() const { return Value().AsDateTime(); }
    bool AsBoolean() const { return Value().AsBoolean(); }
    QByteArray AsBytes() const { return Value().AsBytes(); }
    // The value as shown: DisplayFormat applied to numbers and dates.
    QString DisplayText() const;
    // Whether the value was set since the record went into edit or insert state.
    bool Modified() const;

    // Writing.
    void SetValue(const db::Value& v);
    void SetAsString(const QString& v) { SetValue(v); }
    void SetAsFloat(double v) { SetValue(v); }
    void SetAsInteger(std::int64_t v) { SetValue(v); }
    void SetAsDateTime(const QDateTime& v) { SetValue(v); }
    void SetAsBoolean(bool v);
    void SetAsBytes(const QByteArray& v) { SetValue(db::Value::Blob(v)); }
    void Clear() { SetValue(db::Value()); }
    // `v` converted to this field's type; throws for a text that is no number/date.
    db::Value Convert(const db::Value& v) const;

    // Properties.
    QString DisplayLabel() const { return displayLabel_.isEmpty() ? name_ : displayLabel_; }
    void SetDisplayLabel(const QString& s) { displayLabel_ = s; }
    const QString& DisplayFormat() const { return displayFormat_; }
    void SetDisplayFormat(const QString& s) { displayFormat_ = s; }
    const QString& EditMask() const { return editMask_; }
    void SetEditMask(const QString& s) { editMask_ = s; }
    int Size() const { return size_; }
    void SetSize(int n) { size_ = n; }
    bool Required() const { return required_; }
    void SetRequired(bool b) { required_ = b; }
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool b) { readOnly_ = b; }
    bool Visible() const { return visible_; }
    void SetVisible(bool b) { visible_ = b; }
    unsigned ProviderFlags() const { return providerFlags_; }
    void SetProviderFlags(unsigned flags) { providerFlags_ = flags; }

    // Look-up fields: the value of LookupResultField in LookupDataSet's row whose
    // LookupKeyFields equal this dataset's KeyFields (lists separated by ';').
    DataSet* LookupDataSet() const { return lookupDataSet_; }
    const QString& KeyFields() const { return keyFields_; }
    const QString& LookupKeyFields() const { return lookupKeyFields_; }
    const QString& LookupResultField() const { return lookupResultField_; }
    void SetLookup(const QString& keyFields, DataSet* lookupDataSet, const QString& lookupKeyFields,
                   const QString& lookupResultField);

private:
    friend class DataSet;
    DataSet* dataSet_;
    QString name_;
    FieldType type_;
    FieldKind kind_;
    int index_ = -1;
    int slot_ = -1;  // column of the record (data fields) or of the calculated values
    QString displayLabel_, displayFormat_, editMask_;
    int size_ = 0;
    bool required_ = false, readOnly_ = false, visible_ = true;
    unsigned providerFlags_ = InUpdate | InWhere;
    DataSet* lookupDataSet_ = nullptr;
    QString keyFields_, lookupKeyFields_, lookupResultField_;
};

}  // namespace db

// The typed readers are defined inline with the dataset they read from.
#include "platform/db/DataSet.h"
