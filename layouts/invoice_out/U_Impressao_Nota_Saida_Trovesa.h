#pragma once
// The outgoing invoices of the Trovesa firm on its continuous form of 96 lines by
// 175 columns, 20 item rows a page; each invoice prints its own number, previewed
// first unless the user unticks the preview.
namespace hostabi {
class TF_Nota_Faturada;
}

namespace U_Impressao_Nota_Saida_Trovesa {
void impressao_nota_saida_trovesa(hostabi::TF_Nota_Faturada& tela);
}
