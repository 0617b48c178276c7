#pragma once
// The return invoices of the Astomar firm on its form of 66 lines by 166 columns,
// with carry-over; a run whose current return belongs to company 6 prints on that
// company's form instead.
namespace hostabi {
class TF_Devolucao_Nota_Saida;
}
namespace print {
class TextPrinter;
}

namespace U_Impressao_Nota_Devolucao_Astomar {
void impressao_nota_devolucao_astomar(hostabi::TF_Devolucao_Nota_Saida& tela, print::TextPrinter& rd);
}
