#include "platform/db/oracle/functions/SessionFunctions.h"

#include <sqlite3.h>

#include <QFileInfo>
#include <QSysInfo>
#include <array>
#include <stdexcept>

namespace oracle::SessionFunctions {
namespace {

void Sysdate(FunctionCall& call) {
    const QDateTime now = call.Settings().Now();
    call.ReturnDate(OracleDate{now.date(), now.time().msecsSinceStartOfDay() / 1000});
}

void User(FunctionCall& call) { call.ReturnText(call.Settings().user); }

QString DatabaseName(const FunctionCall& call) {
    if (!call.Settings().databaseName.isEmpty()) return call.Settings().databaseName;
    const char* file = sqlite3_db_filename(call.Handle(), "main");
    return file ? QFileInfo(QString::fromUtf8(file)).completeBaseName() : QString();
}

// The USERENV parameters the system reads. Client and server are the same
// machine here. Another namespace is an application context with nothing set.
void SysContext(FunctionCall& call) {
    if (call.Text(0).toUpper() != u"USERENV") return call.ReturnNull();
    const QString parameter = call.Text(1).trimmed().toUpper();
    if (parameter == u"SESSION_USER" || parameter == u"CURRENT_USER" || parameter == u"CURRENT_SCHEMA")
        return call.ReturnText(call.Settings().user);
    if (parameter == u"DB_NAME" || parameter == u"INSTANCE_NAME") return call.ReturnText(DatabaseName(call));
    if (parameter == u"HOST" || parameter == u"SERVER_HOST" || parameter == u"TERMINAL")
        return call.ReturnText(QSysInfo::machineHostName());
    if (parameter == u"OS_USER") {
        const QString user = qEnvironmentVariable("USER");
        return call.ReturnText(user.isEmpty() ? qEnvironmentVariable("LOGNAME") : user);
    }
    if (parameter == u"NLS_DATE_FORMAT") return call.ReturnText(call.Settings().dateFormat);
    throw std::runtime_error("ORA-02003: invalid USERENV parameter");
}

constexpr std::array kSpecs{
    FunctionDef{"ORA_SYSDATE", 0, 0, false, false, Sysdate},
    FunctionDef{"ORA_USER", 0, 0, false, false, User},
    FunctionDef{"ORA_SYS_CONTEXT", 2, 2, true, false, SysContext},
    // Also under its own name, for a dialect that passes it through as a stored function.
    FunctionDef{"SYS_CONTEXT", 2, 2, true, false, SysContext},
};

}  // namespace

std::span<const FunctionDef> Specs() { return kSpecs; }

}  // namespace oracle::SessionFunctions
