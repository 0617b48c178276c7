#pragma once
// TARVO.PERMISSAO_EMPRESA(company) -> 1 when the session user may work in the
// company (a row of TARVO.USUARIO_EMPRESA for the user and the company), else 0; a
// session without a user may use none.
namespace db {
class Connection;
}

namespace host::dbpackages::PermissaoEmpresa {

void Register(db::Connection& connection);

}  // namespace host::dbpackages::PermissaoEmpresa
