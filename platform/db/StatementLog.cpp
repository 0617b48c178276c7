/*
 * Writes each distinct statement record to its own file, named by the SHA-1 of the content. Record
 * drops repeats in two places: the set in LogState stops one this process has handled, and
 * WriteOnce gives up when the file already exists. The folder is read from the settings once, on
 * first use, and an empty one turns the log off.
 */
#include "platform/db/StatementLog.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <fcntl.h>
#include <mutex>
#include <unistd.h>

#include "platform/sys/Settings.h"

namespace db {
namespace {

struct LogState {
    QString folder;
    std::mutex mutex;
    QSet<QByteArray> written;  // hashes this process has handled already
};

LogState& State() {
    // Never deleted, so the state stays usable while static objects are destroyed at exit.
    static LogState* state = [] {
        auto* s = new LogState;
        s->folder = sys::Settings::Text(QStringLiteral("Database/StatementLog"));
        if (!s->folder.isEmpty()) QDir().mkpath(s->folder);
        return s;
    }();
    return *state;
}

// Creates the file only when no process made it first; a statement is written whole
// or, when another process wins the name, not at all.
void WriteOnce(const QString& path, const QByteArray& content) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) return;
    qsizetype done = 0;
    while (done < content.size()) {
        // A write may take fewer bytes than asked, so the loop goes on from what is done.
        const ssize_t n = ::write(fd, content.constData() + done, size_t(content.size() - done));
        if (n <= 0) break;
        done += n;
    }
    ::close(fd);
}

}  // namespace

bool StatementLog::Enabled() {
    static const bool enabled = !State().folder.isEmpty();
    return enabled;
}

QString StatementLog::Folder() { return Enabled() ? State().folder : QString(); }

void StatementLog::Record(const QString& oracle, const QStringList& engine) {
    if (!Enabled()) return;
    QJsonObject record;
    if (!oracle.isEmpty()) record.insert(QStringLiteral("oracle"), oracle);
    record.insert(QStringLiteral("sqlite"), QJsonArray::fromStringList(engine));
    const QByteArray content = QJsonDocument(record).toJson(QJsonDocument::Compact) + '\n';
    // The hash covers both texts, so one engine statement with two different source texts makes
    // two files.
    const QByteArray hash = QCryptographicHash::hash(content, QCryptographicHash::Sha1).toHex();
    LogState& state = State();
    {
        const std::lock_guard<std::mutex> lock(state.mutex);
        if (state.written.contains(hash)) return;
        // Claimed under the lock, so the file can be written after it is released.
        state.written.insert(hash);
    }
    WriteOnce(state.folder + QLatin1Char('/') + QString::fromLatin1(hash) + QStringLiteral(".json"), content);
}

}  // namespace db
