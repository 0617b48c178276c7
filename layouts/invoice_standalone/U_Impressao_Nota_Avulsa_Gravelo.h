#pragma once
// The Gravelo firm's stand-alone invoices on its combined form of 88 lines by 166
// columns: a product area of 12 lines and a service area of up to 13 steps a page,
// each carrying its total over further pages, with the instalments, the service
// and service-tax totals, the foot and tax observations. The run asks the
// screen's print dialog first and opens in the preview, from which the clerk
// prints; each invoice keeps its own number and is marked as it is composed.
#include <QString>

namespace hostabi {
class TF_Nota_Avulsa;
}
namespace print {
class TextPrinter;
}

namespace U_Impressao_Nota_Avulsa_Gravelo {
void impressao_nota_avulsa_gravelo(hostabi::TF_Nota_Avulsa& tela, print::TextPrinter& rd);
// The text with blanks up to `largura`, in front for the side "D", after it
// otherwise; never trimmed nor cut.
QString AlinhaTexto(const QString& texto, int largura, const QString& lado);
}
