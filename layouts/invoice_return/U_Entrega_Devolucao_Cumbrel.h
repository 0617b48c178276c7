#pragma once
// The hand-off of the Cumbrel layouts to the forms of the Monsaro and Calveno
// plants.
namespace hostabi {
class TF_Devolucao_Nota_Saida;
}
namespace print {
class TextPrinter;
}

namespace U_Entrega_Devolucao_Cumbrel {

// Companies 4 and 5 print on their plant's form and the run ends with a silent
// abort, so the host sees one end whether the plant printed or not; any other
// company returns, for the caller to print.
void EntregaPlantas(hostabi::TF_Devolucao_Nota_Saida& tela, print::TextPrinter& rd, double empresa);

}  // namespace U_Entrega_Devolucao_Cumbrel
