#pragma once
// The CumbrelQuebral transit guide of a stand-alone invoice: the Cumbrel edible
// certificate's form for both product classes, with the consignee (and, for
// products that are not edible, the sender) one column further right in the
// footer of a page the items filled.
#include "U_Rel_Nota_Avulsa_Certificado_Inspecao.h"

namespace U_ImpressaoGuiaTransitoAvulsoCumbrelQuebral {

void ImpressaoGuiaTransitoCumbrelQuebral(U_Rel_Nota_Avulsa_Certificado_Inspecao::Tela& tela);

}  // namespace U_ImpressaoGuiaTransitoAvulsoCumbrelQuebral
