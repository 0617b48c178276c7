// The export table of libVentrel_3.so: every function the host binds by name is
// defined here and nowhere else, each a one-line forwarder.
#include <type_traits>

#include "frame3/Ventrel_3.h"
#include "host/abi/Abi.h"
#include "host/abi/TF_Nota_Avulsa.h"
#include "host/abi/TF_Nota_Faturada.h"
#include "platform/print/TextPrinter.h"
#include "U_ImpressaoNotaSaidaAvulsaServicoTesmundo.h"
#include "U_ImpressaoNotaSaidaNevalto.h"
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
#include "U_Impressao_Nota_Saida_Lorvento.h"
#include "U_Impressao_Nota_Saida_LorventoNorte.h"
#include "U_Impressao_Nota_Saida_Cumbrel_Perudal.h"
#include "U_Impressao_Nota_Saida_Cumbrel_Rosteiro.h"
#include "U_Impressao_Nota_Saida_Zenquil.h"
#include "U_ImpressaoNotaSaidaPelumbo.h"
#include "U_Impressao_Nota_Saida_Murivel.h"
#include "U_Impressao_Nota_Saida_Trovesa.h"
#include "U_Impressao_Nota_Saida_Ferlanda.h"
#include "host/abi/TF_Devolucao_Nota_Saida.h"
#include "U_ImpressaoNotaDevolucaoNevalto.h"
#include "U_Impressao_Nota_Devolucao_LorventoNorte.h"
#include "U_Impressao_Nota_Devolucao_Selvono.h"
#include "U_Impressao_Nota_Devolucao_Solvaro.h"
#include "U_Impressao_Nota_Devolucao_Zenquil.h"
#include "U_ImpressaoNotaDevolucaoPelumbo.h"
#include "U_Impressao_Nota_Devolucao_Trovesa.h"
#include "U_Impressao_Nota_Devolucao_Ferlanda.h"
#include "U_Impressao_Nota_Devolucao_Varnique.h"
#include "U_ImpressaoNotaDevolucaoVarniqueNovo.h"
#include "U_Impressao_Nota_Devolucao_Obrelin.h"
#include "U_Impressao_Nota_Avulsa_Cumbrel.h"
#include "U_Impressao_Nota_Avulsa_Cumbrel_Calveno.h"
#include "U_Impressao_Nota_Avulsa_Cumbrel_Monsaro.h"
#include "U_Impressao_Nota_Avulsa_Lorvento.h"
#include "U_Impressao_Nota_Avulsa_LorventoNorte.h"
#include "U_Impressao_Nota_Avulsa_Mirandel.h"
#include "U_Impressao_Nota_Avulsa_Cumbrel_Continuo.h"
#include "U_Impressao_Nota_Avulsa_Cumbrel_Perudal.h"
#include "U_Impressao_Nota_Avulsa_Cumbrel_Rosteiro.h"
#include "U_ImpressaoNotaAvulsaTesmundoOrquelo.h"
#include "U_Impressao_Nota_Avulsa_Solvaro.h"
#include "U_Impressao_Nota_Avulsa_Selvono.h"
#include "U_Impressao_Nota_Avulsa_Caspiro.h"
#include "U_ImpressaoNotaAvulsaNevalto.h"
#include "U_Impressao_Nota_Avulsa_Murivel.h"
#include "U_Impressao_Nota_Avulsa_Clostra.h"
#include "U_Impressao_Nota_Avulsa_Zenquil.h"
#include "U_ImpressaoNotaAvulsaPelumbo.h"
#include "U_Impressao_Nota_Avulsa_Ferlanda.h"
#include "U_Impressao_Nota_Avulsa_Trovesa.h"
#include "U_Impressao_Nota_Avulsa_Varnique.h"
#include "U_ImpressaoNotaAvulsaVarniqueNovo.h"
#include "U_Impressao_Nota_Avulsa_Obrelin.h"
#include "U_Impressao_Nota_Avulsa_Pintarel.h"
#include "U_Impressao_Nota_Avulsa_Astomar.h"
#include "U_Impressao_Nota_Avulsa_AstomarCP.h"
#include "U_Impressao_Nota_Avulsa_Gravelo.h"
#include "U_Impressao_Nota_Devolucao_Caspiro.h"
#include "U_Impressao_Nota_Saida_Solvaro.h"
#include "U_Impressao_Nota_Saida_Varnique.h"
#include "U_ImpressaoNotaSaidaVarniqueNovo.h"
#include "U_Impressao_Nota_Devolucao_Cumbrel.h"
#include "U_Impressao_Nota_Devolucao_Cumbrel_Continuo.h"
#include "U_Impressao_Nota_Devolucao_Cumbrel_Monsaro.h"
#include "U_Impressao_Nota_Devolucao_Cumbrel_Calveno.h"
#include "U_Impressao_Nota_Devolucao_Cumbrel_Perudal.h"
#include "U_Impressao_Nota_Devolucao_Cumbrel_Rosteiro.h"
#include "U_Impressao_Nota_Devolucao_Astomar.h"
#include "U_Impressao_Nota_Devolucao_AstomarCP.h"
#include "U_Impressao_Duplicata_Varnique.h"
#include "U_Impressao_Duplicata_Caspiro.h"
#include "U_Impressao_Duplicata_Mirandel.h"
#include "U_Impressao_Duplicata_Selvono.h"
#include "U_Impressao_Duplicata_Jalvira.h"
#include "platform/db/DataSet.h"
#include "U_Impressao_Boleto_Selvono.h"
#include "host/abi/TF_Rel_Nota_Avulsa_Certificado_Inspecao.h"
#include "U_ImpressaoCertificadoAvulsoQuelvar.h"
#include "U_ImpressaoGuiaTransitoAvulsoQuelvar.h"
#include "U_ImpressaoCertificadoAvulsoPristano.h"
#include "U_Impressao_Certificado_Avulso_Selvono.h"
#include "U_Impressao_Certificado_Avulso_Cumbrel.h"
#include "U_Impressao_Certificado_Avulso_Cumbrel_Perudal.h"
#include "U_Impressao_Certificado_Avulso_Cumbrel_Rosteiro.h"
#include "U_ImpressaoCertificadoAvulsoCumbrelQuebral.h"
#include "U_Impressao_Certificado_Avulso_Sorvanha.h"
#include "U_Impressao_Guia_Transito_Avulso_Cumbrel.h"
#include "U_Impressao_Guia_Transito_Avulso_Cumbrel_Perudal.h"
#include "U_Impressao_Guia_Transito_Avulso_Falquim.h"
#include "U_ImpressaoGuiaTransitoAvulsoCumbrelQuebral.h"
#include "U_Impressao_Guia_Transito_Avulso_Quebral.h"
#include "U_Impressao_Guia_Transito_Avulso_Gelmonte.h"
#include "U_impressaoGuiaTransitoAvulsoHexando.h"
#include "U_impressaoGuiaTransitoAvulsoHexandoBormeira.h"
#include "U_ImpressaoGuiaTransitoAvulsoPristano.h"
#include "U_ImpressaoCertificadoAvulsoTenquara.h"
#include "U_ImpressaoCertificadoAvulsoDumarel.h"
#include "U_ImpressaoCertificadoAvulsoKavori.h"
#include "U_ImpressaoGuiaTransitoAvulsoTenquara.h"
#include "U_ImpressaoGuiaTransitoAvulsoDumarel.h"
#include "U_ImpressaoGuiaTransitoAvulsoKavori.h"
#include "U_Impressao_Certificado_Avulso_Lorvento.h"
#include "U_Impressao_Certificado_Avulso_LorventoNorte.h"
#include "U_Impressao_Certificado_Avulso_Mirandel.h"
#include "U_Impressao_Certificado_Avulso_Astomar.h"
#include "U_Impressao_Certificado_Avulso_Ferlanda.h"
#include "U_Impressao_Guia_Transito_Avulso_Lorvento.h"
#include "U_Imprime_Boletos_Nota_Saida_Banco_do_Brasil.h"
#include "U_Imprime_Boletos_Nota_Saida_Bradesco.h"
#include "U_Imprime_Boletos_Nota_Saida_Credinosp.h"
#include "U_Imprime_Boletos_Nota_Saida_Real.h"

// The library's load and unload: the units' initialisation, the start-up block,
// and the units' finalisation.
__attribute__((constructor)) static void Ventrel_3_Load() { Ventrel_3::CarregaBiblioteca(); }
// Runs when the shared object is unloaded, or at process exit if it is still loaded then. Its
// counterpart above runs before dlopen returns, so the host cannot look up an export before
// CarregaBiblioteca has been called. Both are `static` because the loader reaches them through the
// attributes and not by name, which keeps them out of the names the host can bind.
__attribute__((destructor)) static void Ventrel_3_Unload() { Ventrel_3::DescarregaBiblioteca(); }

// The first and third arguments are the host's and are not used.
TARVO_EXPORT void DBSync(void*, hostabi::DatabaseHandle handle, void*) { Ventrel_3::DBSync(handle); }
// The qualification matters: this function sits in the global namespace and has the same name as
// the one it calls. A plain LibExit() here would resolve to itself and recurse without end.
TARVO_EXPORT void LibExit() { Ventrel_3::LibExit(); }
// The entity registry: the first argument is ignored, the second is the modal flag.
TARVO_EXPORT void ex_entidade2(void*, bool modal) { Ventrel_3::ex_entidade2(modal); }
// Binding by name carries no parameter types, so a changed signature would still be found by the
// host and then be called wrongly. This check turns such a change to ex_entidade2 into a compile
// error. No other export in this table is compared with a host function type in this way, so their
// parameter lists have to be kept in step with the host by hand.
static_assert(std::is_same_v<decltype(&ex_entidade2), hostabi::Entidade2Function>);

// Outgoing invoices: the host's invoiced-notes screen.
TARVO_EXPORT void ex_impressao_nota_saida_cumbrel(hostabi::TF_Nota_Faturada* tela) { U_Impressao_Nota_Saida_Cumbrel::impressao_nota_saida_cumbrel(*tela); }
// `tela` must point to a live screen: it is dereferenced without a test, and a null pointer would
// be undefined behaviour. The forwarder keeps no copy of the pointer and frees nothing, so the
// screen remains the host's.
TARVO_EXPORT void ex_impressao_nota_saida_cumbrel_monsaro(hostabi::TF_Nota_Faturada* tela) { U_Impressao_Nota_Saida_Cumbrel_Monsaro::impressao_nota_saida_cumbrel_monsaro(*tela); }
// The `ex_` names follow one rule: drop `ex_` and what is left is the name of the function called,
// inside a namespace named after its unit. Here ex_impressao_nota_saida_cumbrel_calveno leads to
// impressao_nota_saida_cumbrel_calveno in U_Impressao_Nota_Saida_Cumbrel_Calveno. The namespace
// cannot be derived as reliably, as some entries further down show.
TARVO_EXPORT void ex_impressao_nota_saida_cumbrel_calveno(hostabi::TF_Nota_Faturada* tela) { U_Impressao_Nota_Saida_Cumbrel_Calveno::impressao_nota_saida_cumbrel_calveno(*tela); }
// Symbol lookup is case-sensitive, so the joined spelling is part of the contract with the host.
// Rewriting it as ex_impressao_nota_saida_nevalto, to match its neighbours, would make a different
// symbol and the host's lookup of the present one would fail.
TARVO_EXPORT void ex_ImpressaoNotaSaidaNevalto(hostabi::TF_Nota_Faturada* tela) { U_ImpressaoNotaSaidaNevalto::ImpressaoNotaSaidaNevalto(*tela); }
TARVO_EXPORT void ex_impressao_nota_saida_lorvento(hostabi::TF_Nota_Faturada* tela) { U_Impressao_Nota_Saida_Lorvento::impressao_nota_saida_lorvento(*tela); }
// This name begins with the whole of the previous one, yet the two cannot be confused, because
// lookup compares complete names. Which layout is printed is settled by the name the host binds;
// nothing in the table looks at the screen to choose between them.
TARVO_EXPORT void ex_impressao_nota_saida_lorventonorte(hostabi::TF_Nota_Faturada* tela) { U_Impressao_Nota_Saida_LorventoNorte::impressao_nota_saida_lorventonorte(*tela); }

// Outgoing invoices: the host's stand-alone invoice screen and its printer component.
TARVO_EXPORT void ex_impressao_nota_saida_avulsa_servico_Tesmundo(hostabi::TF_Nota_Avulsa* tela, print::TextPrinter* rd) { U_ImpressaoNotaSaidaAvulsaServicoTesmundo::impressao_nota_saida_avulsa_servico_Tesmundo(*tela, *rd); }
// From here the parameter is the invoiced-notes screen again, with no printer argument. The
// stand-alone screen named in the heading above belongs to the one entry before this.
TARVO_EXPORT void ex_impressao_nota_saida_astomar(hostabi::TF_Nota_Faturada* tela) { U_Impressao_Nota_Saida_Astomar::impressao_nota_saida_astomar(*tela); }
TARVO_EXPORT void ex_impressao_nota_saida_astomarcp(hostabi::TF_Nota_Faturada* tela) { U_Impressao_Nota_Saida_AstomarCP::impressao_nota_saida_astomarcp(*tela); }
// There is no try block in the forwarder, so it does not turn an exception from the unit into a
// result or a message of its own.
TARVO_EXPORT void ex_impressao_nota_saida_selvono(hostabi::TF_Nota_Faturada* tela) { U_Impressao_Nota_Saida_Selvono::impressao_nota_saida_selvono(*tela); }
TARVO_EXPORT void ex_impressao_nota_saida_obrelin(hostabi::TF_Nota_Faturada* tela) { U_Impressao_Nota_Saida_Obrelin::impressao_nota_saida_obrelin(*tela); }
TARVO_EXPORT void ex_impressao_nota_saida_jalvira(hostabi::TF_Nota_Faturada* tela) { U_Impressao_Nota_Saida_Jalvira::impressao_nota_saida_jalvira(*tela); }
TARVO_EXPORT void ex_impressao_nota_saida_caspiro(hostabi::TF_Nota_Faturada* tela) { U_Impressao_Nota_Saida_Caspiro::impressao_nota_saida_caspiro(*tela); }
// The shared `cumbrel` prefix does not mean a shared path: the plain, monsaro, calveno, continuo,
// perudal and rosteiro entries each call into a namespace of their own. A change meant for the
// whole group has to be considered in each unit.
TARVO_EXPORT void ex_impressao_nota_saida_cumbrel_continuo(hostabi::TF_Nota_Faturada* tela) { U_Impressao_Nota_Saida_Cumbrel_Continuo::impressao_nota_saida_cumbrel_continuo(*tela); }
// The exported name leaves out `cumbrel` although the unit is
// U_Impressao_Nota_Saida_Cumbrel_Perudal. The return and stand-alone entries for the same layout
// do include it, as in ex_impressao_nota_devolucao_cumbrel_perudal, so this name cannot be
// obtained from theirs by swapping the document word.
TARVO_EXPORT void ex_impressao_nota_saida_perudal(hostabi::TF_Nota_Faturada* tela) { U_Impressao_Nota_Saida_Cumbrel_Perudal::impressao_nota_saida_perudal(*tela); }
TARVO_EXPORT void ex_impressao_nota_saida_cumbrel_rosteiro(hostabi::TF_Nota_Faturada* tela) { U_Impressao_Nota_Saida_Cumbrel_Rosteiro::impressao_nota_saida_cumbrel_rosteiro(*tela); }
TARVO_EXPORT void ex_impressao_nota_saida_zenquil(hostabi::TF_Nota_Faturada* tela) { U_Impressao_Nota_Saida_Zenquil::impressao_nota_saida_zenquil(*tela); }
// The joined spelling is used for this layout in all three invoice families:
// ImpressaoNotaSaidaPelumbo, ImpressaoNotaDevolucaoPelumbo and ImpressaoNotaAvulsaPelumbo.
TARVO_EXPORT void ex_ImpressaoNotaSaidaPelumbo(hostabi::TF_Nota_Faturada* tela) { U_ImpressaoNotaSaidaPelumbo::ImpressaoNotaSaidaPelumbo(*tela); }
TARVO_EXPORT void ex_impressao_nota_saida_murivel(hostabi::TF_Nota_Faturada* tela) { U_Impressao_Nota_Saida_Murivel::impressao_nota_saida_murivel(*tela); }
TARVO_EXPORT void ex_impressao_nota_saida_trovesa(hostabi::TF_Nota_Faturada* tela) { U_Impressao_Nota_Saida_Trovesa::impressao_nota_saida_trovesa(*tela); }
// The outgoing layouts do not end here. Three more, varnique, VarniqueNovo and solvaro, stand
// among the return entries below, so look there too before concluding that a layout has no
// outgoing entry.
TARVO_EXPORT void ex_impressao_nota_saida_ferlanda(hostabi::TF_Nota_Faturada* tela) { U_Impressao_Nota_Saida_Ferlanda::impressao_nota_saida_ferlanda(*tela); }

// Return invoices: the host's return screen and its printer component.
TARVO_EXPORT void ex_impressao_nota_devolucao_lorventonorte(hostabi::TF_Devolucao_Nota_Saida* tela, print::TextPrinter* rd) { U_Impressao_Nota_Devolucao_LorventoNorte::impressao_nota_devolucao_lorventonorte(*tela, *rd); }
// The argument order is screen first, printer second. The outgoing entry of the same layout,
// ex_ImpressaoNotaSaidaNevalto, takes only a screen, so a host that declared both with one
// signature would leave `rd` undefined here without any link error.
TARVO_EXPORT void ex_ImpressaoNotaDevolucaoNevalto(hostabi::TF_Devolucao_Nota_Saida* tela, print::TextPrinter* rd) { U_ImpressaoNotaDevolucaoNevalto::ImpressaoNotaDevolucaoNevalto(*tela, *rd); }
// `rd` follows the same rule as `tela`: it must be a live object of the host's, since it is
// dereferenced unconditionally. The forwarder neither configures it before the call nor resets it
// afterwards.
TARVO_EXPORT void ex_impressao_nota_devolucao_selvono(hostabi::TF_Devolucao_Nota_Saida* tela, print::TextPrinter* rd) { U_Impressao_Nota_Devolucao_Selvono::impressao_nota_devolucao_selvono(*tela, *rd); }
TARVO_EXPORT void ex_impressao_nota_devolucao_solvaro(hostabi::TF_Devolucao_Nota_Saida* tela, print::TextPrinter* rd) { U_Impressao_Nota_Devolucao_Solvaro::impressao_nota_devolucao_solvaro(*tela, *rd); }
// The return type is void, as it is throughout the table, so the host learns nothing about the
// printing from a return value.
TARVO_EXPORT void ex_impressao_nota_devolucao_zenquil(hostabi::TF_Devolucao_Nota_Saida* tela, print::TextPrinter* rd) { U_Impressao_Nota_Devolucao_Zenquil::impressao_nota_devolucao_zenquil(*tela, *rd); }
TARVO_EXPORT void ex_ImpressaoNotaDevolucaoPelumbo(hostabi::TF_Devolucao_Nota_Saida* tela, print::TextPrinter* rd) { U_ImpressaoNotaDevolucaoPelumbo::ImpressaoNotaDevolucaoPelumbo(*tela, *rd); }
TARVO_EXPORT void ex_impressao_nota_devolucao_trovesa(hostabi::TF_Devolucao_Nota_Saida* tela, print::TextPrinter* rd) { U_Impressao_Nota_Devolucao_Trovesa::impressao_nota_devolucao_trovesa(*tela, *rd); }
// The return layouts called here all accept the same two arguments, so the compiler cannot notice
// a forwarder aimed at the wrong one. When copying an entry, check that the export, the namespace
// and the function all name the same layout.
TARVO_EXPORT void ex_impressao_nota_devolucao_ferlanda(hostabi::TF_Devolucao_Nota_Saida* tela, print::TextPrinter* rd) { U_Impressao_Nota_Devolucao_Ferlanda::impressao_nota_devolucao_ferlanda(*tela, *rd); }
TARVO_EXPORT void ex_impressao_nota_devolucao_varnique(hostabi::TF_Devolucao_Nota_Saida* tela, print::TextPrinter* rd) { U_Impressao_Nota_Devolucao_Varnique::impressao_nota_devolucao_varnique(*tela, *rd); }
// Stands beside ex_impressao_nota_devolucao_varnique and does not replace it: both are exported
// and lead to separate units. A correction in one does not reach the other, and dropping either
// would break a host that still binds its name.
TARVO_EXPORT void ex_ImpressaoNotaDevolucaoVarniqueNovo(hostabi::TF_Devolucao_Nota_Saida* tela, print::TextPrinter* rd) { U_ImpressaoNotaDevolucaoVarniqueNovo::ImpressaoNotaDevolucaoVarniqueNovo(*tela, *rd); }
TARVO_EXPORT void ex_impressao_nota_devolucao_obrelin(hostabi::TF_Devolucao_Nota_Saida* tela, print::TextPrinter* rd) { U_Impressao_Nota_Devolucao_Obrelin::impressao_nota_devolucao_obrelin(*tela, *rd); }
TARVO_EXPORT void ex_impressao_nota_devolucao_caspiro(hostabi::TF_Devolucao_Nota_Saida* tela, print::TextPrinter* rd) { U_Impressao_Nota_Devolucao_Caspiro::impressao_nota_devolucao_caspiro(*tela, *rd); }
// An outgoing invoice in the middle of the returns. This entry and the two after it take the
// invoiced-notes screen and no printer, so the two-argument signature of their neighbours must not
// be copied onto them.
TARVO_EXPORT void ex_impressao_nota_saida_varnique(hostabi::TF_Nota_Faturada* tela) { U_Impressao_Nota_Saida_Varnique::impressao_nota_saida_varnique(*tela); }
TARVO_EXPORT void ex_ImpressaoNotaSaidaVarniqueNovo(hostabi::TF_Nota_Faturada* tela) { U_ImpressaoNotaSaidaVarniqueNovo::ImpressaoNotaSaidaVarniqueNovo(*tela); }
TARVO_EXPORT void ex_impressao_nota_saida_solvaro(hostabi::TF_Nota_Faturada* tela) { U_Impressao_Nota_Saida_Solvaro::impressao_nota_saida_solvaro(*tela); }
// The return signature resumes here, with the return screen and the printer.
TARVO_EXPORT void ex_impressao_nota_devolucao_cumbrel(hostabi::TF_Devolucao_Nota_Saida* tela, print::TextPrinter* rd) { U_Impressao_Nota_Devolucao_Cumbrel::impressao_nota_devolucao_cumbrel(*tela, *rd); }
TARVO_EXPORT void ex_impressao_nota_devolucao_cumbrel_continuo(hostabi::TF_Devolucao_Nota_Saida* tela, print::TextPrinter* rd) { U_Impressao_Nota_Devolucao_Cumbrel_Continuo::impressao_nota_devolucao_cumbrel_continuo(*tela, *rd); }
TARVO_EXPORT void ex_impressao_nota_devolucao_cumbrel_monsaro(hostabi::TF_Devolucao_Nota_Saida* tela, print::TextPrinter* rd) { U_Impressao_Nota_Devolucao_Cumbrel_Monsaro::impressao_nota_devolucao_cumbrel_monsaro(*tela, *rd); }
// The same layout word appears in three families with three signatures:
// ex_impressao_nota_saida_cumbrel_calveno takes TF_Nota_Faturada alone, this one takes
// TF_Devolucao_Nota_Saida and a printer, and ex_impressao_nota_avulsa_cumbrel_calveno takes
// TF_Nota_Avulsa and a printer. The document word in the name therefore decides which arguments
// the host has to pass.
TARVO_EXPORT void ex_impressao_nota_devolucao_cumbrel_calveno(hostabi::TF_Devolucao_Nota_Saida* tela, print::TextPrinter* rd) { U_Impressao_Nota_Devolucao_Cumbrel_Calveno::impressao_nota_devolucao_cumbrel_calveno(*tela, *rd); }
TARVO_EXPORT void ex_impressao_nota_devolucao_cumbrel_perudal(hostabi::TF_Devolucao_Nota_Saida* tela, print::TextPrinter* rd) { U_Impressao_Nota_Devolucao_Cumbrel_Perudal::impressao_nota_devolucao_cumbrel_perudal(*tela, *rd); }
TARVO_EXPORT void ex_impressao_nota_devolucao_cumbrel_rosteiro(hostabi::TF_Devolucao_Nota_Saida* tela, print::TextPrinter* rd) { U_Impressao_Nota_Devolucao_Cumbrel_Rosteiro::impressao_nota_devolucao_cumbrel_rosteiro(*tela, *rd); }
TARVO_EXPORT void ex_impressao_nota_devolucao_astomar(hostabi::TF_Devolucao_Nota_Saida* tela, print::TextPrinter* rd) { U_Impressao_Nota_Devolucao_Astomar::impressao_nota_devolucao_astomar(*tela, *rd); }
// `astomarcp` is a layout separate from `astomar`, not an option of it. The pair exists in the
// outgoing, return and stand-alone families, each time as two units with two exports.
TARVO_EXPORT void ex_impressao_nota_devolucao_astomarcp(hostabi::TF_Devolucao_Nota_Saida* tela, print::TextPrinter* rd) { U_Impressao_Nota_Devolucao_AstomarCP::impressao_nota_devolucao_astomarcp(*tela, *rd); }

// Stand-alone invoices: the host's stand-alone invoice screen and its printer component.
TARVO_EXPORT void ex_impressao_nota_avulsa_cumbrel(hostabi::TF_Nota_Avulsa* tela, print::TextPrinter* rd) { U_Impressao_Nota_Avulsa_Cumbrel::impressao_nota_avulsa_cumbrel(*tela, *rd); }
TARVO_EXPORT void ex_impressao_nota_avulsa_cumbrel_monsaro(hostabi::TF_Nota_Avulsa* tela, print::TextPrinter* rd) { U_Impressao_Nota_Avulsa_Cumbrel_Monsaro::impressao_nota_avulsa_cumbrel_monsaro(*tela, *rd); }
TARVO_EXPORT void ex_impressao_nota_avulsa_cumbrel_calveno(hostabi::TF_Nota_Avulsa* tela, print::TextPrinter* rd) { U_Impressao_Nota_Avulsa_Cumbrel_Calveno::impressao_nota_avulsa_cumbrel_calveno(*tela, *rd); }
TARVO_EXPORT void ex_impressao_nota_avulsa_lorvento(hostabi::TF_Nota_Avulsa* tela, print::TextPrinter* rd) { U_Impressao_Nota_Avulsa_Lorvento::impressao_nota_avulsa_lorvento(*tela, *rd); }
TARVO_EXPORT void ex_impressao_nota_avulsa_lorventonorte(hostabi::TF_Nota_Avulsa* tela, print::TextPrinter* rd) { U_Impressao_Nota_Avulsa_LorventoNorte::impressao_nota_avulsa_lorventonorte(*tela, *rd); }
// The families do not run parallel. This layout has stand-alone, `duplicata` and certificate
// entries but no outgoing or return entry, so a name built by swapping the document word may not
// exist, and the host's lookup of it would find nothing.
TARVO_EXPORT void ex_impressao_nota_avulsa_mirandel(hostabi::TF_Nota_Avulsa* tela, print::TextPrinter* rd) { U_Impressao_Nota_Avulsa_Mirandel::impressao_nota_avulsa_mirandel(*tela, *rd); }
TARVO_EXPORT void ex_impressao_nota_avulsa_cumbrel_continuo(hostabi::TF_Nota_Avulsa* tela, print::TextPrinter* rd) { U_Impressao_Nota_Avulsa_Cumbrel_Continuo::impressao_nota_avulsa_cumbrel_continuo(*tela, *rd); }
// Here the exported name keeps `cumbrel`, unlike the outgoing entry
// ex_impressao_nota_saida_perudal.
TARVO_EXPORT void ex_impressao_nota_avulsa_cumbrel_perudal(hostabi::TF_Nota_Avulsa* tela, print::TextPrinter* rd) { U_Impressao_Nota_Avulsa_Cumbrel_Perudal::impressao_nota_avulsa_cumbrel_perudal(*tela, *rd); }
TARVO_EXPORT void ex_impressao_nota_avulsa_cumbrel_rosteiro(hostabi::TF_Nota_Avulsa* tela, print::TextPrinter* rd) { U_Impressao_Nota_Avulsa_Cumbrel_Rosteiro::impressao_nota_avulsa_cumbrel_rosteiro(*tela, *rd); }
TARVO_EXPORT void ex_impressao_nota_avulsa_pintarel(hostabi::TF_Nota_Avulsa* tela, print::TextPrinter* rd) { U_Impressao_Nota_Avulsa_Pintarel::impressao_nota_avulsa_pintarel(*tela, *rd); }
// Takes the same two arguments as ex_impressao_nota_saida_avulsa_servico_Tesmundo, which is listed
// with the outgoing invoices. They are different units, and since their signatures are equal only
// the bound name keeps them apart.
TARVO_EXPORT void ex_ImpressaoNotaAvulsaTesmundoOrquelo(hostabi::TF_Nota_Avulsa* tela, print::TextPrinter* rd) { U_ImpressaoNotaAvulsaTesmundoOrquelo::ImpressaoNotaAvulsaTesmundoOrquelo(*tela, *rd); }
TARVO_EXPORT void ex_impressao_nota_avulsa_solvaro(hostabi::TF_Nota_Avulsa* tela, print::TextPrinter* rd) { U_Impressao_Nota_Avulsa_Solvaro::impressao_nota_avulsa_solvaro(*tela, *rd); }
TARVO_EXPORT void ex_impressao_nota_avulsa_selvono(hostabi::TF_Nota_Avulsa* tela, print::TextPrinter* rd) { U_Impressao_Nota_Avulsa_Selvono::impressao_nota_avulsa_selvono(*tela, *rd); }
TARVO_EXPORT void ex_impressao_nota_avulsa_caspiro(hostabi::TF_Nota_Avulsa* tela, print::TextPrinter* rd) { U_Impressao_Nota_Avulsa_Caspiro::impressao_nota_avulsa_caspiro(*tela, *rd); }
TARVO_EXPORT void ex_ImpressaoNotaAvulsaNevalto(hostabi::TF_Nota_Avulsa* tela, print::TextPrinter* rd) { U_ImpressaoNotaAvulsaNevalto::ImpressaoNotaAvulsaNevalto(*tela, *rd); }
TARVO_EXPORT void ex_impressao_nota_avulsa_murivel(hostabi::TF_Nota_Avulsa* tela, print::TextPrinter* rd) { U_Impressao_Nota_Avulsa_Murivel::impressao_nota_avulsa_murivel(*tela, *rd); }
// This layout appears in the stand-alone family only, as do pintarel and gravelo.
TARVO_EXPORT void ex_impressao_nota_avulsa_clostra(hostabi::TF_Nota_Avulsa* tela, print::TextPrinter* rd) { U_Impressao_Nota_Avulsa_Clostra::impressao_nota_avulsa_clostra(*tela, *rd); }
TARVO_EXPORT void ex_impressao_nota_avulsa_zenquil(hostabi::TF_Nota_Avulsa* tela, print::TextPrinter* rd) { U_Impressao_Nota_Avulsa_Zenquil::impressao_nota_avulsa_zenquil(*tela, *rd); }
TARVO_EXPORT void ex_ImpressaoNotaAvulsaPelumbo(hostabi::TF_Nota_Avulsa* tela, print::TextPrinter* rd) { U_ImpressaoNotaAvulsaPelumbo::ImpressaoNotaAvulsaPelumbo(*tela, *rd); }
TARVO_EXPORT void ex_impressao_nota_avulsa_ferlanda(hostabi::TF_Nota_Avulsa* tela, print::TextPrinter* rd) { U_Impressao_Nota_Avulsa_Ferlanda::impressao_nota_avulsa_ferlanda(*tela, *rd); }
TARVO_EXPORT void ex_impressao_nota_avulsa_trovesa(hostabi::TF_Nota_Avulsa* tela, print::TextPrinter* rd) { U_Impressao_Nota_Avulsa_Trovesa::impressao_nota_avulsa_trovesa(*tela, *rd); }
TARVO_EXPORT void ex_impressao_nota_avulsa_varnique(hostabi::TF_Nota_Avulsa* tela, print::TextPrinter* rd) { U_Impressao_Nota_Avulsa_Varnique::impressao_nota_avulsa_varnique(*tela, *rd); }
// As with the returns, the `Novo` layout and the plain `varnique` one remain exported side by
// side. The joined spelling belongs to the `Novo` name only.
TARVO_EXPORT void ex_ImpressaoNotaAvulsaVarniqueNovo(hostabi::TF_Nota_Avulsa* tela, print::TextPrinter* rd) { U_ImpressaoNotaAvulsaVarniqueNovo::ImpressaoNotaAvulsaVarniqueNovo(*tela, *rd); }
TARVO_EXPORT void ex_impressao_nota_avulsa_obrelin(hostabi::TF_Nota_Avulsa* tela, print::TextPrinter* rd) { U_Impressao_Nota_Avulsa_Obrelin::impressao_nota_avulsa_obrelin(*tela, *rd); }
TARVO_EXPORT void ex_impressao_nota_avulsa_astomar(hostabi::TF_Nota_Avulsa* tela, print::TextPrinter* rd) { U_Impressao_Nota_Avulsa_Astomar::impressao_nota_avulsa_astomar(*tela, *rd); }
TARVO_EXPORT void ex_impressao_nota_avulsa_astomarcp(hostabi::TF_Nota_Avulsa* tela, print::TextPrinter* rd) { U_Impressao_Nota_Avulsa_AstomarCP::impressao_nota_avulsa_astomarcp(*tela, *rd); }
TARVO_EXPORT void ex_impressao_nota_avulsa_gravelo(hostabi::TF_Nota_Avulsa* tela, print::TextPrinter* rd) { U_Impressao_Nota_Avulsa_Gravelo::impressao_nota_avulsa_gravelo(*tela, *rd); }
// The stand-alone signature ends with the entry above. The five `duplicata` entries from here on
// take the invoiced-notes screen and no printer, the same arguments as most of the outgoing
// invoices.
TARVO_EXPORT void ex_impressao_duplicata_varnique(hostabi::TF_Nota_Faturada* tela) { U_Impressao_Duplicata_Varnique::impressao_duplicata_varnique(*tela); }
TARVO_EXPORT void ex_impressao_duplicata_caspiro(hostabi::TF_Nota_Faturada* tela) { U_Impressao_Duplicata_Caspiro::impressao_duplicata_caspiro(*tela); }
TARVO_EXPORT void ex_impressao_duplicata_mirandel(hostabi::TF_Nota_Faturada* tela) { U_Impressao_Duplicata_Mirandel::impressao_duplicata_mirandel(*tela); }
TARVO_EXPORT void ex_impressao_duplicata_selvono(hostabi::TF_Nota_Faturada* tela) { U_Impressao_Duplicata_Selvono::impressao_duplicata_selvono(*tela); }
// The outgoing invoice of this layout, ex_impressao_nota_saida_jalvira, takes the same screen but
// is a separate entry. The table does not chain the two, so a host that wants both documents makes
// two calls.
TARVO_EXPORT void ex_impressao_duplicata_jalvira(hostabi::TF_Nota_Faturada* tela) { U_Impressao_Duplicata_Jalvira::impressao_duplicata_jalvira(*tela); }
// Bank slips: the host's receivables dataset and its printer component.
TARVO_EXPORT void ex_impressao_boleto_selvono(db::DataSet* titulos, print::TextPrinter* rd) { U_Impressao_Boleto_Selvono::impressao_boleto_selvono(*titulos, *rd); }
// The forwarder passes on the host's own dataset, without opening it, moving to its first record
// or restoring its position afterwards. Whatever state the unit needs or leaves behind is
// therefore a matter between the host and that unit. Both pointers must be non-null.
TARVO_EXPORT void ex_imprime_boletos_nota_saida_banco_do_brasil(db::DataSet* titulos, print::TextPrinter* rd) { U_Imprime_Boletos_Nota_Saida_Banco_do_Brasil::imprime_boletos_nota_saida_banco_do_brasil(*titulos, *rd); }
// The slips use two name patterns: `impressao_boleto_` for selvono and
// `imprime_boletos_nota_saida_` for this entry and its neighbours. The arguments are the same in
// both, dataset first and printer second.
TARVO_EXPORT void ex_imprime_boletos_nota_saida_bradesco(db::DataSet* titulos, print::TextPrinter* rd) { U_Imprime_Boletos_Nota_Saida_Bradesco::imprime_boletos_nota_saida_bradesco(*titulos, *rd); }
TARVO_EXPORT void ex_imprime_boletos_nota_saida_credinosp(db::DataSet* titulos, print::TextPrinter* rd) { U_Imprime_Boletos_Nota_Saida_Credinosp::imprime_boletos_nota_saida_credinosp(*titulos, *rd); }
TARVO_EXPORT void ex_imprime_boletos_nota_saida_real(db::DataSet* titulos, print::TextPrinter* rd) { U_Imprime_Boletos_Nota_Saida_Real::imprime_boletos_nota_saida_real(*titulos, *rd); }
// Certificates and transit guides of stand-alone invoices: the address of the host's
// variable that holds its parameter screen.
TARVO_EXPORT void ex_impressao_certificado_sanitario_quelvar(hostabi::TF_Rel_Nota_Avulsa_Certificado_Inspecao** tela) { U_ImpressaoCertificadoAvulsoQuelvar::impressao_certificado_sanitario_quelvar(*tela); }
// `tela` has one more level of indirection here than in the invoice entries. There `*tela` is the
// screen itself; here it is the pointer held in the host's variable. It is read at each call, so a
// screen the host has created anew since the last call is the one that gets used.
TARVO_EXPORT void ex_ImpressaoGuiaTransitoQuelvar(hostabi::TF_Rel_Nota_Avulsa_Certificado_Inspecao** tela) { U_ImpressaoGuiaTransitoAvulsoQuelvar::ImpressaoGuiaTransitoQuelvar(*tela); }
// The address of the variable must be valid, because it is dereferenced here. The pointer stored
// in it is not examined: a null there goes on to the unit as it is.
TARVO_EXPORT void ex_impressao_certificado_sanitario_pristano(hostabi::TF_Rel_Nota_Avulsa_Certificado_Inspecao** tela) { U_ImpressaoCertificadoAvulsoPristano::impressao_certificado_sanitario_pristano(*tela); }
TARVO_EXPORT void ex_impressao_certificado_sanitario_selvono(hostabi::TF_Rel_Nota_Avulsa_Certificado_Inspecao** tela) { U_Impressao_Certificado_Avulso_Selvono::impressao_certificado_sanitario_selvono(*tela); }
TARVO_EXPORT void ex_impressao_certificado_sanitario_cumbrel(hostabi::TF_Rel_Nota_Avulsa_Certificado_Inspecao** tela) { U_Impressao_Certificado_Avulso_Cumbrel::impressao_certificado_sanitario_cumbrel(*tela); }
// A host that passed the screen pointer itself, as it does for invoices, would have the first
// bytes of the screen object read as a pointer. What has to be passed is the address of the
// variable holding it.
TARVO_EXPORT void ex_impressao_certificado_sanitario_cumbrel_perudal(hostabi::TF_Rel_Nota_Avulsa_Certificado_Inspecao** tela) { U_Impressao_Certificado_Avulso_Cumbrel_Perudal::impressao_certificado_sanitario_cumbrel_perudal(*tela); }
TARVO_EXPORT void ex_impressao_certificado_sanitario_cumbrel_rosteiro(hostabi::TF_Rel_Nota_Avulsa_Certificado_Inspecao** tela) { U_Impressao_Certificado_Avulso_Cumbrel_Rosteiro::impressao_certificado_sanitario_cumbrel_rosteiro(*tela); }
// `CumbrelQuebral` is one layout, with a certificate here and a guide in
// ex_ImpressaoGuiaTransitoCumbrelQuebral. The plain `quebral` guide below is a different unit.
TARVO_EXPORT void ex_ImpressaoCertificadoSanitarioCumbrelQuebral(hostabi::TF_Rel_Nota_Avulsa_Certificado_Inspecao** tela) { U_ImpressaoCertificadoAvulsoCumbrelQuebral::ImpressaoCertificadoSanitarioCumbrelQuebral(*tela); }
TARVO_EXPORT void ex_impressao_certificado_sanitario_sorvanha(hostabi::TF_Rel_Nota_Avulsa_Certificado_Inspecao** tela) { U_Impressao_Certificado_Avulso_Sorvanha::impressao_certificado_sanitario_sorvanha(*tela); }
// Certificates and guides have identical parameter types, so a forwarder that called a certificate
// unit from a guide entry could still compile. The words `certificado` and `guia_transito` in the
// names are what to compare after an edit.
TARVO_EXPORT void ex_impressao_guia_transito_cumbrel(hostabi::TF_Rel_Nota_Avulsa_Certificado_Inspecao** tela) { U_Impressao_Guia_Transito_Avulso_Cumbrel::impressao_guia_transito_cumbrel(*tela); }
TARVO_EXPORT void ex_impressao_guia_transito_cumbrel_perudal(hostabi::TF_Rel_Nota_Avulsa_Certificado_Inspecao** tela) { U_Impressao_Guia_Transito_Avulso_Cumbrel_Perudal::impressao_guia_transito_cumbrel_perudal(*tela); }
// This layout has a guide but no certificate, as do quebral, gelmonte and the two hexando ones.
// Others, such as selvono and sorvanha, have only a certificate, so neither document implies the
// other.
TARVO_EXPORT void ex_impressao_guia_transito_falquim(hostabi::TF_Rel_Nota_Avulsa_Certificado_Inspecao** tela) { U_Impressao_Guia_Transito_Avulso_Falquim::impressao_guia_transito_falquim(*tela); }
TARVO_EXPORT void ex_ImpressaoGuiaTransitoCumbrelQuebral(hostabi::TF_Rel_Nota_Avulsa_Certificado_Inspecao** tela) { U_ImpressaoGuiaTransitoAvulsoCumbrelQuebral::ImpressaoGuiaTransitoCumbrelQuebral(*tela); }
TARVO_EXPORT void ex_impressao_guia_transito_quebral(hostabi::TF_Rel_Nota_Avulsa_Certificado_Inspecao** tela) { U_Impressao_Guia_Transito_Avulso_Quebral::impressao_guia_transito_quebral(*tela); }
TARVO_EXPORT void ex_impressao_guia_transito_gelmonte(hostabi::TF_Rel_Nota_Avulsa_Certificado_Inspecao** tela) { U_Impressao_Guia_Transito_Avulso_Gelmonte::impressao_guia_transito_gelmonte(*tela); }
// The namespace has a lower-case `i` after `U_`, unlike the other units with joined names, and so
// does its header. Includes and identifiers are case-sensitive on this platform, so both have to
// keep that spelling.
TARVO_EXPORT void ex_impressaoGuiaTransitoHexando(hostabi::TF_Rel_Nota_Avulsa_Certificado_Inspecao** tela) { U_impressaoGuiaTransitoAvulsoHexando::impressaoGuiaTransitoHexando(*tela); }
// The export has underscores while its namespace is written joined, with `Avulso` added. The
// called function follows the export's spelling, not the namespace's.
TARVO_EXPORT void ex_impressao_guia_transito_hexando_bormeira(hostabi::TF_Rel_Nota_Avulsa_Certificado_Inspecao** tela) { U_impressaoGuiaTransitoAvulsoHexandoBormeira::impressao_guia_transito_hexando_bormeira(*tela); }
// The guide that belongs with ex_impressao_certificado_sanitario_pristano. The two are bound and
// called independently, each reading the host's variable again for itself.
TARVO_EXPORT void ex_impressao_guia_transito_pristano(hostabi::TF_Rel_Nota_Avulsa_Certificado_Inspecao** tela) { U_ImpressaoGuiaTransitoAvulsoPristano::impressao_guia_transito_pristano(*tela); }
TARVO_EXPORT void ex_impressao_certificado_sanitario_tenquara(hostabi::TF_Rel_Nota_Avulsa_Certificado_Inspecao** tela) { U_ImpressaoCertificadoAvulsoTenquara::impressao_certificado_sanitario_tenquara(*tela); }
// This name contains `avulso`, which the tenquara and kavori certificates beside it lack, although
// all three units have `Avulso` in their namespaces. Removing it for uniformity would change the
// symbol the host looks up.
TARVO_EXPORT void ex_impressao_certificado_sanitario_avulso_dumarel(hostabi::TF_Rel_Nota_Avulsa_Certificado_Inspecao** tela) { U_ImpressaoCertificadoAvulsoDumarel::impressao_certificado_sanitario_avulso_dumarel(*tela); }
TARVO_EXPORT void ex_impressao_certificado_sanitario_kavori(hostabi::TF_Rel_Nota_Avulsa_Certificado_Inspecao** tela) { U_ImpressaoCertificadoAvulsoKavori::impressao_certificado_sanitario_kavori(*tela); }
TARVO_EXPORT void ex_impressao_guia_transito_tenquara(hostabi::TF_Rel_Nota_Avulsa_Certificado_Inspecao** tela) { U_ImpressaoGuiaTransitoAvulsoTenquara::impressao_guia_transito_tenquara(*tela); }
// The guide has the same extra `avulso` as this layout's certificate, so the pair is consistent
// with itself but not with its neighbours.
TARVO_EXPORT void ex_impressao_guia_transito_avulso_dumarel(hostabi::TF_Rel_Nota_Avulsa_Certificado_Inspecao** tela) { U_ImpressaoGuiaTransitoAvulsoDumarel::impressao_guia_transito_avulso_dumarel(*tela); }
TARVO_EXPORT void ex_impressao_guia_transito_kavori(hostabi::TF_Rel_Nota_Avulsa_Certificado_Inspecao** tela) { U_ImpressaoGuiaTransitoAvulsoKavori::impressao_guia_transito_kavori(*tela); }
TARVO_EXPORT void ex_impressao_certificado_sanitario_lorvento(hostabi::TF_Rel_Nota_Avulsa_Certificado_Inspecao** tela) { U_Impressao_Certificado_Avulso_Lorvento::impressao_certificado_sanitario_lorvento(*tela); }
// Only the certificate exists for this layout. The lorvento guide at the end of the table belongs
// to the plain `lorvento` layout and does not stand in for it.
TARVO_EXPORT void ex_impressao_certificado_sanitario_lorventonorte(hostabi::TF_Rel_Nota_Avulsa_Certificado_Inspecao** tela) { U_Impressao_Certificado_Avulso_LorventoNorte::impressao_certificado_sanitario_lorventonorte(*tela); }
TARVO_EXPORT void ex_impressao_certificado_sanitario_mirandel(hostabi::TF_Rel_Nota_Avulsa_Certificado_Inspecao** tela) { U_Impressao_Certificado_Avulso_Mirandel::impressao_certificado_sanitario_mirandel(*tela); }
TARVO_EXPORT void ex_impressao_certificado_sanitario_astomar(hostabi::TF_Rel_Nota_Avulsa_Certificado_Inspecao** tela) { U_Impressao_Certificado_Avulso_Astomar::impressao_certificado_sanitario_astomar(*tela); }
TARVO_EXPORT void ex_impressao_certificado_sanitario_ferlanda(hostabi::TF_Rel_Nota_Avulsa_Certificado_Inspecao** tela) { U_Impressao_Certificado_Avulso_Ferlanda::impressao_certificado_sanitario_ferlanda(*tela); }
// A new layout needs the include of its unit and a forwarder like this one, with the parameter
// list of its document family. A forwarder alone does not make the host use it: the host must also
// bind the new name, spelled exactly as it is here.
TARVO_EXPORT void ex_impressao_guia_transito_lorvento(hostabi::TF_Rel_Nota_Avulsa_Certificado_Inspecao** tela) { U_Impressao_Guia_Transito_Avulso_Lorvento::impressao_guia_transito_lorvento(*tela); }
