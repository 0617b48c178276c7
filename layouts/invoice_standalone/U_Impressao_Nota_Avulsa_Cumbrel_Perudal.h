#pragma once
// The Perudal plant's continuous form of the Cumbrel firm: no amount in words,
// no freight clause, the receivables in two columns. A run whose highest company
// is 4 or 5 goes wholly to that plant's layout.
namespace hostabi {
class TF_Nota_Avulsa;
}
namespace print {
class TextPrinter;
}

namespace U_Impressao_Nota_Avulsa_Cumbrel_Perudal {
void impressao_nota_avulsa_cumbrel_perudal(hostabi::TF_Nota_Avulsa& tela, print::TextPrinter& rd);
}
