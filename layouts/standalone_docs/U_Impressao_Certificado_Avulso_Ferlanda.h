#pragma once
// The Ferlanda sanitary certificate of a stand-alone invoice, on its own page of 44 lines of 94 columns at 10 cpi.
#include "U_Rel_Nota_Avulsa_Certificado_Inspecao.h"

namespace U_Impressao_Certificado_Avulso_Ferlanda {

void impressao_certificado_sanitario_ferlanda(U_Rel_Nota_Avulsa_Certificado_Inspecao::Tela& tela);

}  // namespace U_Impressao_Certificado_Avulso_Ferlanda
