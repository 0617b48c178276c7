/*
 * Declares the continuous-form selector; forward declarations suffice because both parameters are
 * references.
 */
#pragma once

namespace hostabi {
class TF_Devolucao_Nota_Saida;
}
namespace print {
class TextPrinter;
}

namespace U_Impressao_Nota_Devolucao_Cumbrel_Continuo {
void impressao_nota_devolucao_cumbrel_continuo(hostabi::TF_Devolucao_Nota_Saida& tela, print::TextPrinter& rd);
}
