#include "HostRun.h"

#include <QProcess>
#include <QProcessEnvironment>

namespace testsupport {

HostRun RunHost(const QString& databasePath, const QStringList& arguments) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TARVO_DATABASE_PATH"), databasePath);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(TARVO_BINARY_DIR "/bin/tarvo-host"), arguments);
    process.waitForFinished(600000);
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

}  // namespace testsupport
