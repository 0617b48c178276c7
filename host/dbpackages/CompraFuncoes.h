#pragma once
// The host's functions of the purchase orders:
// TARVO_MAT.F_CONDICAO_PAGAMENTO(year, order) -> the order's payment condition as
// its installments read: the days of each installment joined by "/" and followed
// by " DIAS" ("30/60/90 DIAS"), an installment of 0 days as "A VISTA", then " - "
// and the payment forms used, in the order of their first installment
// ("A VISTA/30 DIAS - BOLETO, PIX"); NULL for an order without installments.
// TARVO_MAT.NOME_MATERIAL(material, supplier) -> the supplier's own text for the
// material (its MATERIAL_FORNECEDOR description), NULL when it has none.
#include <vector>

#include "platform/db/Value.h"

namespace db {
class Connection;
}

namespace host::dbpackages::CompraFuncoes {

db::Value CondicaoPagamento(db::Connection& connection, const std::vector<db::Value>& args);
db::Value NomeMaterial(db::Connection& connection, const std::vector<db::Value>& args);
void Register(db::Connection& connection);

}  // namespace host::dbpackages::CompraFuncoes
