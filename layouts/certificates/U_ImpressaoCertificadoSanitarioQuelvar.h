#pragma once
// The Quelvar sanitary certificate, an order-list certificate (U_CertificadoListaPedidos).
namespace hostabi {
class TF_CertificadoInspecao;
}

namespace U_ImpressaoCertificadoSanitarioQuelvar {

void impressao_certificado_sanitario_quelvar(hostabi::TF_CertificadoInspecao& tela);

}  // namespace U_ImpressaoCertificadoSanitarioQuelvar
