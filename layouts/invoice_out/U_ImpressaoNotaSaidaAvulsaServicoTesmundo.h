#pragma once
// Tesmundo's service invoices (municipal service tax), printed from the host's
// stand-alone invoice screen: one document for the run, as many pages per
// invoice as its items need, the header on every page.
namespace hostabi {
class TF_Nota_Avulsa;
}
namespace print {
class TextPrinter;
}

namespace U_ImpressaoNotaSaidaAvulsaServicoTesmundo {

void impressao_nota_saida_avulsa_servico_Tesmundo(hostabi::TF_Nota_Avulsa& tela, print::TextPrinter& rd);

}  // namespace U_ImpressaoNotaSaidaAvulsaServicoTesmundo
