#pragma once
// The CumbrelQuebral sanitary certificate of a stand-alone invoice: the Cumbrel
// edible form for both product classes.
#include "U_Rel_Nota_Avulsa_Certificado_Inspecao.h"

namespace U_ImpressaoCertificadoAvulsoCumbrelQuebral {

void ImpressaoCertificadoSanitarioCumbrelQuebral(U_Rel_Nota_Avulsa_Certificado_Inspecao::Tela& tela);

}  // namespace U_ImpressaoCertificadoAvulsoCumbrelQuebral
