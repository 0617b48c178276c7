#pragma once
// The outgoing invoices of the Caspiro firm on its 66-line form at twelve
// characters per inch, printed on the screen's Caspiro component: one document for
// the run after the set-up dialog, numbered under the number table's lock unless
// the user gave a first number, instalments converted by their index, continued
// pages with the running total, the packaging declaration with the return point of
// empty packaging and the plant's registration (settings), and the product-ledger
// entries of the order's lots stamped with the number.
namespace hostabi {
class TF_Nota_Faturada;
}

namespace U_Impressao_Nota_Saida_Caspiro {
void impressao_nota_saida_caspiro(hostabi::TF_Nota_Faturada& tela);
}
