#include "platform/db/oracle/functions/SessionSettings.h"

#include <sqlite3.h>

#include <QHash>
#include <QRegularExpression>
#include <stdexcept>
#include <mutex>

namespace oracle {
namespace {

// One binding of settings to an engine connection. The engine destroys the
// marker function's user data when the connection closes or the marker is
// registered again; only the binding still current leaves the table then.
struct Binding {
    sqlite3* handle;
    SessionSettings* settings;
};

std::mutex& TableMutex() {
    static std::mutex m;
    return m;
}

QHash<sqlite3*, Binding*>& Table() {
    static QHash<sqlite3*, Binding*> table;
    return table;
}

void Unbind(void* data) {
    auto* binding = static_cast<Binding*>(data);
    {
        std::lock_guard lock(TableMutex());
        auto it = Table().find(binding->handle);
        if (it != Table().end() && it.value() == binding) Table().erase(it);
    }
    delete binding;
}

void Marker(sqlite3_context* ctx, int, sqlite3_value**) { sqlite3_result_null(ctx); }

}  // namespace

QChar SessionSettings::DecimalChar() const {
    return numericCharacters.isEmpty() ? QChar(u'.') : numericCharacters.at(0);
}

QChar SessionSettings::GroupChar() const {
    return numericCharacters.size() < 2 ? QChar(u',') : numericCharacters.at(1);
}

QDateTime SessionSettings::Now() const {
    QDateTime now = fixedNow ? *fixedNow : QDateTime::currentDateTime();
    // DATE values carry whole seconds.
    now.setTime(QTime(now.time().hour(), now.time().minute(), now.time().second()));
    return now;
}

SessionSettings SessionSettings::WithNlsParameters(const QString& parameters) const {
    SessionSettings out = *this;
    static const QRegularExpression item(QStringLiteral(R"(\s*(\w+)\s*=\s*('[^']*'|"[^"]*"|[^\s']+))"));
    int at = 0;
    while (at < parameters.size()) {
        const auto m = item.match(parameters, at, QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption);
        if (!m.hasMatch()) {
            if (parameters.mid(at).trimmed().isEmpty()) break;
            throw std::runtime_error("ORA-12702: invalid NLS parameter string used in SQL function");
        }
        QString value = m.captured(2);
        if (value.startsWith(u'\'') || value.startsWith(u'"')) value = value.mid(1, value.size() - 2);
        const QString name = m.captured(1).toUpper();
        if (name == u"NLS_NUMERIC_CHARACTERS" && value.size() == 2) out.numericCharacters = value;
        else if (name == u"NLS_DATE_LANGUAGE") out.language = value;
        else if (name == u"NLS_DATE_FORMAT") out.dateFormat = value;
        else throw std::runtime_error("ORA-12702: invalid NLS parameter string used in SQL function");
        at = int(m.capturedEnd());
    }
    return out;
}

SessionSettings* SessionSettings::Of(sqlite3* handle) {
    std::lock_guard lock(TableMutex());
    const auto it = Table().constFind(handle);
    return it == Table().constEnd() ? nullptr : it.value()->settings;
}

void SessionSettings::Bind(sqlite3* handle, SessionSettings* settings) {
    auto* binding = new Binding{handle, settings};
    {
        std::lock_guard lock(TableMutex());
        Table().insert(handle, binding);
    }
    // Replacing an earlier marker runs its destructor, which leaves this binding alone.
    sqlite3_create_function_v2(handle, "ORA__SESSION", 0, SQLITE_UTF8, binding, Marker, nullptr, nullptr, Unbind);
}

}  // namespace oracle
