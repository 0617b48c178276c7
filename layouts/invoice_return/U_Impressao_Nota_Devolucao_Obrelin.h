#pragma once
// The Obrelin return form: 66 x 140 at twelve characters per inch, 18 item lines a
// page with carry-over, the sold invoices referred to, the volumes of those invoices.
namespace hostabi {
class TF_Devolucao_Nota_Saida;
}
namespace print {
class TextPrinter;
}

namespace U_Impressao_Nota_Devolucao_Obrelin {

void impressao_nota_devolucao_obrelin(hostabi::TF_Devolucao_Nota_Saida& tela, print::TextPrinter& rd);

}  // namespace U_Impressao_Nota_Devolucao_Obrelin
