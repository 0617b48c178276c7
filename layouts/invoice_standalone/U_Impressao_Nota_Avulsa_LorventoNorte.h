#pragma once
// The Lorvento group's northern plant: the same form laid out over 166 columns,
// 11 item lines a form, the number printed with all its digits.
namespace hostabi {
class TF_Nota_Avulsa;
}
namespace print {
class TextPrinter;
}

namespace U_Impressao_Nota_Avulsa_LorventoNorte {
void impressao_nota_avulsa_lorventonorte(hostabi::TF_Nota_Avulsa& tela, print::TextPrinter& rd);
}
