#pragma once
// The Cumbrel firm's stand-alone invoices on its form of 86 lines by 160 columns,
// with the amount in words. A run whose highest company is 4 or 5 goes wholly to
// that plant's layout.
namespace hostabi {
class TF_Nota_Avulsa;
}
namespace print {
class TextPrinter;
}

namespace U_Impressao_Nota_Avulsa_Cumbrel {
void impressao_nota_avulsa_cumbrel(hostabi::TF_Nota_Avulsa& tela, print::TextPrinter& rd);
}
