#pragma once
// The bank slips of the Banco do Brasil form.
namespace db {
class DataSet;
}
namespace print {
class TextPrinter;
}

namespace U_Imprime_Boletos_Nota_Saida_Banco_do_Brasil {

void imprime_boletos_nota_saida_banco_do_brasil(db::DataSet& titulos, print::TextPrinter& rd);

}  // namespace U_Imprime_Boletos_Nota_Saida_Banco_do_Brasil
