#pragma once
// The outgoing invoices of the Jalvira firm: one page per invoice on a 66-line
// form at twelve characters per inch, the whole run in one document once the
// screen's print dialog is confirmed, numbered from the number table unless the
// user gave a first number, with the ICMS summary or the freight-service lines and
// a receipt stub.
namespace hostabi {
class TF_Nota_Faturada;
}

namespace U_Impressao_Nota_Saida_Jalvira {
void impressao_nota_saida_jalvira(hostabi::TF_Nota_Faturada& tela);
}
