#pragma once
// TARVO_VEN.PKG_CONTAINER: the procedures behind a container's release, its sea
// freight and its copies. Errors a user can act on are application errors
// (ORA-200xx) with the reason; nothing is written then.
//   LIBERAR_EXPEDICAO_FATURAMENTO (invoice, container, kind: 1 shipping, 0 billing)
//       creates the container's sales order (TARVO_VEN.PEDIDO, open, in the invoice's
//       billing company or else the order's, for the order's client, numbered after
//       the company's last) with one item per product of the container (its shipped
//       weight or units, falling back to the ordered quantity, at the sale value),
//       links each product to its item and stores the order, the release time and
//       the user on the container. A container already released, without products,
//       or not of that invoice is refused.
//   DESFAZER_LIBERAR_EXPED_FAT (container)  removes that sales order and its items
//       and clears the container's release, refused once shipping started (a batch
//       is linked to an item) or once an invoice was issued for it; a container
//       that is not released is left as it is.
//   RATEIO_VALOR_FRETE_MARITIMO (company, container, container item or 0)  spreads
//       the container's sea freight (FRETE_COMPANHIA) over all its products by
//       shipped net weight into VALOR_FRETE_MARITIMO, in cents that add up to the
//       freight exactly: each part is cut to the cent and the cents left over go to
//       the heaviest product. Every product's part depends on every weight, so all
//       are rewritten even when one item is named (it must be of the container).
//   COPIAR (container, target invoice, count)  makes `count` new containers in the
//       target invoice, each with copies of the products, new keys from the
//       sequences; a copy is not released (no sales order, release time, user,
//       payables or situation) and its products are linked to no order item.
namespace db {
class Connection;
}

namespace host::dbpackages::PKG_CONTAINER {

void Register(db::Connection& connection);

}  // namespace host::dbpackages::PKG_CONTAINER
