#pragma once
// The Lorvento sanitary certificate of a stand-alone invoice, the base of the large certificates.
#include "U_Rel_Nota_Avulsa_Certificado_Inspecao.h"

namespace U_Impressao_Certificado_Avulso_Lorvento {

void impressao_certificado_sanitario_lorvento(U_Rel_Nota_Avulsa_Certificado_Inspecao::Tela& tela);

}  // namespace U_Impressao_Certificado_Avulso_Lorvento
