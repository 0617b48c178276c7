#pragma once
// The Pristano sanitary certificate of a stand-alone invoice: 22 item lines a page, totals per page.
#include "U_Rel_Nota_Avulsa_Certificado_Inspecao.h"

namespace U_ImpressaoCertificadoAvulsoPristano {

void impressao_certificado_sanitario_pristano(U_Rel_Nota_Avulsa_Certificado_Inspecao::Tela& tela);

}  // namespace U_ImpressaoCertificadoAvulsoPristano
