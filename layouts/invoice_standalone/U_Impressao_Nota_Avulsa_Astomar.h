#pragma once
// The Astomar firm's stand-alone invoices; a run whose highest company is 6 goes to
// the chemical-products form (Astomar_Quimica).
namespace hostabi {
class TF_Nota_Avulsa;
}
namespace print {
class TextPrinter;
}

namespace U_Impressao_Nota_Avulsa_Astomar {
void impressao_nota_avulsa_astomar(hostabi::TF_Nota_Avulsa& tela, print::TextPrinter& rd);
}
