#pragma once
// The Murivel firm's stand-alone invoices: one page of the Zenquil design per
// invoice, 20 lines of items and notes at most, printed with the invoice's own
// number; a run whose highest company is 3 prints wholly on the Clostra form.
namespace hostabi {
class TF_Nota_Avulsa;
}
namespace print {
class TextPrinter;
}

namespace U_Impressao_Nota_Avulsa_Murivel {
void impressao_nota_avulsa_murivel(hostabi::TF_Nota_Avulsa& tela, print::TextPrinter& rd);
}
