#pragma once
// The bank slips of the Credinosp form.
namespace db {
class DataSet;
}
namespace print {
class TextPrinter;
}

namespace U_Imprime_Boletos_Nota_Saida_Credinosp {

void imprime_boletos_nota_saida_credinosp(db::DataSet& titulos, print::TextPrinter& rd);

}  // namespace U_Imprime_Boletos_Nota_Saida_Credinosp
