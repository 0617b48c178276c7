#include "platform/sys/Process.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QProcess>
#include <stdexcept>

namespace sys {

int RunAndWait(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start();
    if (!process.waitForStarted())
        throw std::runtime_error(
            QStringLiteral("Cannot start %1: %2").arg(program, process.errorString()).toStdString());
    // Short waits between rounds of painting: the program's end is seen at once,
    // and the windows never stop drawing.
    while (process.state() != QProcess::NotRunning)
        if (!process.waitForFinished(50) && QCoreApplication::instance())
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 50);
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

}  // namespace sys
