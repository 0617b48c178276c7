#pragma once
// The return invoices of the Astomar firm's company 6 on its form of 66 lines by
// 166 columns, with the items' IPI; reached from the Astomar layout only.
namespace hostabi {
class TF_Devolucao_Nota_Saida;
}
namespace print {
class TextPrinter;
}

namespace U_Impressao_Nota_Devolucao_Astomar_Quimica {
void impressao_nota_devolucao_astomar_quimica(hostabi::TF_Devolucao_Nota_Saida& tela, print::TextPrinter& rd);
}
