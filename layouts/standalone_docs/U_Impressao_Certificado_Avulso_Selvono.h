#pragma once
// The Selvono sanitary certificate of a stand-alone invoice; its arrangement follows the billing method.
#include "U_Rel_Nota_Avulsa_Certificado_Inspecao.h"

namespace U_Impressao_Certificado_Avulso_Selvono {

void impressao_certificado_sanitario_selvono(U_Rel_Nota_Avulsa_Certificado_Inspecao::Tela& tela);

}  // namespace U_Impressao_Certificado_Avulso_Selvono
