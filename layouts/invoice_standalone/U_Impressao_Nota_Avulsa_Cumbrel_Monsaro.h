#pragma once
// The Cumbrel firm's Monsaro plant (company 4): stand-alone invoices on its form
// of 96 lines by 150 columns, with five receivables and a second stub listing the
// items. Also where the firm's other layouts hand a run of company 4.
namespace hostabi {
class TF_Nota_Avulsa;
}
namespace print {
class TextPrinter;
}

namespace U_Impressao_Nota_Avulsa_Cumbrel_Monsaro {
void impressao_nota_avulsa_cumbrel_monsaro(hostabi::TF_Nota_Avulsa& tela, print::TextPrinter& rd);
}
