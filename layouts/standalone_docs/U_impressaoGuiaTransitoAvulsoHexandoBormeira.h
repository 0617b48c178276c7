#pragma once
// The Hexando-Bormeira transit guide of a stand-alone invoice on its small form,
// with a data block of its own.
#include "U_Rel_Nota_Avulsa_Certificado_Inspecao.h"

namespace U_impressaoGuiaTransitoAvulsoHexandoBormeira {

void impressao_guia_transito_hexando_bormeira(U_Rel_Nota_Avulsa_Certificado_Inspecao::Tela& tela);

// The page's data block from the screen: the totals and consignee the run stored
// last, the current report row, today's date; every column 5 to the left.
void ImprimeBlocoGuiaHexandoBormeira(U_Rel_Nota_Avulsa_Certificado_Inspecao::Tela& tela);

}  // namespace U_impressaoGuiaTransitoAvulsoHexandoBormeira
