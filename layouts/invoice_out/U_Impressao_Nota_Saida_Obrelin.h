#pragma once
// The outgoing invoices of the Obrelin firm on its 66-line form at seventeen
// characters per inch, printed on the screen's Obrelin component: one document for
// the run after the set-up dialog, continued pages with the running total carried
// when an invoice has more item lines than a page holds, and the invoice's own
// number unless the user gave a first number.
namespace hostabi {
class TF_Nota_Faturada;
}

namespace U_Impressao_Nota_Saida_Obrelin {
void impressao_nota_saida_obrelin(hostabi::TF_Nota_Faturada& tela);
}
