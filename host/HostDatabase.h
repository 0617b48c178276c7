#pragma once
// The host's database session: one SQLite file holding every schema, with the
// Oracle SQL functions, the host's database packages and the Oracle dialect on
// its connection. A file that does not exist yet is created with the schema DDL
// and the demo data.
#include <QDateTime>
#include <QString>
#include <memory>
#include <optional>

#include "platform/db/Connection.h"
#include "platform/db/oracle/functions/SessionSettings.h"

namespace host {

class HostDatabase {
public:
    // Opens `path` (":memory:" for a database of its own), creating the schema
    // and the demo data when the file is new; an empty file is refused.
    explicit HostDatabase(const QString& path);
    ~HostDatabase();
    HostDatabase(const HostDatabase&) = delete;
    HostDatabase& operator=(const HostDatabase&) = delete;

    db::Connection& Connection() { return connection_; }
    // What the connection's SQL functions read (NLS settings, clock).
    oracle::SessionSettings& Settings();
    // Whether this run created the database.
    bool Created() const { return created_; }

    // Setting Database/Path; by default tarvo.db beside the host program.
    static QString DefaultPath();
    // Setting Database/Schema: the folder of the DDL (its demo/ folder holds the
    // demo data); by default the schema folder of the source tree.
    static QString SchemaFolder();
    // What every session on the host's database offers: the host's packages and
    // log-in, then the Oracle dialect. Set as the process's server set-up, so
    // connections that libraries open get it too. Each session reports the
    // installation's database name as SYS_CONTEXT('USERENV', 'DB_NAME').
    static void PrepareSession(db::Connection& connection);
    // Setting Database/Name; empty: the file's base name stands for it.
    static QString DatabaseName();
    // Setting Test/Now (environment TARVO_TEST_NOW), for tests only: an ISO 8601
    // date and time every session answers as the server's clock (SYSDATE, and so
    // DataHoraServidor); unset: the real clock. A value that is no date and time
    // is refused.
    static std::optional<QDateTime> TestClock();

private:
    void CreateLibraryRole();
    db::Connection connection_;
    bool created_ = false;
};

}  // namespace host
