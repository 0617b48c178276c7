#pragma once
// The Mirandel transit guide, one guide per invoice of the orders picked in the
// certificate screen's orders grid: the key list rebuilt from that pick, the
// per-invoice report statement, a short close under each invoice but the last, the
// full close on a page the rows fill and on the last page, the memo extended and
// cut to ten lines and printed in rows of 126.
namespace hostabi {
class TF_CertificadoInspecao;
}

namespace U_Impressao_Guia_Transito_Mirandel {

void impressao_guia_transito_mirandelbeef(hostabi::TF_CertificadoInspecao& tela);

}  // namespace U_Impressao_Guia_Transito_Mirandel
