#pragma once
// The Hexando transit guide of a stand-alone invoice on its small form.
#include "U_Rel_Nota_Avulsa_Certificado_Inspecao.h"

namespace U_impressaoGuiaTransitoAvulsoHexando {

void impressaoGuiaTransitoHexando(U_Rel_Nota_Avulsa_Certificado_Inspecao::Tela& tela);

}  // namespace U_impressaoGuiaTransitoAvulsoHexando
