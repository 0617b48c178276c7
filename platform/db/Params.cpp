#include "platform/db/Params.h"

#include "platform/db/DatabaseError.h"

namespace db {

Param::Param(const QString& name, const db::Value& value, ParamDirection direction, ValueKind kind)
    : name_(Params::NormalName(name)), value_(value), direction_(direction),
      kind_(kind == ValueKind::Null ? value.Kind() : kind) {}

void Param::SetValue(const db::Value& v) {
    value_ = v;
    if (kind_ == ValueKind::Null) kind_ = v.Kind();
}

void Param::SetTyped(const db::Value& v, ValueKind kind) {
    value_ = v;
    kind_ = kind;
}

db::Value Param::BindValue() const {
    if (value_.IsNull() || kind_ == ValueKind::Null || kind_ == value_.Kind()) return value_;
    switch (kind_) {
    case ValueKind::Integer:
        // An integer parameter given a fractional number keeps the fraction, as a
        // float bind would: truncating a key silently would select another row.
        if (value_.Kind() == ValueKind::Float) return value_;
        return db::Value(value_.AsLargeInt());
    case ValueKind::Float: return db::Value(value_.AsFloat());
    case ValueKind::Text: return db::Value(value_.AsString());
    case ValueKind::DateTime: return db::Value(value_.AsDateTime());
    case ValueKind::Blob: return db::Value::Blob(value_.AsBytes());
    case ValueKind::Null: break;
    }
    return value_;
}

QString Params::NormalName(const QString& name) { return name.startsWith(u':') ? name.mid(1) : name; }

Param& Params::Add(const QString& name, const Value& value, ParamDirection direction, ValueKind kind) {
    return items_.emplace_back(name, value, direction, kind);
}

Param* Params::FindParam(const QString& name) {
    const QString n = NormalName(name);
    for (auto& p : items_)
        if (p.Name().compare(n, Qt::CaseInsensitive) == 0) return &p;
    return nullptr;
}

const Param* Params::FindParam(const QString& name) const { return const_cast<Params*>(this)->FindParam(name); }

Param& Params::ParamByName(const QString& name) {
    if (Param* p = FindParam(name)) return *p;
    throw DatabaseError(QStringLiteral("Parameter '%1' not found").arg(NormalName(name)));
}

const Param& Params::ParamByName(const QString& name) const { return const_cast<Params*>(this)->ParamByName(name); }

QStringList Params::Names() const {
    QStringList names;
    for (const auto& p : items_) names << p.Name();
    return names;
}

void Params::AssignValues(const Params& other) {
    for (auto& p : items_) {
        if (const Param* src = other.FindParam(p.Name())) {
            p.SetDataType(src->DataType());
            p.SetValue(src->Value());
            p.SetDirection(src->Direction());
        }
    }
}

}  // namespace db
