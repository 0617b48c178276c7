#pragma once
// The routine of the host's stand-alone certificate screen that the library compiles.
#include <QString>

namespace hostabi {
class TF_CertificadoInspecaoAvulsa;
}

namespace U_CertificadoInspecaoAvulsa {

// U_CertificadoInspecao::TrocaQuebraLinha on the stand-alone screen.
QString TrocaQuebraLinhaAvulsa(hostabi::TF_CertificadoInspecaoAvulsa& tela, const QString& texto);

}  // namespace U_CertificadoInspecaoAvulsa
