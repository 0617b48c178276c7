#pragma once
// The outgoing invoices of the Murivel firm on its numbered single-page form of 100 lines by 165 columns; the load's driver takes the carrier's place.
namespace hostabi {
class TF_Nota_Faturada;
}

namespace U_Impressao_Nota_Saida_Murivel {
void impressao_nota_saida_murivel(hostabi::TF_Nota_Faturada& tela);
}
