#pragma once
// The Clostra firm's stand-alone invoices: products and services in two blocks of
// its form, each carrying its total from page to page, with the service-tax
// totals and each service's withheld income tax. The run asks the screen's print
// dialog first and always opens in the preview window, from which the clerk
// prints; each invoice is marked as it is composed. The Zenquil, Pelumbo and
// Murivel layouts hand their company-3 runs to impressao_nota_avulsa_clostra.
namespace hostabi {
class TF_Nota_Avulsa;
}
namespace print {
class TextPrinter;
}

namespace U_Impressao_Nota_Avulsa_Clostra {
void impressao_nota_avulsa_clostra(hostabi::TF_Nota_Avulsa& tela, print::TextPrinter& rd);
}
