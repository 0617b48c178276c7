#pragma once
// The Selvono sanitary certificate: ten product rows a page from line 12, the
// screen's Selvono data block below them, "FINALIZADO" after the tenth row of the
// run, then a separator and the body observation in up to three slices of 126.
// Under the setting METODO_C the layout's own columns move 10 to the left.
namespace hostabi {
class TF_CertificadoInspecao;
}

namespace U_Impressao_Certificado_Sanitario_Selvono {

void impressao_certificado_sanitario_selvono(hostabi::TF_CertificadoInspecao& tela);

}  // namespace U_Impressao_Certificado_Sanitario_Selvono
