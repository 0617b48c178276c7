#pragma once
// The Cumbrel sanitary certificate, a full-page certificate (U_CertificadoPaginaCheia).
namespace hostabi {
class TF_CertificadoInspecao;
}

namespace U_Impressao_Certificado_Sanitario_Cumbrel {

void impressao_certificado_sanitario_cumbrel(hostabi::TF_CertificadoInspecao& tela);

}  // namespace U_Impressao_Certificado_Sanitario_Cumbrel
