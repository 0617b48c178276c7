#pragma once
// The Selvono bank slip, on the printer component's settings as they stand.
namespace db {
class DataSet;
}
namespace print {
class TextPrinter;
}

namespace U_Impressao_Boleto_Selvono {

void impressao_boleto_selvono(db::DataSet& titulos, print::TextPrinter& rd);

}  // namespace U_Impressao_Boleto_Selvono
