#pragma once
// The return invoices of the AstomarCP firm on its form of 66 lines by 166 columns,
// with carry-over, numbered in the company's series 6 when the configuration
// controls the forms.
namespace hostabi {
class TF_Devolucao_Nota_Saida;
}
namespace print {
class TextPrinter;
}

namespace U_Impressao_Nota_Devolucao_AstomarCP {
void impressao_nota_devolucao_astomarcp(hostabi::TF_Devolucao_Nota_Saida& tela, print::TextPrinter& rd);
}
