#pragma once
namespace hostabi {
class TF_Nota_Faturada;
}

namespace U_Impressao_Nota_Saida_Solvaro {

// Prints every selected invoice on Solvaro's form, once the print dialog is confirmed.
void impressao_nota_saida_solvaro(hostabi::TF_Nota_Faturada& tela);

}  // namespace U_Impressao_Nota_Saida_Solvaro
