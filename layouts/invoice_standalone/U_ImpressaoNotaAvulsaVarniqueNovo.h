#pragma once
// The Varnique firm's stand-alone invoices on its newer form: the excise tax's
// rate and amount on the item line, the item columns moved to make room.
namespace hostabi {
class TF_Nota_Avulsa;
}
namespace print {
class TextPrinter;
}

namespace U_ImpressaoNotaAvulsaVarniqueNovo {
void ImpressaoNotaAvulsaVarniqueNovo(hostabi::TF_Nota_Avulsa& tela, print::TextPrinter& rd);
}
