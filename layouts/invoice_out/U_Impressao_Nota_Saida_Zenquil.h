#pragma once
// The outgoing invoices of the Zenquil firm on its numbered single-page form of 100 lines by 165 columns.
namespace hostabi {
class TF_Nota_Faturada;
}

namespace U_Impressao_Nota_Saida_Zenquil {
void impressao_nota_saida_zenquil(hostabi::TF_Nota_Faturada& tela);
}
