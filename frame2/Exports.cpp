// The export table of libVentrel_2.so: every function the host binds by name is
// defined here and nowhere else, each a one-line forwarder.
#include "U_ImpressaoCertificadoSanitarioDumarel.h"
#include "U_ImpressaoCertificadoSanitarioKavori.h"
#include "U_ImpressaoCertificadoSanitarioQuelvar.h"
#include "U_Impressao_Certificado_Sanitario_Cumbrel.h"
#include "U_Impressao_Certificado_Sanitario_Cumbrel_Perudal.h"
#include "U_Impressao_Certificado_Sanitario_Lorvento.h"
#include "U_Impressao_Certificado_Sanitario_LorventoNorte.h"
#include "U_Impressao_Certificado_Sanitario_Mirandel.h"
#include "U_Impressao_Certificado_Sanitario_Avulso_Mirandel.h"
#include "host/abi/TF_CertificadoInspecaoAvulsa.h"
#include "U_ImpressaoGuiaTransitoDumarel.h"
#include "U_ImpressaoGuiaTransitoKavori.h"
#include "U_ImpressaoGuiaTransitoQuelvar.h"
#include "export_sales/U_OrdemVendaExportacao.h"
#include "frame2/Ventrel_2.h"
#include "host/abi/Abi.h"
#include "purchasing/U_ParametroExportacao.h"

// The library's load and unload: the units' initialisation, the start-up block,
// and the units' finalisation.
__attribute__((constructor)) static void Ventrel_2_Load() { Ventrel_2::CarregaBiblioteca(); }
__attribute__((destructor)) static void Ventrel_2_Unload() { Ventrel_2::DescarregaBiblioteca(); }

// The first and third arguments are the host's and are not used.
TARVO_EXPORT void DBSync(void*, hostabi::DatabaseHandle handle, void*) { Ventrel_2::DBSync(handle); }
TARVO_EXPORT void LibExit() { Ventrel_2::LibExit(); }

// Certificates: the host's certificate screen, passed on as it came.
TARVO_EXPORT void ex_impressao_certificado_sanitario_quelvar(hostabi::TF_CertificadoInspecao* tela) {
    U_ImpressaoCertificadoSanitarioQuelvar::impressao_certificado_sanitario_quelvar(*tela);
}
TARVO_EXPORT void ex_impressao_certificado_sanitario_dumarel(hostabi::TF_CertificadoInspecao* tela) {
    U_ImpressaoCertificadoSanitarioDumarel::impressao_certificado_sanitario_dumarel(*tela);
}
TARVO_EXPORT void ex_impressao_certificado_sanitario_kavori(hostabi::TF_CertificadoInspecao* tela) {
    U_ImpressaoCertificadoSanitarioKavori::impressao_certificado_sanitario_kavori(*tela);
}
TARVO_EXPORT void ex_impressao_certificado_sanitario_cumbrel(hostabi::TF_CertificadoInspecao* tela) {
    U_Impressao_Certificado_Sanitario_Cumbrel::impressao_certificado_sanitario_cumbrel(*tela);
}
TARVO_EXPORT void ex_impressao_certificado_sanitario_cumbrel_perudal(hostabi::TF_CertificadoInspecao* tela) {
    U_Impressao_Certificado_Sanitario_Cumbrel_Perudal::impressao_certificado_sanitario_cumbrel_perudal(*tela);
}
TARVO_EXPORT void ex_impressao_certificado_sanitario_lorvento(hostabi::TF_CertificadoInspecao* tela) {
    U_Impressao_Certificado_Sanitario_Lorvento::impressao_certificado_sanitario_lorvento(*tela);
}
TARVO_EXPORT void ex_impressao_certificado_sanitario_lorventonorte(hostabi::TF_CertificadoInspecao* tela) {
    U_Impressao_Certificado_Sanitario_LorventoNorte::impressao_certificado_sanitario_lorventonorte(*tela);
}
TARVO_EXPORT void ex_impressao_certificado_sanitario_mirandel(hostabi::TF_CertificadoInspecao* tela) {
    U_Impressao_Certificado_Sanitario_Mirandel::impressao_certificado_sanitario_mirandel(*tela);
}
// The stand-alone certificate screen, passed on as it came.
TARVO_EXPORT void ex_impressao_certificado_sanitario_avulso_mirandel(hostabi::TF_CertificadoInspecaoAvulsa* tela) {
    U_Impressao_Certificado_Sanitario_Avulso_Mirandel::impressao_certificado_sanitario_avulso_mirandel(*tela);
}

// Transit guides: the same screen.
TARVO_EXPORT void ex_ImpressaoGuiaTransitoQuelvar(hostabi::TF_CertificadoInspecao* tela) {
    U_ImpressaoGuiaTransitoQuelvar::ImpressaoGuiaTransitoQuelvar(*tela);
}
TARVO_EXPORT void ex_impressao_guia_transito_dumarel(hostabi::TF_CertificadoInspecao* tela) {
    U_ImpressaoGuiaTransitoDumarel::impressao_guia_transito_dumarel(*tela);
}
TARVO_EXPORT void ex_impressao_guia_transito_kavori(hostabi::TF_CertificadoInspecao* tela) {
    U_ImpressaoGuiaTransitoKavori::impressao_guia_transito_kavori(*tela);
}

// Form openers: the first argument is ignored.
TARVO_EXPORT void Ex_F_OrdemVendaExportacao(void*, int modal) {
    Ventrel_2::AbreFormulario(U_OrdemVendaExportacao::F_OrdemVendaExportacao, modal != 0);
}
TARVO_EXPORT void Ex_F_ParametroExportacao(void*, int modal) {
    Ventrel_2::AbreFormulario(U_ParametroExportacao::F_ParametroExportacao, modal != 0);
}
