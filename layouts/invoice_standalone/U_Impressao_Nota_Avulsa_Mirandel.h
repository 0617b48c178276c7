#pragma once
// The Mirandel firm's stand-alone invoices on its form of 66 lines by 166
// columns, 14 item lines a form; a rural property's address replaces the customer's.
namespace hostabi {
class TF_Nota_Avulsa;
}
namespace print {
class TextPrinter;
}

namespace U_Impressao_Nota_Avulsa_Mirandel {
void impressao_nota_avulsa_mirandel(hostabi::TF_Nota_Avulsa& tela, print::TextPrinter& rd);
}
