#pragma once
// The host database's fiscal functions of an entry invoice, each taking its
// SEQUENCIAL_NOTA_ENTRADA:
//   TARVO_MAT.F_NATUREZA_OPERACAO   the nature of operation printed on it
//   TARVO_MAT.NATUREZA_DEVOLUCAO    the key of its nature in TARVO_MAT.NATUREZA_OPERACAO
//   TARVO_MAT.F_ALIQUOTA_ICMS       the highest ICMS rate of its own ICMS taxation
//   TARVO_MAT.F_BASE_ICMS           the ICMS base of its own ICMS taxation
//   TARVO_MAT.F_VALOR_ICMS          the ICMS credited by its own ICMS taxation
//   TARVO_MAT.F_VALOR_IPI           the IPI credited
//   TARVO_FIS.BASE_ICMS_SUBSTITUICAO_ENTR, TARVO_FIS.VALOR_ICMS_SUBSTITUICAO_ENTR
//                                   base and value of its ICMS by substitution
// from TARVO_MAT.NOTA_ENTRADA and TARVO_MAT.TRIBUTACAO_ENTRADA. Amounts of an
// invoice without such taxation are 0; an unknown invoice gives NULL natures.
namespace db {
class Connection;
}

namespace host::dbpackages::FiscalEntrada {

void Register(db::Connection& connection);

}  // namespace host::dbpackages::FiscalEntrada
