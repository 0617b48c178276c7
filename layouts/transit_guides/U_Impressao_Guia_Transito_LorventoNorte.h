#pragma once
// The LorventoNorte transit guide, a plain guide (U_GuiaTransitoSimples) with no
// typed or transfer values, dated today: the memo is filled with " X" to eight
// lines, which always print, and stays filled after the run.
namespace hostabi {
class TF_CertificadoInspecao;
}

namespace U_Impressao_Guia_Transito_LorventoNorte {

void impressao_guia_transito_lorventonorte(hostabi::TF_CertificadoInspecao& tela);

}  // namespace U_Impressao_Guia_Transito_LorventoNorte
