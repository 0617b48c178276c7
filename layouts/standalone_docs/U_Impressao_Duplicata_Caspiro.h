#pragma once
// The Caspiro firm's trade bills on the screen's trade-bill printer component,
// one document per bill, from the screen's Caspiro query (or the alternative
// statement when the load bills the order): each bill's value in the currency
// of its receivable's index on the invoice's issue date. Nothing is marked.
namespace hostabi {
class TF_Nota_Faturada;
}

namespace U_Impressao_Duplicata_Caspiro {
void impressao_duplicata_caspiro(hostabi::TF_Nota_Faturada& tela);
}
