#pragma once
// The Mirandel sanitary certificates of Ventrel_2: one per invoice of the orders
// under key 0, each with its observation block, on the second printer.
namespace hostabi {
class TF_CertificadoInspecao;
}

namespace U_Impressao_Certificado_Sanitario_Mirandel {

void impressao_certificado_sanitario_mirandel(hostabi::TF_CertificadoInspecao& tela);

}  // namespace U_Impressao_Certificado_Sanitario_Mirandel
