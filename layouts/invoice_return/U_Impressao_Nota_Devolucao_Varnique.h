#pragma once
// The Varnique return form (older item line).
namespace hostabi {
class TF_Devolucao_Nota_Saida;
}
namespace print {
class TextPrinter;
}

namespace U_Impressao_Nota_Devolucao_Varnique {

void impressao_nota_devolucao_varnique(hostabi::TF_Devolucao_Nota_Saida& tela, print::TextPrinter& rd);

}  // namespace U_Impressao_Nota_Devolucao_Varnique
