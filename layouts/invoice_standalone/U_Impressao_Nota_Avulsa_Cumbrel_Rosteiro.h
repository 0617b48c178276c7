#pragma once
// The Rosteiro plant's continuous form of the Cumbrel firm: its header one line
// higher, no IPI rate in the item rows, the number printed again under the
// totals. A run whose highest company is 4 or 5 goes wholly to that plant's layout.
namespace hostabi {
class TF_Nota_Avulsa;
}
namespace print {
class TextPrinter;
}

namespace U_Impressao_Nota_Avulsa_Cumbrel_Rosteiro {
void impressao_nota_avulsa_cumbrel_rosteiro(hostabi::TF_Nota_Avulsa& tela, print::TextPrinter& rd);
}
