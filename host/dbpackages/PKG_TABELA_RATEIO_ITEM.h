#pragma once
// The host database's package TARVO_GER.PKG_TABELA_RATEIO_ITEM:
//   INCLUIR_DISTRIBUICAO_COMPRA (sharing table, purchase item)  adds one
//       distribution line of the item (TARVO_MAT.ITEM_COMPRA_CUSTO) per line of
//       the table, with its cost object and commitment and the table line's
//       percentage of the item's stored total, in cents; the last line takes what
//       the roundings leave, so the lines add up to the total. A table without
//       lines or an unknown item is an application error. Commits nothing.
namespace db {
class Connection;
}

namespace host::dbpackages::PKG_TABELA_RATEIO_ITEM {

void Register(db::Connection& connection);

}  // namespace host::dbpackages::PKG_TABELA_RATEIO_ITEM
