#pragma once
// The Astomar firm's CP form: its head and item area further down the page.
namespace hostabi {
class TF_Nota_Avulsa;
}
namespace print {
class TextPrinter;
}

namespace U_Impressao_Nota_Avulsa_AstomarCP {
void impressao_nota_avulsa_astomarcp(hostabi::TF_Nota_Avulsa& tela, print::TextPrinter& rd);
}
