#pragma once
// The return invoices of the Ferlanda firm on its form of 72 lines by 83 columns,
// after the print dialog and the printer set-up dialog, with the entry invoice's
// own number, 11 item rows a page carried over from page to page, three sold
// invoices referred to, the tax observations of the first sold invoice and a
// receipt stub on every page.
namespace hostabi {
class TF_Devolucao_Nota_Saida;
}
namespace print {
class TextPrinter;
}

namespace U_Impressao_Nota_Devolucao_Ferlanda {
void impressao_nota_devolucao_ferlanda(hostabi::TF_Devolucao_Nota_Saida& tela, print::TextPrinter& rd);
}
