// The export table of libVentrel_2.so: every function the host binds by name is
// defined here and nowhere else, each a one-line forwarder.
#include "U_ImpressaoCertificadoSanitarioDumarel.h"
#include "U_ImpressaoCertificadoSanitarioKavori.h"
#include "U_ImpressaoCertificadoSanitarioPristano.h"
#include "U_ImpressaoCertificadoSanitarioQuelvar.h"
#include "U_Impressao_Certificado_Sanitario_Cumbrel.h"
#include "U_Impressao_Certificado_Sanitario_Cumbrel_Perudal.h"
#include "U_Impressao_Certificado_Sanitario_Selvono.h"
#include "U_Impressao_Certificado_Sanitario_Cumbrel_Rosteiro.h"
#include "U_ImpressaoCertificadoSanitarioCumbrelQuebral.h"
#include "U_Impressao_Certificado_Sanitario_Sorvanha.h"
#include "U_Impressao_Certificado_Sanitario_Murivel.h"
#include "U_Impressao_Certificado_Sanitario_Lorvento.h"
#include "U_Impressao_Certificado_Sanitario_LorventoNorte.h"
#include "U_Impressao_Certificado_Sanitario_Mirandel.h"
#include "U_Impressao_Certificado_Sanitario_Avulso_Mirandel.h"
#include "host/abi/TF_CertificadoInspecaoAvulsa.h"
#include "U_ImpressaoGuiaTransitoDumarel.h"
#include "U_ImpressaoGuiaTransitoHexando.h"
#include "U_ImpressaoGuiaTransitoHexandoBormeira.h"
#include "U_ImpressaoGuiaTransitoKavori.h"
#include "U_ImpressaoGuiaTransitoPristano.h"
#include "U_ImpressaoGuiaTransitoQuelvar.h"
#include "U_Impressao_Guia_Transito_Quebral.h"
#include "U_Impressao_Guia_Transito_Selvono.h"
#include "U_Impressao_Certificado_Sanitario_Astomar.h"
#include "U_Impressao_Certificado_Sanitario_Astomar_Para.h"
#include "U_Impressao_Certificado_Sanitario_Ferlanda.h"
#include "U_Impressao_Guia_Transito_Gelmonte.h"
#include "U_Impressao_Guia_Transito_Astomar.h"
#include "U_Impressao_Guia_Transito_Astomar_Para.h"
#include "U_Impressao_Guia_Transito_Varnique.h"
#include "U_Impressao_Guia_Transito_Cumbrel.h"
#include "U_Impressao_Guia_Transito_Cumbrel_Perudal.h"
#include "U_ImpressaoGuiaTransitoCumbrelQuebral.h"
#include "U_Impressao_Guia_Transito_Falquim.h"
#include "U_Impressao_Guia_Transito_Lorvento.h"
#include "U_Impressao_Guia_Transito_LorventoNorte.h"
#include "U_Impressao_Guia_Transito_Mirandel.h"
#include "U_Impressao_Guia_Transito_Avulso_Mirandel.h"
#include "export_sales/U_OrdemVendaExportacao.h"
#include "frame2/Ventrel_2.h"
#include "host/abi/Abi.h"
#include "purchasing/U_ParametroExportacao.h"

// The library's load and unload: the units' initialisation, the start-up block,
// and the units' finalisation.
__attribute__((constructor)) static void Ventrel_2_Load() { Ventrel_2::CarregaBiblioteca(); }
// The destructor attribute makes this run at dlclose, or at process exit if the library is still
// loaded then, when objects of the host may already be gone.
__attribute__((destructor)) static void Ventrel_2_Unload() { Ventrel_2::DescarregaBiblioteca(); }

// The first and third arguments are the host's and are not used.
TARVO_EXPORT void DBSync(void*, hostabi::DatabaseHandle handle, void*) { Ventrel_2::DBSync(handle); }
// Separate from the unload: the host calls it by name while the library is loaded, and
// Ventrel_2_Unload still runs later.
TARVO_EXPORT void LibExit() { Ventrel_2::LibExit(); }

// Certificates: the host's certificate screen, passed on as it came.
TARVO_EXPORT void ex_impressao_certificado_sanitario_quelvar(hostabi::TF_CertificadoInspecao* tela) {
    // Forming the reference needs a live screen, so a null tela is outside the contract of this
    // and every other forwarder that takes one. The forwarder keeps no copy of the pointer and
    // returns when the unit's function does.
    U_ImpressaoCertificadoSanitarioQuelvar::impressao_certificado_sanitario_quelvar(*tela);
}
// Here the namespace has no underscores while the exported name and the function have them; other
// units differ. The host looks up the exported spelling, so renaming a unit must leave that
// spelling unchanged.
TARVO_EXPORT void ex_impressao_certificado_sanitario_dumarel(hostabi::TF_CertificadoInspecao* tela) {
    U_ImpressaoCertificadoSanitarioDumarel::impressao_certificado_sanitario_dumarel(*tela);
}
TARVO_EXPORT void ex_impressao_certificado_sanitario_kavori(hostabi::TF_CertificadoInspecao* tela) {
    U_ImpressaoCertificadoSanitarioKavori::impressao_certificado_sanitario_kavori(*tela);
}
// One of four certificate exports with the cumbrel stem. Each of them forwards to a namespace of
// its own, so replacing the call here leaves the other three as they are.
TARVO_EXPORT void ex_impressao_certificado_sanitario_cumbrel(hostabi::TF_CertificadoInspecao* tela) {
    U_Impressao_Certificado_Sanitario_Cumbrel::impressao_certificado_sanitario_cumbrel(*tela);
}
// The variant is chosen by the symbol the host binds and not by an argument, so a further variant
// needs an export of its own.
TARVO_EXPORT void ex_impressao_certificado_sanitario_cumbrel_perudal(hostabi::TF_CertificadoInspecao* tela) {
    U_Impressao_Certificado_Sanitario_Cumbrel_Perudal::impressao_certificado_sanitario_cumbrel_perudal(*tela);
}
TARVO_EXPORT void ex_impressao_certificado_sanitario_selvono(hostabi::TF_CertificadoInspecao* tela) {
    U_Impressao_Certificado_Sanitario_Selvono::impressao_certificado_sanitario_selvono(*tela);
}
TARVO_EXPORT void ex_impressao_certificado_sanitario_pristano(hostabi::TF_CertificadoInspecao* tela) {
    U_ImpressaoCertificadoSanitarioPristano::impressao_certificado_sanitario_pristano(*tela);
}
// This variant has a certificate only: no guide below carries the rosteiro ending.
TARVO_EXPORT void ex_impressao_certificado_sanitario_cumbrel_rosteiro(hostabi::TF_CertificadoInspecao* tela) {
    U_Impressao_Certificado_Sanitario_Cumbrel_Rosteiro::impressao_certificado_sanitario_cumbrel_rosteiro(*tela);
}
// Mixed case, unlike its neighbours. Symbol names are case-sensitive, so adapting it to the
// others' style would make the host's lookup fail.
TARVO_EXPORT void ex_ImpressaoCertificadoSanitarioCumbrelQuebral(hostabi::TF_CertificadoInspecao* tela) {
    U_ImpressaoCertificadoSanitarioCumbrelQuebral::ImpressaoCertificadoSanitarioCumbrelQuebral(*tela);
}
// This export, the murivel one and the ferlanda one have no transit guide counterpart below.
TARVO_EXPORT void ex_impressao_certificado_sanitario_sorvanha(hostabi::TF_CertificadoInspecao* tela) {
    U_Impressao_Certificado_Sanitario_Sorvanha::impressao_certificado_sanitario_sorvanha(*tela);
}
TARVO_EXPORT void ex_impressao_certificado_sanitario_murivel(hostabi::TF_CertificadoInspecao* tela) {
    U_Impressao_Certificado_Sanitario_Murivel::impressao_certificado_sanitario_murivel(*tela);
}
TARVO_EXPORT void ex_impressao_certificado_sanitario_astomar(hostabi::TF_CertificadoInspecao* tela) {
    U_Impressao_Certificado_Sanitario_Astomar::impressao_certificado_sanitario_astomar(*tela);
}
// A separate unit from the one without the _para ending; the guides repeat the same pair.
TARVO_EXPORT void ex_impressao_certificado_sanitario_astomar_para(hostabi::TF_CertificadoInspecao* tela) {
    U_Impressao_Certificado_Sanitario_Astomar_Para::impressao_certificado_sanitario_astomar_para(*tela);
}
TARVO_EXPORT void ex_impressao_certificado_sanitario_ferlanda(hostabi::TF_CertificadoInspecao* tela) {
    U_Impressao_Certificado_Sanitario_Ferlanda::impressao_certificado_sanitario_ferlanda(*tela);
}
TARVO_EXPORT void ex_impressao_certificado_sanitario_lorvento(hostabi::TF_CertificadoInspecao* tela) {
    U_Impressao_Certificado_Sanitario_Lorvento::impressao_certificado_sanitario_lorvento(*tela);
}
// The last two words are joined in the exported name, without the underscore that sets off endings
// such as _perudal and _para.
TARVO_EXPORT void ex_impressao_certificado_sanitario_lorventonorte(hostabi::TF_CertificadoInspecao* tela) {
    U_Impressao_Certificado_Sanitario_LorventoNorte::impressao_certificado_sanitario_lorventonorte(*tela);
}
// The matching guide ends in mirandelbeef, so its name can't be derived from this one by swapping
// the document part.
TARVO_EXPORT void ex_impressao_certificado_sanitario_mirandel(hostabi::TF_CertificadoInspecao* tela) {
    U_Impressao_Certificado_Sanitario_Mirandel::impressao_certificado_sanitario_mirandel(*tela);
}
// The stand-alone certificate screen, passed on as it came.
TARVO_EXPORT void ex_impressao_certificado_sanitario_avulso_mirandel(hostabi::TF_CertificadoInspecaoAvulsa* tela) {
    // The parameter is a different type from that of the certificates above. As the host binds by
    // name, the compiler can't check its call: a TF_CertificadoInspecao passed here would be read
    // as an object it is not.
    U_Impressao_Certificado_Sanitario_Avulso_Mirandel::impressao_certificado_sanitario_avulso_mirandel(*tela);
}

// Transit guides: the same screen.
TARVO_EXPORT void ex_ImpressaoGuiaTransitoQuelvar(hostabi::TF_CertificadoInspecao* tela) {
    // The same ending is spelled differently per document: the certificate is
    // ex_impressao_certificado_sanitario_quelvar, while this guide is in mixed case without
    // underscores.
    U_ImpressaoGuiaTransitoQuelvar::ImpressaoGuiaTransitoQuelvar(*tela);
}
TARVO_EXPORT void ex_impressao_guia_transito_dumarel(hostabi::TF_CertificadoInspecao* tela) {
    U_ImpressaoGuiaTransitoDumarel::impressao_guia_transito_dumarel(*tela);
}
TARVO_EXPORT void ex_impressao_guia_transito_kavori(hostabi::TF_CertificadoInspecao* tela) {
    U_ImpressaoGuiaTransitoKavori::impressao_guia_transito_kavori(*tela);
}
// Of the two hexando guides this one is in mixed case and the bormeira one in lower case with
// underscores. Neither has a certificate export.
TARVO_EXPORT void ex_ImpressaoGuiaTransitoHexando(hostabi::TF_CertificadoInspecao* tela) {
    U_ImpressaoGuiaTransitoHexando::ImpressaoGuiaTransitoHexando(*tela);
}
TARVO_EXPORT void ex_impressao_guia_transito_hexando_bormeira(hostabi::TF_CertificadoInspecao* tela) {
    U_ImpressaoGuiaTransitoHexandoBormeira::impressao_guia_transito_hexando_bormeira(*tela);
}
// Distinct from ex_ImpressaoGuiaTransitoCumbrelQuebral further down, which goes to another unit.
// There is no certificate for quebral alone, only the combined one.
TARVO_EXPORT void ex_impressao_guia_transito_quebral(hostabi::TF_CertificadoInspecao* tela) {
    U_Impressao_Guia_Transito_Quebral::impressao_guia_transito_quebral(*tela);
}
TARVO_EXPORT void ex_impressao_guia_transito_pristano(hostabi::TF_CertificadoInspecao* tela) {
    U_ImpressaoGuiaTransitoPristano::impressao_guia_transito_pristano(*tela);
}
TARVO_EXPORT void ex_impressao_guia_transito_selvono(hostabi::TF_CertificadoInspecao* tela) {
    U_Impressao_Guia_Transito_Selvono::impressao_guia_transito_selvono(*tela);
}
// Exists as a guide only, as do the varnique and falquim exports.
TARVO_EXPORT void ex_impressao_guia_transito_gelmonte(hostabi::TF_CertificadoInspecao* tela) {
    U_Impressao_Guia_Transito_Gelmonte::impressao_guia_transito_gelmonte(*tela);
}
TARVO_EXPORT void ex_impressao_guia_transito_astomar(hostabi::TF_CertificadoInspecao* tela) {
    U_Impressao_Guia_Transito_Astomar::impressao_guia_transito_astomar(*tela);
}
TARVO_EXPORT void ex_impressao_guia_transito_astomar_para(hostabi::TF_CertificadoInspecao* tela) {
    U_Impressao_Guia_Transito_Astomar_Para::impressao_guia_transito_astomar_para(*tela);
}
TARVO_EXPORT void ex_impressao_guia_transito_varnique(hostabi::TF_CertificadoInspecao* tela) {
    U_Impressao_Guia_Transito_Varnique::impressao_guia_transito_varnique(*tela);
}
// The guides have three exports with the cumbrel stem against the certificates' four.
TARVO_EXPORT void ex_impressao_guia_transito_cumbrel(hostabi::TF_CertificadoInspecao* tela) {
    U_Impressao_Guia_Transito_Cumbrel::impressao_guia_transito_cumbrel(*tela);
}
TARVO_EXPORT void ex_impressao_guia_transito_cumbrel_perudal(hostabi::TF_CertificadoInspecao* tela) {
    U_Impressao_Guia_Transito_Cumbrel_Perudal::impressao_guia_transito_cumbrel_perudal(*tela);
}
// Keeps the mixed case of its certificate counterpart, so this pair differs only in the document
// part of the name.
TARVO_EXPORT void ex_ImpressaoGuiaTransitoCumbrelQuebral(hostabi::TF_CertificadoInspecao* tela) {
    U_ImpressaoGuiaTransitoCumbrelQuebral::ImpressaoGuiaTransitoCumbrelQuebral(*tela);
}
TARVO_EXPORT void ex_impressao_guia_transito_falquim(hostabi::TF_CertificadoInspecao* tela) {
    U_Impressao_Guia_Transito_Falquim::impressao_guia_transito_falquim(*tela);
}
TARVO_EXPORT void ex_impressao_guia_transito_lorvento(hostabi::TF_CertificadoInspecao* tela) {
    U_Impressao_Guia_Transito_Lorvento::impressao_guia_transito_lorvento(*tela);
}
TARVO_EXPORT void ex_impressao_guia_transito_lorventonorte(hostabi::TF_CertificadoInspecao* tela) {
    U_Impressao_Guia_Transito_LorventoNorte::impressao_guia_transito_lorventonorte(*tela);
}
// The ending mirandelbeef belongs to the exported name and the unit's function, while the
// namespace ends in Mirandel; the host depends only on the first.
TARVO_EXPORT void ex_impressao_guia_transito_mirandelbeef(hostabi::TF_CertificadoInspecao* tela) {
    U_Impressao_Guia_Transito_Mirandel::impressao_guia_transito_mirandelbeef(*tela);
}
// The one guide that takes the stand-alone screen; it must not be given the screen the other
// guides share, although the names are alike.
TARVO_EXPORT void ex_impressao_guia_transito_avulso_mirandel(hostabi::TF_CertificadoInspecaoAvulsa* tela) {
    U_Impressao_Guia_Transito_Avulso_Mirandel::impressao_guia_transito_avulso_mirandel(*tela);
}

// Form openers: the first argument is ignored.
TARVO_EXPORT void Ex_F_OrdemVendaExportacao(void*, int modal) {
    // The flag arrives as an int, and comparing it with zero makes each non-zero value count as
    // modal, 1 and -1 alike.
    Ventrel_2::AbreFormulario(U_OrdemVendaExportacao::F_OrdemVendaExportacao, modal != 0);
}
// The unused first parameter has to stay: without it modal would become the first argument, and a
// host that still passes two would have its first one read as the flag.
TARVO_EXPORT void Ex_F_ParametroExportacao(void*, int modal) {
    Ventrel_2::AbreFormulario(U_ParametroExportacao::F_ParametroExportacao, modal != 0);
}
