#pragma once
// The Varnique transit guide of a load, on its plain pre-printed form.
namespace hostabi {
class TF_CertificadoInspecao;
}

namespace U_Impressao_Guia_Transito_Varnique {

void impressao_guia_transito_varnique(hostabi::TF_CertificadoInspecao& tela);

}  // namespace U_Impressao_Guia_Transito_Varnique
