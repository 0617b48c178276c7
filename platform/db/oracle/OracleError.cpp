#include "platform/db/oracle/OracleError.h"

namespace oracle {

OracleError::OracleError(int code, const QString& message)
    : std::runtime_error(Format(code, message).toStdString()), code_(code) {}

QString OracleError::Format(int code, const QString& message) {
    // Application errors (RAISE_APPLICATION_ERROR) carry negative numbers; the
    // text shows the magnitude as Oracle does ("ORA-20001: ...").
    return QStringLiteral("ORA-%1: %2").arg(qAbs(code), 5, 10, QLatin1Char('0')).arg(message);
}

QString InvalidIdentifierMessage(const QStringList& parts) {
    QStringList quoted;
    for (const QString& p : parts) quoted << QLatin1Char('"') + p + QLatin1Char('"');
    return QStringLiteral("%1: invalid identifier").arg(quoted.join(QLatin1Char('.')));
}

}  // namespace oracle
