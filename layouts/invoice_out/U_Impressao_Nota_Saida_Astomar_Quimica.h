#pragma once
// The outgoing invoices of the Astomar firm's plant 6 on its own form: 15 item
// rows a page with the IPI columns, the seal-number row after an item left out,
// the due dates under the ICMS summary; printed after the screen's print dialog,
// on the port the printer component has. Reached only from the Astomar layout.
namespace hostabi {
class TF_Nota_Faturada;
}

namespace U_Impressao_Nota_Saida_Astomar_Quimica {
void impressao_nota_saida_astomar_quimica(hostabi::TF_Nota_Faturada& tela);
}
