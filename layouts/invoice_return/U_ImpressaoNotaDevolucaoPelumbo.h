#pragma once
// The return invoices of the Pelumbo firm: the Zenquil design on Pelumbo's form,
// with its own positions and eleven sold invoices referred to.
namespace hostabi {
class TF_Devolucao_Nota_Saida;
}
namespace print {
class TextPrinter;
}

namespace U_ImpressaoNotaDevolucaoPelumbo {
void ImpressaoNotaDevolucaoPelumbo(hostabi::TF_Devolucao_Nota_Saida& tela, print::TextPrinter& rd);
}
