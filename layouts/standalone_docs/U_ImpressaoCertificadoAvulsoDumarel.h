#pragma once
// The Dumarel sanitary certificate of a stand-alone invoice.
#include "U_Rel_Nota_Avulsa_Certificado_Inspecao.h"

namespace U_ImpressaoCertificadoAvulsoDumarel {

void impressao_certificado_sanitario_avulso_dumarel(U_Rel_Nota_Avulsa_Certificado_Inspecao::Tela& tela);

}  // namespace U_ImpressaoCertificadoAvulsoDumarel
