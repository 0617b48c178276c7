#pragma once
// The Ferlanda firm's stand-alone invoices on its form of 72 lines by 83 columns:
// a grid of products above a grid of services, continued on further forms with
// the carried totals, the notes of a public-body sale or of a reduced base, and a
// receipt stub. A run left in the preview cannot be printed from it and marks
// nothing.
namespace hostabi {
class TF_Nota_Avulsa;
}
namespace print {
class TextPrinter;
}

namespace U_Impressao_Nota_Avulsa_Ferlanda {
void impressao_nota_avulsa_ferlanda(hostabi::TF_Nota_Avulsa& tela, print::TextPrinter& rd);
}
