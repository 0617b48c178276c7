#pragma once
// The Quebral transit guide (U_GuiaTransitoPequena), always one page: rows from
// line 15 (from the 13th on over the screen's Quebral block), the memo with the
// first order's certificate observation appended, the block. The memo is left
// holding its former lines joined into one.
namespace hostabi {
class TF_CertificadoInspecao;
}

namespace U_Impressao_Guia_Transito_Quebral {

void impressao_guia_transito_quebral(hostabi::TF_CertificadoInspecao& tela);

}  // namespace U_Impressao_Guia_Transito_Quebral
