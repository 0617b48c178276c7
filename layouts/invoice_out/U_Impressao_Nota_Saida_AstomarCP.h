#pragma once
// The outgoing invoices of the Astomar firm's CP plant on that plant's form: 13
// item rows a page, the printer set-up dialog per invoice, the port of the billing
// type, and the plant's new registration texts (installation settings) on the
// invoices of billing type 4.
namespace hostabi {
class TF_Nota_Faturada;
}

namespace U_Impressao_Nota_Saida_AstomarCP {
void impressao_nota_saida_astomarcp(hostabi::TF_Nota_Faturada& tela);
}
