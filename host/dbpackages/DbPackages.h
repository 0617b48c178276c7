#pragma once
// The host database's own objects on a connection: the package TARVO.PKG_TARVO,
// TARVO.SET_NLS_PARAMETERS, SYS.SET_ROLE and the function USER, registered in the
// connection's routines. The tables they read (SYS.USER$, SYS.SYSAUTH$,
// TARVO.USUARIO_RESTRICAO) come with the schema. Register before setting the
// connection's dialect: attaching it makes the registered functions callable from
// SQL, and from then on log-in and SET_NLS_PARAMETERS reach its SQL functions.
namespace db {
class Connection;
}

namespace host::dbpackages {

void RegisterAll(db::Connection& connection);

}  // namespace host::dbpackages
