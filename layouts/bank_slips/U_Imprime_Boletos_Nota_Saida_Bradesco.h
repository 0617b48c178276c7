#pragma once
// The bank slips of the Bradesco form.
namespace db {
class DataSet;
}
namespace print {
class TextPrinter;
}

namespace U_Imprime_Boletos_Nota_Saida_Bradesco {

void imprime_boletos_nota_saida_bradesco(db::DataSet& titulos, print::TextPrinter& rd);

}  // namespace U_Imprime_Boletos_Nota_Saida_Bradesco
