/*
 * Picks the Dumarel entry from the members of the order-list certificate and passes it with the
 * screen to the shared printing routine.
 */
#include "U_ImpressaoCertificadoSanitarioDumarel.h"

#include "U_CertificadoListaPedidos.h"

namespace U_ImpressaoCertificadoSanitarioDumarel {

void impressao_certificado_sanitario_dumarel(hostabi::TF_CertificadoInspecao& tela) {
    U_CertificadoListaPedidos::Imprime(tela, U_CertificadoListaPedidos::Membros(U_CertificadoListaPedidos::Firma::Dumarel));
}

}  // namespace U_ImpressaoCertificadoSanitarioDumarel
