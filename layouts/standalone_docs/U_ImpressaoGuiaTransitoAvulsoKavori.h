#pragma once
// The Kavori animal-products transit guide of a stand-alone invoice.
#include "U_Rel_Nota_Avulsa_Certificado_Inspecao.h"

namespace U_ImpressaoGuiaTransitoAvulsoKavori {

void impressao_guia_transito_kavori(U_Rel_Nota_Avulsa_Certificado_Inspecao::Tela& tela);

}  // namespace U_ImpressaoGuiaTransitoAvulsoKavori
