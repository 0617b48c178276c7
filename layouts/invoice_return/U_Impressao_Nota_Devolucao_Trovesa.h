#pragma once
// The return invoices of the Trovesa firm on its continuous form of 96 lines by
// 175 columns, shown in the preview through the printer set-up dialog, with the
// entry invoice's own number, 15 item rows a page carried over from page to page
// with page numbers, and six sold invoices referred to.
namespace hostabi {
class TF_Devolucao_Nota_Saida;
}
namespace print {
class TextPrinter;
}

namespace U_Impressao_Nota_Devolucao_Trovesa {
void impressao_nota_devolucao_trovesa(hostabi::TF_Devolucao_Nota_Saida& tela, print::TextPrinter& rd);
}
