#pragma once
// The Zenquil firm's stand-alone invoices, one page each with at most 20 lines of
// items and notes; a run whose highest company is 3 goes wholly to the Clostra
// layout.
namespace hostabi {
class TF_Nota_Avulsa;
}
namespace print {
class TextPrinter;
}

namespace U_Impressao_Nota_Avulsa_Zenquil {
void impressao_nota_avulsa_zenquil(hostabi::TF_Nota_Avulsa& tela, print::TextPrinter& rd);
}
