#pragma once
// The outgoing invoices of the Astomar firm on its continuous form of 66 lines by
// 166 columns, 14 item rows a page, each on the printer port of its billing type.
// When the screen stands on an invoice of plant 6, the whole run goes to that
// plant's layout.
namespace hostabi {
class TF_Nota_Faturada;
}

namespace U_Impressao_Nota_Saida_Astomar {
void impressao_nota_saida_astomar(hostabi::TF_Nota_Faturada& tela);
}
