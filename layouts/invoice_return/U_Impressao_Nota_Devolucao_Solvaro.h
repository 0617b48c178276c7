#pragma once
// The return invoices of the Solvaro firm on its continuous form of 66 lines by
// 160 columns, after the print dialog, with the entry invoice's own number, 17 item
// rows a page (16 once an amount brought forward takes a line) carried over from
// page to page, and four sold invoices referred to.
namespace hostabi {
class TF_Devolucao_Nota_Saida;
}
namespace print {
class TextPrinter;
}

namespace U_Impressao_Nota_Devolucao_Solvaro {
void impressao_nota_devolucao_solvaro(hostabi::TF_Devolucao_Nota_Saida& tela, print::TextPrinter& rd);
}
