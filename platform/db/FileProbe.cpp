#include "platform/db/FileProbe.h"

#include <sqlite3.h>

#include <memory>

#include "platform/db/Connection.h"
#include "platform/db/DatabaseError.h"

namespace db {

namespace {

[[noreturn]] void Fail(const QString& path, sqlite3* handle, int rc) {
    const QString message = handle ? QString::fromUtf8(sqlite3_errmsg(handle)) : QString::fromUtf8(sqlite3_errstr(rc));
    throw DatabaseError(QStringLiteral("Cannot read database '%1': %2").arg(path, message), rc);
}

}  // namespace

bool FileHasTable(const QString& path, const QString& name) {
    sqlite3* opened = nullptr;
    const int rc = sqlite3_open_v2(path.toUtf8().constData(), &opened, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> handle(opened, sqlite3_close_v2);
    if (rc != SQLITE_OK) Fail(path, opened, rc);
    // Another workstation may be writing the file at this moment: wait for its lock
    // as a connection of the session would.
    sqlite3_busy_timeout(opened, Connection::DefaultBusyTimeoutMs);
    sqlite3_stmt* prepared = nullptr;
    const int prepare = sqlite3_prepare_v2(opened, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?1", -1,
                                           &prepared, nullptr);
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(prepared, sqlite3_finalize);
    if (prepare != SQLITE_OK) Fail(path, opened, prepare);
    const QByteArray table = name.toUtf8();
    sqlite3_bind_text(prepared, 1, table.constData(), int(table.size()), SQLITE_TRANSIENT);
    const int step = sqlite3_step(prepared);
    if (step != SQLITE_ROW && step != SQLITE_DONE) Fail(path, opened, step);
    return step == SQLITE_ROW;
}

}  // namespace db
