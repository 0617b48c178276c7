#pragma once
// TARVO_VEN.PKG_INVOICE.RATEIO_DESPESAS_INVOICE (invoice, account, incoming invoice)
// -> the invoice's share of what the incoming invoice costs on that account. The
// cost is spread over every export invoice the incoming invoice is linked to
// (TARVO_MAT.NOTA_ENTRADA_INVOICE) by the net weight shipped in their containers,
// in cents that add up to the cost (the cents cut off go to the heaviest invoice;
// with no weight at all the invoices share equally). NULL when the incoming invoice
// has no cost on that account or is not linked to the invoice.
namespace db {
class Connection;
}

namespace host::dbpackages::PKG_INVOICE {

void Register(db::Connection& connection);

}  // namespace host::dbpackages::PKG_INVOICE
