#pragma once
// Functions of the sales schema the export order screens read:
//   TARVO_VEN.NOTAS_PEDIDO (sales order)  the distinct numbers of the outgoing
//       invoices of the order, ascending, joined by ", "; NULL without one (so a
//       container with no invoice still offers its billing release)
//   TARVO_VEN.PESO_BRUTO_PRODUTO (product key, net weight, quantity)  the net weight
//       plus the product's packaging weight (TARA, per unit) times the quantity, to
//       3 decimals; NULL without a weight; a product without tare weighs its net
namespace db {
class Connection;
}

namespace host::dbpackages::VendaFuncoes {

void Register(db::Connection& connection);

}  // namespace host::dbpackages::VendaFuncoes
