/*
 * Looks up the Quelvar entry in the order-list members and lets the common Imprime print it on the
 * given screen.
 */
#include "U_ImpressaoCertificadoSanitarioQuelvar.h"

#include "U_CertificadoListaPedidos.h"

namespace U_ImpressaoCertificadoSanitarioQuelvar {

void impressao_certificado_sanitario_quelvar(hostabi::TF_CertificadoInspecao& tela) {
    U_CertificadoListaPedidos::Imprime(tela, U_CertificadoListaPedidos::Membros(U_CertificadoListaPedidos::Firma::Quelvar));
}

}  // namespace U_ImpressaoCertificadoSanitarioQuelvar
