#pragma once
// The Nevalto firm's stand-alone invoices: one page of a 66-line, 160-column form
// per invoice, whose body (items, observations and the freight sentence) holds 13
// lines; a longer invoice is refused with the item-limit message.
namespace hostabi {
class TF_Nota_Avulsa;
}
namespace print {
class TextPrinter;
}

namespace U_ImpressaoNotaAvulsaNevalto {
void ImpressaoNotaAvulsaNevalto(hostabi::TF_Nota_Avulsa& tela, print::TextPrinter& rd);
}
