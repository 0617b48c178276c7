#pragma once
// The outgoing invoices of the Cumbrel firm's Monsaro plant on its form of 96 lines
// by 150 columns; reached by its export and by the Cumbrel layout's company dispatch.
namespace hostabi {
class TF_Nota_Faturada;
}

namespace U_Impressao_Nota_Saida_Cumbrel_Monsaro {
void impressao_nota_saida_cumbrel_monsaro(hostabi::TF_Nota_Faturada& tela);
}
