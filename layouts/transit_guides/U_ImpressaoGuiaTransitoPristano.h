#pragma once
// The Pristano transit guide (U_CertificadoPristano).
namespace hostabi {
class TF_CertificadoInspecao;
}

namespace U_ImpressaoGuiaTransitoPristano {

void impressao_guia_transito_pristano(hostabi::TF_CertificadoInspecao& tela);

}  // namespace U_ImpressaoGuiaTransitoPristano
