#pragma once
// The Quelvar transit guide of a stand-alone invoice; its footer totals run from the invoice's first product.
#include "U_Rel_Nota_Avulsa_Certificado_Inspecao.h"

namespace U_ImpressaoGuiaTransitoAvulsoQuelvar {

void ImpressaoGuiaTransitoQuelvar(U_Rel_Nota_Avulsa_Certificado_Inspecao::Tela& tela);

}  // namespace U_ImpressaoGuiaTransitoAvulsoQuelvar
