#pragma once
// The Varnique firm's stand-alone invoices on its older form: the item line
// without the excise tax.
namespace hostabi {
class TF_Nota_Avulsa;
}
namespace print {
class TextPrinter;
}

namespace U_Impressao_Nota_Avulsa_Varnique {
void impressao_nota_avulsa_varnique(hostabi::TF_Nota_Avulsa& tela, print::TextPrinter& rd);
}
