#pragma once
// The Gelmonte transit guide of a stand-alone invoice on its small form.
#include "U_Rel_Nota_Avulsa_Certificado_Inspecao.h"

namespace U_Impressao_Guia_Transito_Avulso_Gelmonte {

void impressao_guia_transito_gelmonte(U_Rel_Nota_Avulsa_Certificado_Inspecao::Tela& tela);

}  // namespace U_Impressao_Guia_Transito_Avulso_Gelmonte
