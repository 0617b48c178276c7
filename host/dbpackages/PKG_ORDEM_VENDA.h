#pragma once
// TARVO_VEN.PKG_ORDEM_VENDA:
//   COPIAR_ITENS_ORDEM_VENDA (target order)  copies into the target order, with new
//       keys, the order items whose keys the session listed under key 1 of
//       TARVO.CLAUSULA_IN (each once; keys of no item are passed over). An unknown
//       target order is an application error.
//   VALIDA_PRE_PAGTO_FATURAMENTO (order) -> 1 when the export parameters of the
//       order's company ask for the pre-payment check (exactly 1) and the order's
//       payment form asks for an advance (a percentage above 0); 0 otherwise.
namespace db {
class Connection;
}

namespace host::dbpackages::PKG_ORDEM_VENDA {

void Register(db::Connection& connection);

}  // namespace host::dbpackages::PKG_ORDEM_VENDA
