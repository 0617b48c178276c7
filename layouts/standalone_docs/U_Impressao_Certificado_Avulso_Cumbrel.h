#pragma once
// The Cumbrel sanitary certificate of a stand-alone invoice: edible products on
// 18 lines from line 16, the others on 14 from line 19, each on its own form.
#include "U_Rel_Nota_Avulsa_Certificado_Inspecao.h"

namespace U_Impressao_Certificado_Avulso_Cumbrel {

void impressao_certificado_sanitario_cumbrel(U_Rel_Nota_Avulsa_Certificado_Inspecao::Tela& tela);

}  // namespace U_Impressao_Certificado_Avulso_Cumbrel
