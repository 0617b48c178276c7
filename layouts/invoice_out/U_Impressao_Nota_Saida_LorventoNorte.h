#pragma once
// LorventoNorte's outgoing invoice on the north plant's form, after the set-up dialog.
namespace hostabi {
class TF_Nota_Faturada;
}

namespace U_Impressao_Nota_Saida_LorventoNorte {

void impressao_nota_saida_lorventonorte(hostabi::TF_Nota_Faturada& tela);

}  // namespace U_Impressao_Nota_Saida_LorventoNorte
