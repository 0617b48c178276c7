#pragma once
// The Caspiro firm's Agrelta plant (company 7): products only, on a form of its
// own that shows neither the invoice number nor the receivables, though both are
// stored. Reached only through the Caspiro layout's hand-over.
namespace hostabi {
class TF_Nota_Avulsa;
}
namespace print {
class TextPrinter;
}

namespace U_Impressao_Nota_Avulsa_Agrelta {
void impressao_nota_avulsa_agrelta(hostabi::TF_Nota_Avulsa& tela, print::TextPrinter& rd);
}
