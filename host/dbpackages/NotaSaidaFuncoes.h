#pragma once
// Host database functions of an outgoing invoice, each taking the invoice key
// (SEQUENCIAL_NOTA_SAIDA) and giving NULL for an unknown invoice:
//   TARVO_VEN.CODIGO_NATUREZA,
//   TARVO_VEN.DESCRICAO_NATUREZA     the invoice's operation code and its description;
//   TARVO_FIS.BASE_ICMS, VALOR_ICMS, VALOR_IPI, BASE_ICMS_SUBSTITUICAO,
//   VALOR_ICMS_SUBSTITUICAO          the invoice's tax totals as stored with it.
namespace db {
class Connection;
}

namespace host::dbpackages::NotaSaidaFuncoes {

void Register(db::Connection& connection);

}  // namespace host::dbpackages::NotaSaidaFuncoes
