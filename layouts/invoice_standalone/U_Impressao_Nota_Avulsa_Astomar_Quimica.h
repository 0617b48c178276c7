#pragma once
// The Astomar firm's chemical-products form, for the invoices of company 6: only
// the Astomar layout calls it.
namespace hostabi {
class TF_Nota_Avulsa;
}
namespace print {
class TextPrinter;
}

namespace U_Impressao_Nota_Avulsa_Astomar_Quimica {
void impressao_nota_avulsa_astomar_quimica(hostabi::TF_Nota_Avulsa& tela, print::TextPrinter& rd);
}
