#pragma once
// Database roles enabled in a session (SET ROLE r IDENTIFIED BY p, run as the
// routine procedure SYS.SET_ROLE). A role is enabled only when it is granted to
// the session user and, if it has a password, the password matches its digest.
// The enabled role is the session value ROLE.
#include <QString>

namespace db {
class Connection;
}

namespace host::dbpackages::Roles {

void SetRole(db::Connection& connection, const QString& role, const QString& password);
QString EnabledRole(db::Connection& connection);
void Register(db::Connection& connection);

}  // namespace host::dbpackages::Roles
