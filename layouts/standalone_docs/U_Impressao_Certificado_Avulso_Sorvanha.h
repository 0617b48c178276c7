#pragma once
// The Sorvanha sanitary certificate of a stand-alone invoice: edible products on
// 16 lines of a form of its own, the others on 14 lines of Cumbrel's other form.
#include "U_Rel_Nota_Avulsa_Certificado_Inspecao.h"

namespace U_Impressao_Certificado_Avulso_Sorvanha {

void impressao_certificado_sanitario_sorvanha(U_Rel_Nota_Avulsa_Certificado_Inspecao::Tela& tela);

}  // namespace U_Impressao_Certificado_Avulso_Sorvanha
