#pragma once
// The Kavori sanitary certificate, an order-list certificate (U_CertificadoListaPedidos).
namespace hostabi {
class TF_CertificadoInspecao;
}

namespace U_ImpressaoCertificadoSanitarioKavori {

void impressao_certificado_sanitario_kavori(hostabi::TF_CertificadoInspecao& tela);

}  // namespace U_ImpressaoCertificadoSanitarioKavori
