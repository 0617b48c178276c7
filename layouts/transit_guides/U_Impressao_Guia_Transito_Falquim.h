/*
 * Declares one transit guide printer; the certificate screen type is only forward-declared.
 */
#pragma once

namespace hostabi {
class TF_CertificadoInspecao;
}

namespace U_Impressao_Guia_Transito_Falquim {

void impressao_guia_transito_falquim(hostabi::TF_CertificadoInspecao& tela);

}  // namespace U_Impressao_Guia_Transito_Falquim
