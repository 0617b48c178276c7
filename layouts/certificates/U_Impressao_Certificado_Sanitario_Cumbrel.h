#pragma once
// The Cumbrel sanitary certificate, a full-page certificate (U_CertificadoPaginaCheia).
// Its two footers are the base other members' forms build on.
#include "layouts/common/U_Posicoes.h"

namespace hostabi {
class TF_CertificadoInspecao;
}

namespace U_Impressao_Certificado_Sanitario_Cumbrel {

void impressao_certificado_sanitario_cumbrel(hostabi::TF_CertificadoInspecao& tela);

const U_Posicoes::Tabela& RodapeComestivel();
const U_Posicoes::Tabela& RodapeNaoComestivel();

}  // namespace U_Impressao_Certificado_Sanitario_Cumbrel
