#pragma once
// The Dumarel sanitary certificate, an order-list certificate (U_CertificadoListaPedidos).
namespace hostabi {
class TF_CertificadoInspecao;
}

namespace U_ImpressaoCertificadoSanitarioDumarel {

void impressao_certificado_sanitario_dumarel(hostabi::TF_CertificadoInspecao& tela);

}  // namespace U_ImpressaoCertificadoSanitarioDumarel
