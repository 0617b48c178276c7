// The export table of libVentrel_3.so: every function the host binds by name is
// defined here and nowhere else, each a one-line forwarder.
#include "frame3/Ventrel_3.h"
#include "host/abi/Abi.h"
#include "host/abi/TF_Nota_Faturada.h"
#include "U_Impressao_Nota_Saida_Astomar.h"
#include "U_Impressao_Nota_Saida_AstomarCP.h"
#include "U_Impressao_Nota_Saida_Caspiro.h"
#include "U_Impressao_Nota_Saida_Jalvira.h"
#include "U_Impressao_Nota_Saida_Obrelin.h"
#include "U_Impressao_Nota_Saida_Selvono.h"
#include "U_Impressao_Nota_Saida_Cumbrel.h"
#include "U_Impressao_Nota_Saida_Cumbrel_Calveno.h"
#include "U_Impressao_Nota_Saida_Cumbrel_Continuo.h"
#include "U_Impressao_Nota_Saida_Cumbrel_Monsaro.h"
#include "U_Impressao_Nota_Saida_Cumbrel_Perudal.h"
#include "U_Impressao_Nota_Saida_Cumbrel_Rosteiro.h"
#include "host/abi/TF_Devolucao_Nota_Saida.h"
#include "U_ImpressaoNotaDevolucaoNevalto.h"
#include "U_Impressao_Nota_Devolucao_LorventoNorte.h"
#include "U_Impressao_Nota_Devolucao_Selvono.h"

// The library's load and unload: the units' initialisation, the start-up block,
// and the units' finalisation.
__attribute__((constructor)) static void Ventrel_3_Load() { Ventrel_3::CarregaBiblioteca(); }
__attribute__((destructor)) static void Ventrel_3_Unload() { Ventrel_3::DescarregaBiblioteca(); }

// The first and third arguments are the host's and are not used.
TARVO_EXPORT void DBSync(void*, hostabi::DatabaseHandle handle, void*) { Ventrel_3::DBSync(handle); }
TARVO_EXPORT void LibExit() { Ventrel_3::LibExit(); }

// Outgoing invoices: the host's invoiced-notes screen.
TARVO_EXPORT void ex_impressao_nota_saida_cumbrel(hostabi::TF_Nota_Faturada* tela) { U_Impressao_Nota_Saida_Cumbrel::impressao_nota_saida_cumbrel(*tela); }
TARVO_EXPORT void ex_impressao_nota_saida_cumbrel_monsaro(hostabi::TF_Nota_Faturada* tela) { U_Impressao_Nota_Saida_Cumbrel_Monsaro::impressao_nota_saida_cumbrel_monsaro(*tela); }
TARVO_EXPORT void ex_impressao_nota_saida_cumbrel_calveno(hostabi::TF_Nota_Faturada* tela) { U_Impressao_Nota_Saida_Cumbrel_Calveno::impressao_nota_saida_cumbrel_calveno(*tela); }
TARVO_EXPORT void ex_impressao_nota_saida_astomar(hostabi::TF_Nota_Faturada* tela) { U_Impressao_Nota_Saida_Astomar::impressao_nota_saida_astomar(*tela); }
TARVO_EXPORT void ex_impressao_nota_saida_astomarcp(hostabi::TF_Nota_Faturada* tela) { U_Impressao_Nota_Saida_AstomarCP::impressao_nota_saida_astomarcp(*tela); }
TARVO_EXPORT void ex_impressao_nota_saida_selvono(hostabi::TF_Nota_Faturada* tela) { U_Impressao_Nota_Saida_Selvono::impressao_nota_saida_selvono(*tela); }
TARVO_EXPORT void ex_impressao_nota_saida_obrelin(hostabi::TF_Nota_Faturada* tela) { U_Impressao_Nota_Saida_Obrelin::impressao_nota_saida_obrelin(*tela); }
TARVO_EXPORT void ex_impressao_nota_saida_jalvira(hostabi::TF_Nota_Faturada* tela) { U_Impressao_Nota_Saida_Jalvira::impressao_nota_saida_jalvira(*tela); }
TARVO_EXPORT void ex_impressao_nota_saida_caspiro(hostabi::TF_Nota_Faturada* tela) { U_Impressao_Nota_Saida_Caspiro::impressao_nota_saida_caspiro(*tela); }
TARVO_EXPORT void ex_impressao_nota_saida_cumbrel_continuo(hostabi::TF_Nota_Faturada* tela) { U_Impressao_Nota_Saida_Cumbrel_Continuo::impressao_nota_saida_cumbrel_continuo(*tela); }
TARVO_EXPORT void ex_impressao_nota_saida_perudal(hostabi::TF_Nota_Faturada* tela) { U_Impressao_Nota_Saida_Cumbrel_Perudal::impressao_nota_saida_perudal(*tela); }
TARVO_EXPORT void ex_impressao_nota_saida_cumbrel_rosteiro(hostabi::TF_Nota_Faturada* tela) { U_Impressao_Nota_Saida_Cumbrel_Rosteiro::impressao_nota_saida_cumbrel_rosteiro(*tela); }

// Return invoices: the host's return screen and its printer component.
TARVO_EXPORT void ex_impressao_nota_devolucao_lorventonorte(hostabi::TF_Devolucao_Nota_Saida* tela, print::TextPrinter* rd) { U_Impressao_Nota_Devolucao_LorventoNorte::impressao_nota_devolucao_lorventonorte(*tela, *rd); }
TARVO_EXPORT void ex_ImpressaoNotaDevolucaoNevalto(hostabi::TF_Devolucao_Nota_Saida* tela, print::TextPrinter* rd) { U_ImpressaoNotaDevolucaoNevalto::ImpressaoNotaDevolucaoNevalto(*tela, *rd); }
TARVO_EXPORT void ex_impressao_nota_devolucao_selvono(hostabi::TF_Devolucao_Nota_Saida* tela, print::TextPrinter* rd) { U_Impressao_Nota_Devolucao_Selvono::impressao_nota_devolucao_selvono(*tela, *rd); }
