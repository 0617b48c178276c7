#pragma once
// The Caspiro firm's Fendral plant (company 3): products and services on one
// invoice, on the Caspiro form printed one line higher with a service area, the
// service tax box and the federal withholdings. Reached only through the Caspiro
// layout's hand-over.
namespace hostabi {
class TF_Nota_Avulsa;
}
namespace print {
class TextPrinter;
}

namespace U_Impressao_Nota_Avulsa_Fendral {
void impressao_nota_avulsa_fendral(hostabi::TF_Nota_Avulsa& tela, print::TextPrinter& rd);
}
