#pragma once
// The Astomar transit guide of a load, on its plain pre-printed form.
namespace hostabi {
class TF_CertificadoInspecao;
}

namespace U_Impressao_Guia_Transito_Astomar {

void impressao_guia_transito_astomar(hostabi::TF_CertificadoInspecao& tela);

}  // namespace U_Impressao_Guia_Transito_Astomar
