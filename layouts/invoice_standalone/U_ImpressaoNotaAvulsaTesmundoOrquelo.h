#pragma once
// The TesmundoOrquelo stand-alone invoices on their continuous form, any length
// over as many pages as they take, with the amount in words and up to six
// instalments. No hand-over.
namespace hostabi {
class TF_Nota_Avulsa;
}
namespace print {
class TextPrinter;
}

namespace U_ImpressaoNotaAvulsaTesmundoOrquelo {
void ImpressaoNotaAvulsaTesmundoOrquelo(hostabi::TF_Nota_Avulsa& tela, print::TextPrinter& rd);
}
