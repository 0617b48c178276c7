#pragma once
// Amounts of the financial schema, exact to the cent:
//   TARVO_FIN.PKG_TITULO_PAGAR.VALOR_PAGO (payable)  the sum of its payments
//       (TARVO_FIN.TITULO_PAGAR_BAIXA), 0 before the first; NULL for no payable
//   TARVO_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO (payable)  its value less what was paid
//       (negative when overpaid); NULL for no payable
//   TARVO_FIN.PKG_RECEBIMENTO_FATURA.VALOR_RECEBIMENTO_MOEDA (receipt)  the amount
//       received times the exchange rate of the receipt, rounded to the cent: the
//       national-currency value; NULL for no receipt or a receipt without a rate
namespace db {
class Connection;
}

namespace host::dbpackages::FinanceiroFuncoes {

void Register(db::Connection& connection);

}  // namespace host::dbpackages::FinanceiroFuncoes
