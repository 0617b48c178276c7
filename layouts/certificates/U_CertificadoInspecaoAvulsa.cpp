/*
 * Forwards the stand-alone screen's line-break replacement to the shared TrocaQuebras; the screen
 * argument is not used.
 */
#include "U_CertificadoInspecaoAvulsa.h"

#include "U_CertificadoInspecao.h"

namespace U_CertificadoInspecaoAvulsa {

QString TrocaQuebraLinhaAvulsa(hostabi::TF_CertificadoInspecaoAvulsa&, const QString& texto) {
    return U_CertificadoInspecao::TrocaQuebras(texto);
}

}  // namespace U_CertificadoInspecaoAvulsa
