#pragma once
// The return invoices of the Cumbrel firm's Rosteiro plant on its form of 88 lines
// by 165 columns, 25 item rows a page with carry-over; a run whose current return
// belongs to the Monsaro or Calveno plant prints on that plant's form instead.
namespace hostabi {
class TF_Devolucao_Nota_Saida;
}
namespace print {
class TextPrinter;
}

namespace U_Impressao_Nota_Devolucao_Cumbrel_Rosteiro {
void impressao_nota_devolucao_cumbrel_rosteiro(hostabi::TF_Devolucao_Nota_Saida& tela, print::TextPrinter& rd);
}
