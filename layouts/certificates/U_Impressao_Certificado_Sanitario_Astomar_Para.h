#pragma once
// The sanitary certificate of Astomar's plant in Pará, through RDprint2.
namespace hostabi {
class TF_CertificadoInspecao;
}

namespace U_Impressao_Certificado_Sanitario_Astomar_Para {

void impressao_certificado_sanitario_astomar_para(hostabi::TF_CertificadoInspecao& tela);

}  // namespace U_Impressao_Certificado_Sanitario_Astomar_Para
