#pragma once
// The Quelvar sanitary certificate of a stand-alone invoice: edible products and the others on pages of their own structure, the footer at line 25 either way.
#include "U_Rel_Nota_Avulsa_Certificado_Inspecao.h"

namespace U_ImpressaoCertificadoAvulsoQuelvar {

void impressao_certificado_sanitario_quelvar(U_Rel_Nota_Avulsa_Certificado_Inspecao::Tela& tela);

}  // namespace U_ImpressaoCertificadoAvulsoQuelvar
