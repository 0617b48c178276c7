#pragma once
namespace hostabi {
class TF_Nota_Faturada;
}

namespace U_ImpressaoNotaSaidaVarniqueNovo {

// Prints every invoice of the selection on Varnique's current form (with IPI).
void ImpressaoNotaSaidaVarniqueNovo(hostabi::TF_Nota_Faturada& tela);

}  // namespace U_ImpressaoNotaSaidaVarniqueNovo
