// The export table of libVentrel_3.so: every function the host binds by name is
// defined here and nowhere else, each a one-line forwarder.
#include "host/abi/Abi.h"

#include "U_Impressao_Nota_Saida_Cumbrel.h"
#include "U_Impressao_Nota_Saida_Cumbrel_Calveno.h"
#include "U_Impressao_Nota_Saida_Cumbrel_Monsaro.h"
#include "host/abi/TF_Nota_Faturada.h"

// Outgoing invoices: the host's invoiced-notes screen.
TARVO_EXPORT void ex_impressao_nota_saida_cumbrel(hostabi::TF_Nota_Faturada* tela) { U_Impressao_Nota_Saida_Cumbrel::impressao_nota_saida_cumbrel(*tela); }
TARVO_EXPORT void ex_impressao_nota_saida_cumbrel_monsaro(hostabi::TF_Nota_Faturada* tela) { U_Impressao_Nota_Saida_Cumbrel_Monsaro::impressao_nota_saida_cumbrel_monsaro(*tela); }
TARVO_EXPORT void ex_impressao_nota_saida_cumbrel_calveno(hostabi::TF_Nota_Faturada* tela) { U_Impressao_Nota_Saida_Cumbrel_Calveno::impressao_nota_saida_cumbrel_calveno(*tela); }
