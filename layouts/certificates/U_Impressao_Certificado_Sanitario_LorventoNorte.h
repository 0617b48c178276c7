#pragma once
// The LorventoNorte sanitary certificates of Ventrel_2: one per invoice of the
// orders picked in the screen's order grid, on the second printer.
namespace hostabi {
class TF_CertificadoInspecao;
}

namespace U_Impressao_Certificado_Sanitario_LorventoNorte {

void impressao_certificado_sanitario_lorventonorte(hostabi::TF_CertificadoInspecao& tela);

}  // namespace U_Impressao_Certificado_Sanitario_LorventoNorte
