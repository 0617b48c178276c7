/*
 * Declares the Monsaro form's entry point, taking screen and printer by reference.
 */
#pragma once

namespace hostabi {
class TF_Devolucao_Nota_Saida;
}
namespace print {
class TextPrinter;
}

namespace U_Impressao_Nota_Devolucao_Cumbrel_Monsaro {
void impressao_nota_devolucao_cumbrel_monsaro(hostabi::TF_Devolucao_Nota_Saida& tela, print::TextPrinter& rd);
}
