#pragma once
// The Mirandel sanitary certificate of a stand-alone invoice: one certificate per invoice number, the observation as a block in the item area, shown in the preview.
#include "U_Rel_Nota_Avulsa_Certificado_Inspecao.h"

namespace U_Impressao_Certificado_Avulso_Mirandel {

void impressao_certificado_sanitario_mirandel(U_Rel_Nota_Avulsa_Certificado_Inspecao::Tela& tela);

}  // namespace U_Impressao_Certificado_Avulso_Mirandel
