#pragma once
// The host database's production-planning function TARVO_PCP.NUMERO_CONTRATO
// (sequencial_nota_saida): the contract number of the export sale an invoice's
// order was loaded for, through the order's containers and their commercial
// invoice; NULL for an invoice without such a load (every domestic sale).
namespace db {
class Connection;
}

namespace host::dbpackages::TARVO_PCP {

void Register(db::Connection& connection);

}  // namespace host::dbpackages::TARVO_PCP
