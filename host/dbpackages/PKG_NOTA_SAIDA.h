#pragma once
// TARVO_VEN.PKG_NOTA_SAIDA.DATA_FATURAMENTO (company) -> the date the company bills
// with (TARVO_VEN.PARAMETROS.DATA_FATURAMENTO). A company without one raises
// "ORA-01403: no data found", as the function's SELECT INTO does.
namespace db {
class Connection;
}

namespace host::dbpackages::PKG_NOTA_SAIDA {

void Register(db::Connection& connection);

}  // namespace host::dbpackages::PKG_NOTA_SAIDA
