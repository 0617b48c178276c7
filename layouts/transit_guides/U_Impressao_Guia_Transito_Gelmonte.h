#pragma once
// The Gelmonte transit guide of a load, on its plain pre-printed form.
namespace hostabi {
class TF_CertificadoInspecao;
}

namespace U_Impressao_Guia_Transito_Gelmonte {

void impressao_guia_transito_gelmonte(hostabi::TF_CertificadoInspecao& tela);

}  // namespace U_Impressao_Guia_Transito_Gelmonte
