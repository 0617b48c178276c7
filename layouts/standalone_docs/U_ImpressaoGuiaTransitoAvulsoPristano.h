#pragma once
// The Pristano transit guide of a stand-alone invoice on its small form.
#include "U_Rel_Nota_Avulsa_Certificado_Inspecao.h"

namespace U_ImpressaoGuiaTransitoAvulsoPristano {

void impressao_guia_transito_pristano(U_Rel_Nota_Avulsa_Certificado_Inspecao::Tela& tela);

}  // namespace U_ImpressaoGuiaTransitoAvulsoPristano
