#pragma once
// The Lorvento plants' stand-alone invoices on their form of 66 lines by 96
// columns: 14 item lines a form, numbers of six digits.
namespace hostabi {
class TF_Nota_Avulsa;
}
namespace print {
class TextPrinter;
}

namespace U_Impressao_Nota_Avulsa_Lorvento {
void impressao_nota_avulsa_lorvento(hostabi::TF_Nota_Avulsa& tela, print::TextPrinter& rd);
}
