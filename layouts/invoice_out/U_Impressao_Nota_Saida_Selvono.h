#pragma once
// The outgoing invoices of the Selvono firm: one page per invoice with the
// component's own page settings, the whole run in one document once the screen's
// print dialog is confirmed, numbered from the number table unless the user gave a
// first number, with a discount summary, the freight-service or ICMS summary lines
// of the sales parameters, and the firm that answers for the ICMS (a setting).
namespace hostabi {
class TF_Nota_Faturada;
}

namespace U_Impressao_Nota_Saida_Selvono {
void impressao_nota_saida_selvono(hostabi::TF_Nota_Faturada& tela);
}
