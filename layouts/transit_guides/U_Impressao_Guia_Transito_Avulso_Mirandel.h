#pragma once
// The Mirandel stand-alone transit guide, printed from the host's stand-alone
// certificate screen: the products and every value as the clerk typed them, the
// observation in lines of 126 closed with "X", the full closing block on every page.
namespace hostabi {
class TF_CertificadoInspecaoAvulsa;
}

namespace U_Impressao_Guia_Transito_Avulso_Mirandel {

void impressao_guia_transito_avulso_mirandel(hostabi::TF_CertificadoInspecaoAvulsa& tela);

}  // namespace U_Impressao_Guia_Transito_Avulso_Mirandel
