#pragma once
// TARVO_FIN.PKG_MOVIMENTO_CONTRATO_CAMBIO: what an exchange contract and an export
// invoice still have free to link, each leaving out the movement being edited (its
// key as the first argument, or NULL for a new one), in exact cents.
//   RETORNA_SALDO_CONTRATO(movement, contract): the contract's amount less what its
//     other movements link; NULL for a contract that does not exist.
//   RETORNA_SALDO_APLICACAO(invoice, movement): the invoice's value (its containers'
//     products, quantity times price) less every other movement linked to it.
//   RETORNA_SALDO_INVOICE_FINANC(movement, invoice, date): the invoice's value less
//     the other movements linked on or before the date (a movement without link date
//     counts from its creation day).
//   RETORNA_SALDO_INVOICE(movement, invoice, date, operation): as the financial
//     balance; the operation is taken for the signature's sake, every contract counts
//     whatever its operation.
// The invoice balances are NULL for an invoice that does not exist.
namespace db {
class Connection;
}

namespace host::dbpackages::PKG_MOVIMENTO_CONTRATO_CAMBIO {

void Register(db::Connection& connection);

}  // namespace host::dbpackages::PKG_MOVIMENTO_CONTRATO_CAMBIO
