#pragma once
// The Cumbrel_Rosteiro sanitary certificate of a stand-alone invoice: one form of
// 16 item lines from line 20, a two-digit year, "XXXXXX" for a seal time of 00:00.
#include "U_Rel_Nota_Avulsa_Certificado_Inspecao.h"

namespace U_Impressao_Certificado_Avulso_Cumbrel_Rosteiro {

void impressao_certificado_sanitario_cumbrel_rosteiro(U_Rel_Nota_Avulsa_Certificado_Inspecao::Tela& tela);

}  // namespace U_Impressao_Certificado_Avulso_Cumbrel_Rosteiro
