#pragma once
// The Perudal plant's outgoing invoices on its continuous form of 88 lines by 165
// columns: the firm's continuous form with narrower item columns, two groups of
// receivables and no amount in words, freight line or guideline prices. An invoice
// of the Monsaro (4) or Calveno (5) plant on the screen hands the whole run to
// that plant's layout.
namespace hostabi {
class TF_Nota_Faturada;
}

namespace U_Impressao_Nota_Saida_Cumbrel_Perudal {
void impressao_nota_saida_perudal(hostabi::TF_Nota_Faturada& tela);
}
