#pragma once
// The Cumbrel firm's Calveno plant (company 5): stand-alone invoices on its form
// of 96 lines by 150 columns, with four receivables. Also where the firm's other
// layouts hand a run of company 5.
namespace hostabi {
class TF_Nota_Avulsa;
}
namespace print {
class TextPrinter;
}

namespace U_Impressao_Nota_Avulsa_Cumbrel_Calveno {
void impressao_nota_avulsa_cumbrel_calveno(hostabi::TF_Nota_Avulsa& tela, print::TextPrinter& rd);
}
