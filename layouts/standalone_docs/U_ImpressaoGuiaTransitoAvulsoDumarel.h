#pragma once
// The Dumarel animal-products transit guide of a stand-alone invoice.
#include "U_Rel_Nota_Avulsa_Certificado_Inspecao.h"

namespace U_ImpressaoGuiaTransitoAvulsoDumarel {

void impressao_guia_transito_avulso_dumarel(U_Rel_Nota_Avulsa_Certificado_Inspecao::Tela& tela);

}  // namespace U_ImpressaoGuiaTransitoAvulsoDumarel
