#pragma once
// The Pelumbo firm's stand-alone invoices, on the Zenquil design a few lines
// higher up; a run whose highest company is 3 goes wholly to the Clostra layout.
namespace hostabi {
class TF_Nota_Avulsa;
}
namespace print {
class TextPrinter;
}

namespace U_ImpressaoNotaAvulsaPelumbo {
void ImpressaoNotaAvulsaPelumbo(hostabi::TF_Nota_Avulsa& tela, print::TextPrinter& rd);
}
