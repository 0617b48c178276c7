/*
 * Starts the shared Pristano run with Documento::Certificado, which selects the certificate's
 * rules over the guide's.
 */
#include "U_ImpressaoCertificadoSanitarioPristano.h"

#include "U_CertificadoPristano.h"

namespace U_ImpressaoCertificadoSanitarioPristano {

void impressao_certificado_sanitario_pristano(hostabi::TF_CertificadoInspecao& tela) {
    U_CertificadoPristano::Imprime(tela, U_CertificadoPristano::Documento::Certificado);
}

}  // namespace U_ImpressaoCertificadoSanitarioPristano
