#pragma once
// Lorvento's outgoing invoice on the firm's form, after the print dialog.
namespace hostabi {
class TF_Nota_Faturada;
}

namespace U_Impressao_Nota_Saida_Lorvento {

void impressao_nota_saida_lorvento(hostabi::TF_Nota_Faturada& tela);

}  // namespace U_Impressao_Nota_Saida_Lorvento
