#pragma once
// The Pristano sanitary certificate (U_CertificadoPristano).
namespace hostabi {
class TF_CertificadoInspecao;
}

namespace U_ImpressaoCertificadoSanitarioPristano {

void impressao_certificado_sanitario_pristano(hostabi::TF_CertificadoInspecao& tela);

}  // namespace U_ImpressaoCertificadoSanitarioPristano
