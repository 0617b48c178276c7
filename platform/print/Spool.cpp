#include "platform/print/Spool.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

#include <unistd.h>

#include "platform/print/PrintError.h"
#include "platform/sys/Settings.h"

namespace print {

namespace {

QString& DefaultFolder() {
    static QString folder;
    return folder;
}

[[noreturn]] void Fail(const QString& path, const QString& reason) {
    throw PrintError(QStringLiteral("Não foi possível guardar o documento em \"%1\": %2").arg(path, reason));
}

}  // namespace

QString SpoolFolder() {
    const QString fallback =
        DefaultFolder().isEmpty() ? QDir(sys::Settings::ProgramFolder()).filePath(QStringLiteral("spool")) : DefaultFolder();
    const QString folder = sys::Settings::Text(QStringLiteral("Print/SpoolFolder"), fallback);
    return folder.trimmed().isEmpty() ? fallback : folder;
}

void SetDefaultSpoolFolder(const QString& folder) { DefaultFolder() = folder; }

QString KeepUndelivered(const QByteArray& bytes) {
    const QString folder = SpoolFolder();
    if (!QDir().mkpath(folder)) Fail(folder, QStringLiteral("a pasta não pôde ser criada"));
    // Time and process make the name readable and unique between workstations
    // sharing the folder; the counter settles the rest.
    const QString stem = QStringLiteral("nao-entregue-%1-%2")
                             .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss")))
                             .arg(::getpid());
    for (int n = 1;; ++n) {
        const QString path = QDir(folder).filePath(QStringLiteral("%1-%2.prn").arg(stem).arg(n));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            if (QFile::exists(path) && n < 10000) continue;
            Fail(path, file.errorString());
        }
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        if (file.write(bytes) != bytes.size() || !file.flush()) {
            const QString reason = file.errorString();
            file.remove();
            Fail(path, reason);
        }
        return path;
    }
}

}  // namespace print
