#pragma once
// The return invoices of the Selvono firm on its continuous form of 72 lines by
// 170 columns, shown in the preview, after the print dialog's OK, numbered from
// the company's sequence when the configuration controls the forms, with a tax
// summary and the ICMS by substitution.
namespace hostabi {
class TF_Devolucao_Nota_Saida;
}
namespace print {
class TextPrinter;
}

namespace U_Impressao_Nota_Devolucao_Selvono {
void impressao_nota_devolucao_selvono(hostabi::TF_Devolucao_Nota_Saida& tela, print::TextPrinter& rd);
}
