/*
 * Declares one transit guide routine, which works on the certificate screen by reference.
 */
#pragma once

namespace hostabi {
class TF_CertificadoInspecao;
}

namespace U_Impressao_Guia_Transito_Cumbrel_Perudal {

void impressao_guia_transito_cumbrel_perudal(hostabi::TF_CertificadoInspecao& tela);

}  // namespace U_Impressao_Guia_Transito_Cumbrel_Perudal
