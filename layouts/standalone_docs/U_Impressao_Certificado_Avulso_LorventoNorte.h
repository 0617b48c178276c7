#pragma once
// The LorventoNorte sanitary certificate of a stand-alone invoice: the Lorvento page without the page totals, sent by the group's distributor.
#include "U_Rel_Nota_Avulsa_Certificado_Inspecao.h"

namespace U_Impressao_Certificado_Avulso_LorventoNorte {

void impressao_certificado_sanitario_lorventonorte(U_Rel_Nota_Avulsa_Certificado_Inspecao::Tela& tela);

}  // namespace U_Impressao_Certificado_Avulso_LorventoNorte
