#pragma once
// The Tenquara animal-products transit guide of a stand-alone invoice.
#include "U_Rel_Nota_Avulsa_Certificado_Inspecao.h"

namespace U_ImpressaoGuiaTransitoAvulsoTenquara {

void impressao_guia_transito_tenquara(U_Rel_Nota_Avulsa_Certificado_Inspecao::Tela& tela);

}  // namespace U_ImpressaoGuiaTransitoAvulsoTenquara
