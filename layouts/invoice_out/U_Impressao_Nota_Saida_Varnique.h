#pragma once
namespace hostabi {
class TF_Nota_Faturada;
}

namespace U_Impressao_Nota_Saida_Varnique {

// Prints every invoice of the selection on Varnique's form.
void impressao_nota_saida_varnique(hostabi::TF_Nota_Faturada& tela);

}  // namespace U_Impressao_Nota_Saida_Varnique
