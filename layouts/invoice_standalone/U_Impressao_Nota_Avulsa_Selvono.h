#pragma once
// The Selvono firm's stand-alone invoices, on the page the printer component
// holds and shown in its preview: an unprinted invoice takes the company's next
// number under the number table's lock; 14 item lines a form, 13 on a form
// continued; a freight or an ICMS block as the company's parameters say.
namespace hostabi {
class TF_Nota_Avulsa;
}
namespace print {
class TextPrinter;
}

namespace U_Impressao_Nota_Avulsa_Selvono {
void impressao_nota_avulsa_selvono(hostabi::TF_Nota_Avulsa& tela, print::TextPrinter& rd);
}
