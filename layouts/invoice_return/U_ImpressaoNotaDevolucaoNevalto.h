#pragma once
// The return invoices of the Nevalto firm on its continuous form of 66 lines by
// 160 columns, through the printer set-up dialog, with the entry invoice's own
// number, the sold invoices' discounts among the items and at most 13 item and
// observation lines.
namespace hostabi {
class TF_Devolucao_Nota_Saida;
}
namespace print {
class TextPrinter;
}

namespace U_ImpressaoNotaDevolucaoNevalto {
void ImpressaoNotaDevolucaoNevalto(hostabi::TF_Devolucao_Nota_Saida& tela, print::TextPrinter& rd);
}
