#pragma once
// The outgoing invoices of the Ferlanda firm on its continuous form of 72 lines by
// 83 columns, 11 item rows a page, on the printer port of the invoice's billing
// type; each invoice prints its own number.
namespace hostabi {
class TF_Nota_Faturada;
}

namespace U_Impressao_Nota_Saida_Ferlanda {
void impressao_nota_saida_ferlanda(hostabi::TF_Nota_Faturada& tela);
}
