#pragma once
// TARVO_VEN.PKG_DEVOLUCAO_CLIENTE_ITEM.NUMERO_LOTE(id_devolucao_cliente_item):
// the production batches a returned item came back from, their NUMERO_LOTE in
// TARVO_VEN.DEVOLUCAO_CLIENTE_ITEM_LOTE in batch order, each once, separated by
// ", "; NULL when the item has no batch (so a layout can leave the label out).
namespace db {
class Connection;
}

namespace host::dbpackages::PKG_DEVOLUCAO_CLIENTE_ITEM {

void Register(db::Connection& connection);

}  // namespace host::dbpackages::PKG_DEVOLUCAO_CLIENTE_ITEM
