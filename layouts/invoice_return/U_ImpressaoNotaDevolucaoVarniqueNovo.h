#pragma once
// The newer Varnique return form: the item line with the IPI rate and value.
namespace hostabi {
class TF_Devolucao_Nota_Saida;
}
namespace print {
class TextPrinter;
}

namespace U_ImpressaoNotaDevolucaoVarniqueNovo {

void ImpressaoNotaDevolucaoVarniqueNovo(hostabi::TF_Devolucao_Nota_Saida& tela, print::TextPrinter& rd);

}  // namespace U_ImpressaoNotaDevolucaoVarniqueNovo
