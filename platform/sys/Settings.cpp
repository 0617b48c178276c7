#include "platform/sys/Settings.h"

#include <QFileInfo>
#include <QSettings>
#include <QtGlobal>

namespace sys {

QString Settings::ProgramFolder() {
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().section(u'/', 0, -2);
}

QString Settings::FilePath() {
    const QString fromEnv = qEnvironmentVariable("TARVO_INI");
    if (!fromEnv.isEmpty()) return fromEnv;
    return ProgramFolder() + QStringLiteral("/tarvo.ini");
}

QString Settings::EnvironmentName(const QString& key) {
    QString name = key.toUpper();
    name.replace(u'/', u'_');
    name.replace(u' ', u'_');
    return QStringLiteral("TARVO_") + name;
}

QVariant Settings::Value(const QString& key, const QVariant& defaultValue) {
    const QByteArray env = EnvironmentName(key).toLocal8Bit();
    if (qEnvironmentVariableIsSet(env.constData())) return qEnvironmentVariable(env.constData());
    QSettings file(FilePath(), QSettings::IniFormat);
    return file.value(key, defaultValue);
}

QString Settings::Text(const QString& key, const QString& defaultValue) {
    return Value(key, defaultValue).toString();
}

}  // namespace sys
