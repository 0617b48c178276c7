#pragma once
// The bank slips of the Real form.
namespace db {
class DataSet;
}
namespace print {
class TextPrinter;
}

namespace U_Imprime_Boletos_Nota_Saida_Real {

void imprime_boletos_nota_saida_real(db::DataSet& titulos, print::TextPrinter& rd);

}  // namespace U_Imprime_Boletos_Nota_Saida_Real
