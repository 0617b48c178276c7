/*
 * Gathers the session's parameters from the settings, stores them as rows of TARVO.TARVO_SESSION,
 * and sets up the host's own session from the same values. Lines() fixes the names and order of
 * the rows, and WriteRows splits each line back into name and value. The *BDE* prefix alone marks
 * a hand-over row: the delete, the insert and the count all rely on it. OpenHostSession writes no
 * such rows.
 */
#include "host/HandOver.h"

#include <stdexcept>

#include "host/HostDatabase.h"
#include "host/dbpackages/Logon.h"
#include "platform/db/Connection.h"
#include "platform/db/NativeStatement.h"
#include "platform/sys/Settings.h"

namespace host {

HandOver HandOver::FromSettings() {
    // The values follow the declaration order of the fields; all are QString, so a swapped pair
    // would still compile.
    return {sys::Settings::Text(QStringLiteral("Session/Language"), QStringLiteral("1")),
            sys::Settings::Text(QStringLiteral("Session/Company"), QStringLiteral("1")),
            sys::Settings::Text(QStringLiteral("Session/User"), QStringLiteral("DEMO")), HostDatabase::DefaultPath(),
            sys::Settings::Text(QStringLiteral("Session/Password"))};
}

QStringList HandOver::Lines() const {
    return {QStringLiteral("LANGUAGE=") + language, QStringLiteral("DEFAULT COMPANY=") + defaultCompany,
            QStringLiteral("USER NAME=") + user, QStringLiteral("SERVER NAME=") + serverName,
            QStringLiteral("PASSWORD=") + password};
}

namespace {

void WriteRows(db::Connection& connection, const HandOver& handOver) {
    // In LIKE only the % is a wildcard, the asterisks are literal; rows without the prefix stay.
    connection.ExecuteNative(QStringLiteral(R"(DELETE FROM "TARVO.TARVO_SESSION" WHERE NAME LIKE '*BDE*%')"));
    int order = 0;
    for (const QString& line : handOver.Lines()) {
        // Splits at the first equals sign, so a value may contain more: PASSWORD=a=b gives
        // *BDE*PASSWORD with a=b.
        const qsizetype equals = line.indexOf(u'=');
        db::Params params;
        params.Add(QStringLiteral("NAME"), QStringLiteral("*BDE*") + line.left(equals));
        params.Add(QStringLiteral("C_VALUE"), line.mid(equals + 1));
        params.Add(QStringLiteral("N_VALUE"), ++order);
        connection.ExecuteNative(
            QStringLiteral(R"(INSERT INTO "TARVO.TARVO_SESSION" (NAME, C_VALUE, N_VALUE) VALUES (:NAME, :C_VALUE, :N_VALUE))"), params);
    }
}

}  // namespace

// The rows are written in one transaction (one flush to disk, and a library
// never finds half a hand-over), or in the caller's when one is open.
void WriteHandOver(db::Connection& connection, const HandOver& handOver) {
    const bool own = !connection.InTransaction();
    if (own) connection.StartTransaction();
    try {
        WriteRows(connection, handOver);
        if (own) connection.Commit();
    } catch (...) {
        // Inside a caller's transaction the rollback is left to the caller, who learns of the
        // failure from the rethrown exception.
        if (own) connection.Rollback();
        throw;
    }
}

int PendingHandOverRows(db::Connection& connection) {
    db::NativeStatement st(connection, QStringLiteral(R"(SELECT COUNT(*) FROM "TARVO.TARVO_SESSION" WHERE NAME LIKE '*BDE*%')"));
    return st.Step() ? st.ColumnValue(0).AsInteger() : 0;
}

namespace {

// A session of a company the database does not have would show every screen
// empty and print nothing, without a word on why.
void RequireCompany(db::Connection& connection, const HandOver& handOver, const db::Params& params) {
    db::NativeStatement company(connection, QStringLiteral(R"(SELECT 1 FROM "TARVO_FIS.EMPRESA" WHERE CODIGO_EMPRESA = :EMPRESA)"));
    company.Bind(params);
    if (company.Step()) return;
    throw std::runtime_error(QStringLiteral("the company %1 of the setting Session/Company does not exist in the database %2")
                                 .arg(handOver.defaultCompany, connection.Path())
                                 .toStdString());
}

}  // namespace

void OpenHostSession(db::Connection& connection, const HandOver& handOver, bool requireCompany) {
    dbpackages::Logon::SetSessionUser(connection, handOver.user);
    db::Params params;
    // Text that is no number converts to 0, so the check then looks for company 0.
    params.Add(QStringLiteral("EMPRESA"), handOver.defaultCompany.toDouble());
    // Checked before SET_EMPRESA, so a refused company never becomes current; the session user is
    // already set by then.
    if (requireCompany) RequireCompany(connection, handOver, params);
    connection.Execute(QStringLiteral("BEGIN TARVO.PKG_TARVO.SET_EMPRESA(:EMPRESA); END;"), params);
}

}  // namespace host
