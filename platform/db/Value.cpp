/*
 * Converts a stored database value to the type a caller asks for, leaving the value itself
 * unchanged. Conversions without a direct case lean on one another: integers, booleans and dates
 * fall back on AsFloat, and bytes on AsString. Date-times stay a count of days, and SplitDays is
 * the one step that turns it into a calendar day and time, for text and QDateTime alike. Text that
 * cannot be read as a number or date throws std::runtime_error.
 */
#include "platform/db/Value.h"

#include <cmath>
#include <stdexcept>

#include "platform/text/FormatSettings.h"

namespace db {
namespace {

const QDateTime& Epoch() {
    static const QDateTime epoch(QDate(1899, 12, 30), QTime(0, 0));
    return epoch;
}

// Delphi's FloatToStr: up to 15 significant digits, the regional decimal separator.
QString FloatToStr(double v) {
    // Fifteen digits hide binary noise, so 0.1 + 0.2 reads "0.3"; the upper case is for the
    // exponent, as in "1E+20".
    QString s = QString::number(v, 'g', 15).toUpper();
    return s.replace(u'.', text::FormatSettings::Current().DecimalSeparator);
}

// Reads a number typed with either separator ("1,5" or "1.5").
double TextToFloat(const QString& s) {
    QString t = s.trimmed();
    t.replace(text::FormatSettings::Current().DecimalSeparator, u'.');
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok) throw std::runtime_error(QStringLiteral("'%1' is not a valid floating point value").arg(s).toStdString());
    return v;
}

// Splits days into the calendar day and the milliseconds of its time of day.
void SplitDays(double days, QDate& date, int& msecs) {
    // floor keeps the time of day positive before the epoch too: -0.25 gives day -1 and 0.75 of a
    // day, 29/12/1899 18:00.
    double whole = std::floor(days);
    auto ms = std::llround((days - whole) * 86400000.0);
    // 0.9999999999 of a day rounds to 86400000 ms, which is not a valid time of day.
    if (ms >= 86400000) {  // rounding reached the next midnight
        whole += 1;
        ms -= 86400000;
    }
    date = Epoch().date().addDays(qint64(whole));
    msecs = int(ms);
}

QString DaysToStr(double days) {
    QDate date;
    int msecs = 0;
    SplitDays(days, date, msecs);
    const QString text = date.toString(QStringLiteral("dd/MM/yyyy"));
    // An exact midnight is shown as a date alone.
    if (msecs == 0) return text;
    return text + u' ' + QTime::fromMSecsSinceStartOfDay(msecs).toString(QStringLiteral("hh:mm:ss"));
}

}  // namespace

double Value::DateTimeToDays(const QDateTime& dt) {
    // Day and clock time are counted apart, so time zones and clock changes play no part:
    // 01/01/1900 06:00 gives 2.25.
    const double days = double(Epoch().date().daysTo(dt.date()));
    return days + double(dt.time().msecsSinceStartOfDay()) / 86400000.0;
}

QDateTime Value::DaysToDateTime(double days) {
    QDate date;
    int msecs = 0;
    SplitDays(days, date, msecs);
    return QDateTime(date, QTime::fromMSecsSinceStartOfDay(msecs));
}

Value::Value(const QDateTime& v) {
    if (v.isValid()) data_ = Days{DateTimeToDays(v)};
}

Value::Value(const QDate& v) {
    if (v.isValid()) data_ = Days{double(Epoch().date().daysTo(v))};
}

QString Value::AsString() const {
    switch (Kind()) {
    case ValueKind::Null: return QString();
    case ValueKind::Integer: return QString::number(std::get<std::int64_t>(data_));
    case ValueKind::Float: return FloatToStr(std::get<double>(data_));
    case ValueKind::Text: return std::get<QString>(data_);
    case ValueKind::DateTime: return DaysToStr(std::get<Days>(data_).value);
    // Latin-1 maps each byte to one character, so no byte sequence fails.
    case ValueKind::Blob: return QString::fromLatin1(std::get<QByteArray>(data_));
    }
    return QString();
}

double Value::AsFloat() const {
    switch (Kind()) {
    case ValueKind::Null: return 0.0;
    case ValueKind::Integer: return double(std::get<std::int64_t>(data_));
    case ValueKind::Float: return std::get<double>(data_);
    // Blank text counts as 0 instead of throwing.
    case ValueKind::Text: return std::get<QString>(data_).trimmed().isEmpty() ? 0.0 : TextToFloat(std::get<QString>(data_));
    case ValueKind::DateTime: return std::get<Days>(data_).value;
    case ValueKind::Blob: throw std::runtime_error("Invalid conversion of a blob to a number");
    }
    return 0.0;
}

std::int64_t Value::AsLargeInt() const {
    if (Kind() == ValueKind::Integer) return std::get<std::int64_t>(data_);
    // Whole numbers in text are read directly, as a double is exact only up to 2^53:
    // "9007199254740993" would lose its last digit.
    if (Kind() == ValueKind::Text) {
        bool ok = false;
        const auto v = std::get<QString>(data_).trimmed().toLongLong(&ok);
        if (ok) return v;
    }
    // Rounds halves away from zero: 2.5 gives 3 and -2.5 gives -3.
    return std::llround(AsFloat());
}

int Value::AsInteger() const { return int(AsLargeInt()); }

bool Value::AsBoolean() const {
    switch (Kind()) {
    case ValueKind::Null: return false;
    case ValueKind::Text: {
        // Text outside this list is false and does not throw, so the text "2" is false while the
        // integer 2 is true.
        const QString t = std::get<QString>(data_).trimmed().toUpper();
        return t == u"TRUE" || t == u"T" || t == u"1" || t == u"S" || t == u"Y";
    }
    default: return AsFloat() != 0.0;
    }
}

QDateTime Value::AsDateTime() const {
    switch (Kind()) {
    case ValueKind::Null: return Epoch();
    case ValueKind::DateTime: return DaysToDateTime(std::get<Days>(data_).value);
    case ValueKind::Text: {
        const QString t = std::get<QString>(data_).trimmed();
        // Each format must match the whole text. The day comes first with slashes, so "03/04/2024"
        // is 3 April; blank text matches none and throws.
        for (const auto* fmt : {"dd/MM/yyyy HH:mm:ss", "dd/MM/yyyy", "yyyy-MM-dd HH:mm:ss", "yyyy-MM-dd"}) {
            const QDateTime dt = QDateTime::fromString(t, QString::fromLatin1(fmt));
            if (dt.isValid()) return dt;
        }
        throw std::runtime_error(QStringLiteral("'%1' is not a valid date").arg(t).toStdString());
    }
    // Numbers count as days, so 1.5 is 31/12/1899 12:00; a blob throws in AsFloat.
    default: return DaysToDateTime(AsFloat());
    }
}

QByteArray Value::AsBytes() const {
    // Through AsString, a blob byte above 127 would come back as two UTF-8 bytes.
    if (Kind() == ValueKind::Blob) return std::get<QByteArray>(data_);
    return AsString().toUtf8();
}

}  // namespace db
