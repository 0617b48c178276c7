#pragma once
// The Cumbrel firm's outgoing invoices on its form of 86 lines by 160 columns.
// An invoice of the Monsaro (4) or Calveno (5) plant on the screen hands the whole
// run to that plant's layout.
namespace hostabi {
class TF_Nota_Faturada;
}

namespace U_Impressao_Nota_Saida_Cumbrel {
void impressao_nota_saida_cumbrel(hostabi::TF_Nota_Faturada& tela);
}
