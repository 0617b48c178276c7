#pragma once
// Routines of the client registry:
//   TARVO_FIN.PKG_CLIENTE.SIF_BLOQUEADO (client product line)  the inspection
//       numbers (SIF) the client refuses on that line (TARVO_VEN.RESTRICAO_SIF_CLIENTE),
//       each once in the order they were entered, joined by ", "; NULL without one
//   TARVO_FIN.PKG_CLIENTE.LIMITE_CREDITO (client)  the client's credit limit
//       (LIMITE_CREDITO, 0 when it has none or there is no such client)
//   TARVO_FIN.PKG_CLIENTE.VALOR_DEBITO (client)  what the client still owes: the
//       receivables not settled (TARVO_FIN.TITULO_RECEBER without DATA_BAIXA), each
//       VALOR less its ABATIMENTO; 0 without one
//   TARVO_FIN.PKG_CLIENTE.PEDIDOS_PENDENTES (client, order, company)  the amount of
//       the client's open sale orders (TARVO_VEN.PEDIDO with SITUACAO 'A' or none):
//       each item's QUANTIDADE x VALOR_UNITARIO to the cent; an order other than 0
//       is left out, a company other than 0 limits it to that company's orders
//   TARVO_FIN.PKG_TIPO_CLIENTE.ATUALIZAR_TABELA_PRECO_CLIENTE (client type, client)
//       replaces the client's price tables (TARVO_FIN.CLIENTE_TABELA_PRECO) by those
//       of the type (TARVO_FIN.TIPO_CLIENTE_TABELA_PRECO), new keys from
//       TARVO_FIN.SQ_CLIENTE_TABELA_PRECO, at most one of them the default (the first
//       the type marks); a type without tables leaves the client's as they are. An
//       unknown client is an application error.
namespace db {
class Connection;
}

namespace host::dbpackages::ClienteFuncoes {

void Register(db::Connection& connection);

}  // namespace host::dbpackages::ClienteFuncoes
