#pragma once
// The hand-off of the Cumbrel layouts to the forms of the Monsaro and Calveno
// plants, and the company look-up of those that carry their own warning: a
// look-up that fails is shown to the user and counts as company 0, so the run
// still prints.
namespace hostabi {
class TF_Devolucao_Nota_Saida;
}
namespace print {
class TextPrinter;
}

namespace U_Entrega_Devolucao_Cumbrel {

// The company of the screen's current return, 0 after the warning when the
// look-up fails.
int EmpresaAtual(hostabi::TF_Devolucao_Nota_Saida& tela);

// Companies 4 and 5 print on their plant's form and the run ends with a silent
// abort, so the host sees one end whether the plant printed or not; any other
// company returns, for the caller to print.
void EntregaPlantas(hostabi::TF_Devolucao_Nota_Saida& tela, print::TextPrinter& rd, int empresa);

}  // namespace U_Entrega_Devolucao_Cumbrel
