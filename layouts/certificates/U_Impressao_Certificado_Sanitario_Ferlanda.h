#pragma once
// The Ferlanda sanitary certificate: its own page of 44 lines of 94 columns at 10
// characters per inch on RDprint1, the plain type but for the products and the
// place of shipment.
namespace hostabi {
class TF_CertificadoInspecao;
}

namespace U_Impressao_Certificado_Sanitario_Ferlanda {

void impressao_certificado_sanitario_ferlanda(hostabi::TF_CertificadoInspecao& tela);

}  // namespace U_Impressao_Certificado_Sanitario_Ferlanda
