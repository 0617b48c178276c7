#pragma once
// A database value: null, integer, float, text, date-time or blob, with the
// conversions the system's code expects of a field (AsString, AsFloat, ...).
// Date-times travel to and from the database as REAL days since 1899-12-30 with the
// time of day as the fraction, so date arithmetic (date + 1, d1 - d2) holds.
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <cstdint>
#include <variant>

#include "platform/sys/Abort.h"

namespace db {

enum class ValueKind { Null, Integer, Float, Text, DateTime, Blob };

class TARVO_PLATFORM_API Value {
public:
    Value() = default;
    Value(std::nullptr_t) {}
    Value(int v) : data_(std::int64_t(v)) {}
    Value(std::int64_t v) : data_(v) {}
    Value(double v) : data_(v) {}
    Value(const QString& v) : data_(v) {}
    Value(const char16_t* v) : data_(QString::fromUtf16(v)) {}
    // An invalid date-time is NULL.
    Value(const QDateTime& v);
    Value(const QDate& v);
    Value(const QByteArray& v) : data_(v) {}
    static Value Blob(const QByteArray& bytes) { return Value(bytes); }
    // A date-time given in its storage form (days since 1899-12-30).
    static Value FromDays(double days) {
        Value v;
        v.data_ = Days{days};
        return v;
    }

    ValueKind Kind() const { return ValueKind(data_.index()); }
    bool IsNull() const { return data_.index() == 0; }

    // Delphi-style conversions. A null converts to "", 0, 0.0, false or the null
    // date-time (30/12/1899). A text that is not a number raises an error naming it.
    QString AsString() const;
    double AsFloat() const;
    std::int64_t AsLargeInt() const;
    int AsInteger() const;
    bool AsBoolean() const;
    QDateTime AsDateTime() const;
    QByteArray AsBytes() const;

    // Date-time <-> days since 1899-12-30 (the storage form of DATE columns).
    static double DateTimeToDays(const QDateTime& dt);
    static QDateTime DaysToDateTime(double days);

    friend bool operator==(const Value& a, const Value& b) { return a.data_ == b.data_; }

private:
    // Date-times are held in their storage form; a QDateTime is made only when
    // asked for, as converting costs far more than the rest of reading a row.
    struct Days {
        double value;
        bool operator==(const Days&) const = default;
    };
    std::variant<std::monostate, std::int64_t, double, QString, Days, QByteArray> data_;
};

}  // namespace db
