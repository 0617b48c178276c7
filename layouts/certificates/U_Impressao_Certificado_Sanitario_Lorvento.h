#pragma once
// The Lorvento sanitary certificate of Ventrel_2, printed on the certificate
// screen's second printer: twelve products a page, the closing line and up to
// three observation lines, and the page's totals on every footer.
namespace hostabi {
class TF_CertificadoInspecao;
}

namespace U_Impressao_Certificado_Sanitario_Lorvento {

void impressao_certificado_sanitario_lorvento(hostabi::TF_CertificadoInspecao& tela);

}  // namespace U_Impressao_Certificado_Sanitario_Lorvento
