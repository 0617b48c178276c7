#pragma once
// The Cumbrel_Perudal sanitary certificate, a full-page certificate
// (U_CertificadoPaginaCheia) on a shorter item area, with the vehicle's own plate.
namespace hostabi {
class TF_CertificadoInspecao;
}

namespace U_Impressao_Certificado_Sanitario_Cumbrel_Perudal {

void impressao_certificado_sanitario_cumbrel_perudal(hostabi::TF_CertificadoInspecao& tela);

}  // namespace U_Impressao_Certificado_Sanitario_Cumbrel_Perudal
