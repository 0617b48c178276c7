#pragma once
// Named bind parameters of a statement, in the order they were declared. Names
// are kept without the leading ':' and compared in any letter case, as the
// system's SQL writes the same parameter as :ID_ENTIDADE and :id_entidade.
// A parameter has a declared kind (the Delphi DataType); a value of another kind
// is converted to it when bound, so a filter that sets "1,5" on a float parameter
// binds the number 1.5.
#include <QString>
#include <QStringList>
#include <deque>

#include "platform/db/Value.h"
#include "platform/sys/Abort.h"

namespace db {

enum class ParamDirection { In, Out, InOut };

class TARVO_PLATFORM_API Param {
public:
    explicit Param(const QString& name, const db::Value& value = {}, ParamDirection direction = ParamDirection::In,
                   ValueKind kind = ValueKind::Null);

    const QString& Name() const { return name_; }
    ParamDirection Direction() const { return direction_; }
    void SetDirection(ParamDirection d) { direction_ = d; }
    // The declared kind; Null means "take the kind of whatever value is set".
    ValueKind DataType() const { return kind_; }
    void SetDataType(ValueKind kind) { kind_ = kind; }

    const db::Value& Value() const { return value_; }
    // Sets the value; an undeclared parameter takes the value's kind.
    void SetValue(const db::Value& v);
    void SetAsString(const QString& v) { SetTyped(v, ValueKind::Text); }
    void SetAsFloat(double v) { SetTyped(v, ValueKind::Float); }
    void SetAsInteger(std::int64_t v) { SetTyped(v, ValueKind::Integer); }
    void SetAsDateTime(const QDateTime& v) { SetTyped(v, ValueKind::DateTime); }
    void SetAsBoolean(bool v) { SetTyped(std::int64_t(v ? 1 : 0), ValueKind::Integer); }
    void SetAsBlob(const QByteArray& v) { SetTyped(db::Value::Blob(v), ValueKind::Blob); }
    // NULL, keeping the declared kind.
    void Clear() { value_ = db::Value(); }

    bool IsNull() const { return value_.IsNull(); }
    QString AsString() const { return value_.AsString(); }
    double AsFloat() const { return value_.AsFloat(); }
    int AsInteger() const { return value_.AsInteger(); }
    QDateTime AsDateTime() const { return value_.AsDateTime(); }
    bool AsBoolean() const { return value_.AsBoolean(); }

    // The value as it goes to the engine: converted to the declared kind.
    db::Value BindValue() const;

private:
    void SetTyped(const db::Value& v, ValueKind kind);

    QString name_;
    db::Value value_;
    ParamDirection direction_;
    ValueKind kind_;
};

class TARVO_PLATFORM_API Params {
public:
    // Adds a parameter (a name given as ":X" is stored as "X"). References to
    // parameters stay valid while more are added.
    Param& Add(const QString& name, const Value& value = {}, ParamDirection direction = ParamDirection::In,
               ValueKind kind = ValueKind::Null);
    Param* FindParam(const QString& name);
    const Param* FindParam(const QString& name) const;
    // Throws DatabaseError "Parameter 'X' not found" when absent.
    Param& ParamByName(const QString& name);
    const Param& ParamByName(const QString& name) const;

    int Count() const { return int(items_.size()); }
    bool IsEmpty() const { return items_.empty(); }
    Param& operator[](int i) { return items_.at(std::size_t(i)); }
    const Param& operator[](int i) const { return items_.at(std::size_t(i)); }
    Param& Items(int i) { return (*this)[i]; }
    void Clear() { items_.clear(); }
    QStringList Names() const;
    // Copies the values (and kinds) of same-named parameters of `other`; the
    // parameter list itself is unchanged. Used when a statement's text changes
    // and its parameters are re-read: values already set survive.
    void AssignValues(const Params& other);

    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

    static QString NormalName(const QString& name);

private:
    std::deque<Param> items_;
};

}  // namespace db
