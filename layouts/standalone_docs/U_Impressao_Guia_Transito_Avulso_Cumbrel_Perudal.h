#pragma once
// The Cumbrel_Perudal transit guide of a stand-alone invoice: one form of 12 item
// lines from line 17; the series "1" prints as "3".
#include "U_Rel_Nota_Avulsa_Certificado_Inspecao.h"

namespace U_Impressao_Guia_Transito_Avulso_Cumbrel_Perudal {

void impressao_guia_transito_cumbrel_perudal(U_Rel_Nota_Avulsa_Certificado_Inspecao::Tela& tela);

}  // namespace U_Impressao_Guia_Transito_Avulso_Cumbrel_Perudal
