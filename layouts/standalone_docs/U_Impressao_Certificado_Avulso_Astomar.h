#pragma once
// The Astomar sanitary certificate of a stand-alone invoice: ten items from line 14 and the brand on the footers of carried-over pages.
#include "U_Rel_Nota_Avulsa_Certificado_Inspecao.h"

namespace U_Impressao_Certificado_Avulso_Astomar {

void impressao_certificado_sanitario_astomar(U_Rel_Nota_Avulsa_Certificado_Inspecao::Tela& tela);

}  // namespace U_Impressao_Certificado_Avulso_Astomar
