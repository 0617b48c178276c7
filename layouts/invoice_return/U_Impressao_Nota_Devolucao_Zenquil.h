#pragma once
// The return invoices of the Zenquil firm on its continuous form of 86 lines by
// 160 columns, through the printer set-up dialog, with the entry invoice's own
// number, the sold invoices' discounts among the items, at most 20 item and
// observation lines and six sold invoices referred to.
namespace hostabi {
class TF_Devolucao_Nota_Saida;
}
namespace print {
class TextPrinter;
}

namespace U_Impressao_Nota_Devolucao_Zenquil {
void impressao_nota_devolucao_zenquil(hostabi::TF_Devolucao_Nota_Saida& tela, print::TextPrinter& rd);
}
