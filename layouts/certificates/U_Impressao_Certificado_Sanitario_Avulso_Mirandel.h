#pragma once
// The Mirandel stand-alone sanitary certificate, printed from the host's
// stand-alone certificate screen whose values and products the clerk typed.
namespace hostabi {
class TF_CertificadoInspecaoAvulsa;
}

namespace U_Impressao_Certificado_Sanitario_Avulso_Mirandel {

void impressao_certificado_sanitario_avulso_mirandel(hostabi::TF_CertificadoInspecaoAvulsa& tela);

}  // namespace U_Impressao_Certificado_Sanitario_Avulso_Mirandel
