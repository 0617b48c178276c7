#pragma once
// The host database's package TARVO.PKG_TARVO: the session's current company
// (SET_EMPRESA / GET_EMPRESA, kept as the session value EMPRESA, NULL until set)
// and the session user's restrictions on screens (get_NO_INSERT, get_NO_UPDATE,
// get_NO_DELETE: 1 bars the action), read from TARVO.USUARIO_RESTRICAO. A user
// without a row there has no restriction: the functions give NULL, which the
// system's rights query reads as 0.
namespace db {
class Connection;
}

namespace host::dbpackages::PKG_TARVO {

void Register(db::Connection& connection);

}  // namespace host::dbpackages::PKG_TARVO
