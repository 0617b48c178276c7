#pragma once
// The Cumbrel transit guide of a stand-alone invoice: edible products on 18 lines
// from line 17, the others on 17, each with its own footer; the series "1" prints
// as "3".
#include "U_Rel_Nota_Avulsa_Certificado_Inspecao.h"

namespace U_Impressao_Guia_Transito_Avulso_Cumbrel {

void impressao_guia_transito_cumbrel(U_Rel_Nota_Avulsa_Certificado_Inspecao::Tela& tela);

}  // namespace U_Impressao_Guia_Transito_Avulso_Cumbrel
