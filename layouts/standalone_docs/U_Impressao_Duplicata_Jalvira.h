#pragma once
// The Jalvira firm's trade bills as a text file of 37-line blocks: the cash
// ('CA') receivables of the selected invoices, and for an invoice without
// receivables one bill per instalment of its order's payment condition. Nothing
// is marked.
namespace hostabi {
class TF_Nota_Faturada;
}

namespace U_Impressao_Duplicata_Jalvira {
void impressao_duplicata_jalvira(hostabi::TF_Nota_Faturada& tela);
}
