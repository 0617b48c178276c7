/*
 * Looks up a setting first in an environment variable derived from its key, then in an INI file,
 * then in the caller's default. Origin follows the same order as Value, and the two must stay in
 * step.
 */
#include "platform/sys/Settings.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QSettings>
#include <QtGlobal>

namespace sys {

QString Settings::ProgramFolder() {
    // Resolves the link Linux keeps to the running executable and drops the last path part:
    // /opt/app/prog gives /opt/app. No QCoreApplication is needed.
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().section(u'/', 0, -2);
}

QString Settings::FilePath() {
    const QString fromEnv = qEnvironmentVariable("TARVO_INI");
    // An empty variable counts as unset here, unlike in Value.
    if (!fromEnv.isEmpty()) return fromEnv;
    return ProgramFolder() + QStringLiteral("/tarvo.ini");
}

// The key "Report/Left margin" gives TARVO_REPORT_LEFT_MARGIN. Keys that differ only in case, or
// in slash against blank, share a variable.
QString Settings::EnvironmentName(const QString& key) {
    QString name = key.toUpper();
    name.replace(u'/', u'_');
    name.replace(u' ', u'_');
    return QStringLiteral("TARVO_") + name;
}

QVariant Settings::Value(const QString& key, const QVariant& defaultValue) {
    const QByteArray env = EnvironmentName(key).toLocal8Bit();
    // A variable set to an empty text still wins over the file and the default, and its value
    // comes back as a string.
    if (qEnvironmentVariableIsSet(env.constData())) return qEnvironmentVariable(env.constData());
    QSettings file(FilePath(), QSettings::IniFormat);
    return file.value(key, defaultValue);
}

QString Settings::Origin(const QString& key) {
    const QString variable = EnvironmentName(key);
    if (qEnvironmentVariableIsSet(variable.toLocal8Bit().constData())) return QStringLiteral("the environment variable ") + variable;
    if (QSettings(FilePath(), QSettings::IniFormat).contains(key)) return FilePath();
    return {};
}

QString Settings::FileProblem() {
    const QString path = FilePath();
    const QFileInfo info(path);
    // A missing file is no problem: settings then come from the environment or the defaults.
    if (!info.exists()) return {};
    QFile file(path);
    if (info.isDir() || !file.open(QIODevice::ReadOnly))
        return QStringLiteral("the settings file %1 can't be read: %2")
            .arg(path, info.isDir() ? QStringLiteral("it is a folder") : file.errorString());
    // A settings file is text: a NUL byte or bytes that are no UTF-8 say it is
    // something else (a binary file given by mistake), which would read as no
    // setting at all.
    const QByteArray bytes = file.readAll();
    QStringDecoder utf8(QStringDecoder::Utf8);
    (void)utf8.decode(bytes);
    if (bytes.contains('\0') || utf8.hasError())
        return QStringLiteral("the settings file %1 is not a text file of settings").arg(path);
    if (QSettings(path, QSettings::IniFormat).status() != QSettings::NoError)
        return QStringLiteral("the settings file %1 is not in the format of a settings file").arg(path);
    return {};
}

QString Settings::Text(const QString& key, const QString& defaultValue) {
    return Value(key, defaultValue).toString();
}

}  // namespace sys
