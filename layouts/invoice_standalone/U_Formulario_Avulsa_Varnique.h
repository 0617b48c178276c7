#pragma once
// The Varnique firm's stand-alone invoice form (68 lines, 8 lines an inch, 17
// characters an inch), shared by its two layouts: the rural property chosen on
// the screen replaces the customer's address on every invoice of the run, the
// ICMS notes print among the items, long invoices go on over further forms, and a
// new invoice is numbered, marked and committed before any of its text is placed
// when the configuration has the forms numbered by the invoices (0); otherwise
// the run numbers its invoices from the company's number table and marks none.
// The newer form differs from the older only in what Diferencas holds.
#include <vector>

#include "U_Posicoes.h"

namespace hostabi {
class TF_Nota_Avulsa;
}
namespace print {
class TextPrinter;
}

namespace U_Formulario_Avulsa_Varnique {

struct Diferencas {
    // The excise tax: its rate and amount in the items statement, and the invoice's
    // VALOR_TOTAL_IPI before the substitution tax in the header statement.
    bool excisa;
    U_Posicoes::Tabela item;              // the item line; "@ALIQUOTA_...": a rate with its "%"
    std::vector<const char*> aliquotas;   // the rate fields of the item line
};

// Columns of the form: its positions end at column 137.
constexpr int kColunas = 137;

void Imprime(hostabi::TF_Nota_Avulsa& tela, print::TextPrinter& rd, const Diferencas& diferencas);

}  // namespace U_Formulario_Avulsa_Varnique
