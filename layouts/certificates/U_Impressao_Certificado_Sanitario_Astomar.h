#pragma once
// The Astomar plant's sanitary certificate, through RDprint1.
namespace hostabi {
class TF_CertificadoInspecao;
}

namespace U_Impressao_Certificado_Sanitario_Astomar {

void impressao_certificado_sanitario_astomar(hostabi::TF_CertificadoInspecao& tela);

}  // namespace U_Impressao_Certificado_Sanitario_Astomar
