#include "host/HostDatabase.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <stdexcept>

#include "host/dbpackages/DbPackages.h"
#include "host/dbpackages/Dictionary.h"
#include "host/dbpackages/PasswordHash.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/FileProbe.h"
#include "platform/db/oracle/Catalogue.h"
#include "platform/db/oracle/OracleDialect.h"
#include "platform/sys/Settings.h"

namespace host {

QString HostDatabase::DefaultPath() {
    return sys::Settings::Text(QStringLiteral("Database/Path"), sys::Settings::ProgramFolder() + QStringLiteral("/tarvo.db"));
}

QString HostDatabase::SchemaFolder() {
    return sys::Settings::Text(QStringLiteral("Database/Schema"), QStringLiteral(TARVO_SCHEMA_DIR));
}

namespace {

// The file of another application (or no database at all) is refused before
// anything writes to it: opening it for the session would already switch its
// journal. The host's database holds the hand-over table.
void RefuseForeign(const QString& path) {
    try {
        if (db::FileHasTable(path, QStringLiteral("TARVO.TARVO_SESSION"))) return;
    } catch (const db::DatabaseError& e) {
        throw std::runtime_error(QStringLiteral("the database file %1 can't be read as a database (%2); it was left as it was")
                                     .arg(path, QString::fromUtf8(e.what()))
                                     .toStdString());
    }
    throw std::runtime_error(QStringLiteral("ORA-00942: table or view TARVO.TARVO_SESSION does not exist: the database file %1 "
                                            "is not the host's database; it was left as it was")
                                 .arg(path)
                                 .toStdString());
}

}  // namespace

HostDatabase::HostDatabase(const QString& path) {
    created_ = path == u":memory:" || !QFileInfo::exists(path);
    // An empty file is no database (an interrupted copy, a file made by mistake):
    // said so, instead of a missing table on the first statement.
    if (!created_ && QFileInfo(path).isFile() && QFileInfo(path).size() == 0)
        throw std::runtime_error(QStringLiteral("the database file %1 is empty").arg(path).toStdString());
    if (!created_) RefuseForeign(path);
    connection_.Open(path);
    if (created_) {
        // One transaction: a failed creation leaves no half-made database behind.
        connection_.StartTransaction();
        try {
            oracle::LoadSchemaFolder(connection_.Handle(), SchemaFolder());
            oracle::LoadSchemaFolder(connection_.Handle(), SchemaFolder() + QStringLiteral("/demo"));
            oracle::EnsureSchemaIndexes(connection_.Handle(), SchemaFolder());
            CreateLibraryRole();
            connection_.Commit();
        } catch (...) {
            connection_.Rollback();
            connection_.Close();
            if (path != u":memory:") QFile::remove(path);
            throw;
        }
    } else {
        // A database made before the schema gained an index gets it now, once.
        oracle::EnsureSchemaIndexes(connection_.Handle(), SchemaFolder());
    }
    PrepareSession(connection_);
    // A connection a library opens on its own (the re-login's proof) reaches the
    // same server objects as the host's.
    db::Connection::SetServerSetup(&HostDatabase::PrepareSession);
}

void HostDatabase::PrepareSession(db::Connection& connection) {
    dbpackages::RegisterAll(connection);
    connection.SetDialect(std::make_shared<oracle::OracleDialect>());
    // The name the installation gives its database, as the server would report
    // it; unset, the file's base name stands for it.
    if (oracle::SessionSettings* settings = oracle::SessionSettings::Of(connection.Handle())) {
        settings->databaseName = DatabaseName();
        if (const std::optional<QDateTime> agora = TestClock()) settings->fixedNow = agora;
    }
}

std::optional<QDateTime> HostDatabase::TestClock() {
    const QString texto = sys::Settings::Text(QStringLiteral("Test/Now"));
    if (texto.isEmpty()) return std::nullopt;
    const QDateTime agora = QDateTime::fromString(texto, Qt::ISODate);
    if (!agora.isValid())
        throw std::runtime_error(
            QStringLiteral("the setting Test/Now (%1) is no date and time such as 2026-12-18T10:00:00").arg(texto).toStdString());
    return agora;
}

QString HostDatabase::DatabaseName() { return sys::Settings::Text(QStringLiteral("Database/Name")); }

// The role the libraries enable when they open a connection of their own, with the
// installation's role password, granted to the demo user.
void HostDatabase::CreateLibraryRole() {
    const QString password = sys::Settings::Text(QStringLiteral("Database/RolePassword"));
    dbpackages::Dictionary::CreateRole(connection_, QStringLiteral("TARVO_USER"), password);
    dbpackages::Dictionary::GrantRole(connection_, QStringLiteral("TARVO_USER"), QStringLiteral("DEMO"));
    // The demo user's password is the one the hand-over gives the libraries for a
    // connection of their own; kept only as its digest.
    const QString userPassword = sys::Settings::Text(QStringLiteral("Session/Password"));
    if (userPassword.isEmpty()) return;
    db::Params params;
    params.Add(QStringLiteral("DIGEST"), dbpackages::PasswordHash::Make(userPassword));
    connection_.ExecuteNative(QStringLiteral(R"(UPDATE "SYS.USER$" SET PASSWORD = :DIGEST WHERE NAME = 'DEMO')"), params);
}

HostDatabase::~HostDatabase() { connection_.Close(); }

oracle::SessionSettings& HostDatabase::Settings() { return *oracle::SessionSettings::Of(connection_.Handle()); }

}  // namespace host
