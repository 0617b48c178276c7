#pragma once
// The Cumbrel firm's outgoing invoices on its continuous form of 88 lines by 165
// columns, over as many pages as the items take. An invoice of the Monsaro (4) or
// Calveno (5) plant on the screen hands the whole run to that plant's layout.
namespace hostabi {
class TF_Nota_Faturada;
}

namespace U_Impressao_Nota_Saida_Cumbrel_Continuo {
void impressao_nota_saida_cumbrel_continuo(hostabi::TF_Nota_Faturada& tela);
}
