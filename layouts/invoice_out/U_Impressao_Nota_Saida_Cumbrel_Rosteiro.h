#pragma once
// The Rosteiro plant's outgoing invoices on its continuous form of 88 lines by 165
// columns: the firm's continuous form a few lines higher, with six receivables, a
// CIF freight line for every company, a third producer and the invoice number a
// third time. An invoice of the Monsaro (4) or Calveno (5) plant on the screen
// hands the whole run to that plant's layout.
namespace hostabi {
class TF_Nota_Faturada;
}

namespace U_Impressao_Nota_Saida_Cumbrel_Rosteiro {
void impressao_nota_saida_cumbrel_rosteiro(hostabi::TF_Nota_Faturada& tela);
}
