#pragma once
// The Cumbrel_Perudal sanitary certificate of a stand-alone invoice: one form of
// 12 item lines from line 17 for both product classes.
#include "U_Rel_Nota_Avulsa_Certificado_Inspecao.h"

namespace U_Impressao_Certificado_Avulso_Cumbrel_Perudal {

void impressao_certificado_sanitario_cumbrel_perudal(U_Rel_Nota_Avulsa_Certificado_Inspecao::Tela& tela);

}  // namespace U_Impressao_Certificado_Avulso_Cumbrel_Perudal
