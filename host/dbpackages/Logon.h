#pragma once
// The session user. A session becomes a user's either by log-in with the user's
// password, proved against the salted digest of SYS.USER$, or because the host
// says so for the session it opened itself. The user is kept as the connection's
// session values USER and USER_ID and as the user the SQL function USER returns.
#include <QString>

namespace db {
class Connection;
}

namespace host::dbpackages::Logon {

// Raises "ORA-01017: invalid username/password; logon denied" for an unknown user,
// a role, or a wrong password; the session is then left as it was.
void Login(db::Connection& connection, const QString& user, const QString& password);
void SetSessionUser(db::Connection& connection, const QString& user);
QString SessionUser(db::Connection& connection);
// The routine function USER (for a dialect that calls it by that name) and the
// routine procedure SYS.LOGON(user, password), through which code below the host
// (a library's own connection, the re-login dialog) logs a session in.
void Register(db::Connection& connection);

}  // namespace host::dbpackages::Logon
