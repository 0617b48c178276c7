#pragma once
// The Caspiro firm's stand-alone invoices on its continuous form of 66 lines by
// 166 columns; a run whose highest company is 3 or 7 prints wholly on that
// plant's form.
namespace hostabi {
class TF_Nota_Avulsa;
}
namespace print {
class TextPrinter;
}

namespace U_Impressao_Nota_Avulsa_Caspiro {
void impressao_nota_avulsa_caspiro(hostabi::TF_Nota_Avulsa& tela, print::TextPrinter& rd);
}
