#pragma once
// Running the host's programs as a user does, headless, for the end-to-end tests.
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace hosttest {

struct Outcome {
    int exitCode;
    QString err;  // standard error, then standard output
};

inline QProcessEnvironment ChildEnvironment(const QStringList& extra = {}) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    if (!env.contains(QStringLiteral("LSAN_OPTIONS")))
        env.insert(QStringLiteral("LSAN_OPTIONS"), QStringLiteral("suppressions=" TARVO_SOURCE_DIR "/tests/support/lsan.supp"));
    for (const QString& setting : extra) env.insert(setting.section(u'=', 0, 0), setting.section(u'=', 1));
    return env;
}

// `extra` holds NAME=VALUE settings of the child's environment.
inline Outcome Program(const QString& name, const QStringList& arguments, const QByteArray& input = {},
                       const QStringList& extra = {}) {
    QProcess process;
    process.setProcessEnvironment(ChildEnvironment(extra));
    process.start(QStringLiteral(TARVO_BINARY_DIR "/bin/") + name, arguments);
    process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished(600000)) {
        process.kill();
        process.waitForFinished();
        return {-1, QStringLiteral("timed out")};
    }
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardError() + process.readAllStandardOutput())};
}

inline QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace hosttest
