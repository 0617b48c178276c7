#pragma once
// The Kavori sanitary certificate of a stand-alone invoice.
#include "U_Rel_Nota_Avulsa_Certificado_Inspecao.h"

namespace U_ImpressaoCertificadoAvulsoKavori {

void impressao_certificado_sanitario_kavori(U_Rel_Nota_Avulsa_Certificado_Inspecao::Tela& tela);

}  // namespace U_ImpressaoCertificadoAvulsoKavori
