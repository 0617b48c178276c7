#pragma once
// Nevalto's outgoing invoice: one page per invoice on the firm's form, the
// receivables flowing along the header lines, at most 13 counted item lines.
namespace hostabi {
class TF_Nota_Faturada;
}

namespace U_ImpressaoNotaSaidaNevalto {

void ImpressaoNotaSaidaNevalto(hostabi::TF_Nota_Faturada& tela);

}  // namespace U_ImpressaoNotaSaidaNevalto
