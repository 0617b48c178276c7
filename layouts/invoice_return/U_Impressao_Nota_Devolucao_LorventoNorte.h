#pragma once
// The return invoices of the LorventoNorte firm on its continuous form of 66 lines
// by 166 columns, after the print dialog's OK, numbered from the company's
// sequence when the configuration controls the forms, with a tax summary.
namespace hostabi {
class TF_Devolucao_Nota_Saida;
}
namespace print {
class TextPrinter;
}

namespace U_Impressao_Nota_Devolucao_LorventoNorte {
void impressao_nota_devolucao_lorventonorte(hostabi::TF_Devolucao_Nota_Saida& tela, print::TextPrinter& rd);
}
