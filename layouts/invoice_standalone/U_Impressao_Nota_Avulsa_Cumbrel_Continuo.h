#pragma once
// The Cumbrel firm's stand-alone invoices on its continuous form, any length
// over as many pages as they take, with the amount in words. A run whose highest
// company is 4 or 5 goes wholly to that plant's layout.
namespace hostabi {
class TF_Nota_Avulsa;
}
namespace print {
class TextPrinter;
}

namespace U_Impressao_Nota_Avulsa_Cumbrel_Continuo {
void impressao_nota_avulsa_cumbrel_continuo(hostabi::TF_Nota_Avulsa& tela, print::TextPrinter& rd);
}
