#pragma once
// The Trovesa firm's stand-alone invoices on its form of 96 lines by 175 columns:
// a grid of products (and empty lines for the ICMS notes among them) above a grid
// of services, continued on further forms with the carried totals, and a receipt
// stub. The run asks the screen's print dialog first; a run left in the preview
// marks nothing, even when printed from it.
namespace hostabi {
class TF_Nota_Avulsa;
}
namespace print {
class TextPrinter;
}

namespace U_Impressao_Nota_Avulsa_Trovesa {
void impressao_nota_avulsa_trovesa(hostabi::TF_Nota_Avulsa& tela, print::TextPrinter& rd);
}
