#pragma once
// The Obrelin firm's stand-alone invoices on its form of 66 lines by 140 columns
// (6 lines an inch, 17 characters an inch): the receivables two to a line under
// the customer, the ICMS groups' notes after the items, long invoices over further
// forms. Every printed invoice is marked, reprints included; when the
// configuration leaves the numbers to the run, the run numbers its invoices from
// the company's number table and marks them of series 'U'.
namespace hostabi {
class TF_Nota_Avulsa;
}
namespace print {
class TextPrinter;
}

namespace U_Impressao_Nota_Avulsa_Obrelin {
void impressao_nota_avulsa_obrelin(hostabi::TF_Nota_Avulsa& tela, print::TextPrinter& rd);
}
