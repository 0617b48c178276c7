#pragma once
// The Caspiro return form: 66 x 140 at twelve characters per inch, the address of
// the rural property the run's first return was delivered to, 15 item lines a page
// with carry-over, the packaging declaration and the batches of the returned items.
namespace hostabi {
class TF_Devolucao_Nota_Saida;
}
namespace print {
class TextPrinter;
}

namespace U_Impressao_Nota_Devolucao_Caspiro {

void impressao_nota_devolucao_caspiro(hostabi::TF_Devolucao_Nota_Saida& tela, print::TextPrinter& rd);

}  // namespace U_Impressao_Nota_Devolucao_Caspiro
