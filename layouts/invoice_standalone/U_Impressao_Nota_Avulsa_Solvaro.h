#pragma once
// The Solvaro firm's stand-alone invoices on its form of 66 lines by 160 columns:
// a grid of 17 lines holds the items and, after them, the body observation; a
// longer invoice goes on over further forms, each holding 16 lines under its
// brought-forward total. The calling screen's print dialog comes first.
namespace hostabi {
class TF_Nota_Avulsa;
}
namespace print {
class TextPrinter;
}

namespace U_Impressao_Nota_Avulsa_Solvaro {
void impressao_nota_avulsa_solvaro(hostabi::TF_Nota_Avulsa& tela, print::TextPrinter& rd);
}
