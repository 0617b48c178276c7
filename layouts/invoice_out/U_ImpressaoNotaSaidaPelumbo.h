#pragma once
// The outgoing invoices of the Pelumbo firm on its numbered single-page form of 100 lines by 165 columns.
namespace hostabi {
class TF_Nota_Faturada;
}

namespace U_ImpressaoNotaSaidaPelumbo {
void ImpressaoNotaSaidaPelumbo(hostabi::TF_Nota_Faturada& tela);
}
