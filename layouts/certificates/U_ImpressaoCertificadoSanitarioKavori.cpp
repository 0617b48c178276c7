/*
 * Selects the Kavori entry among the order-list members and hands it, with the screen, to their
 * common Imprime.
 */
#include "U_ImpressaoCertificadoSanitarioKavori.h"

#include "U_CertificadoListaPedidos.h"

namespace U_ImpressaoCertificadoSanitarioKavori {

void impressao_certificado_sanitario_kavori(hostabi::TF_CertificadoInspecao& tela) {
    U_CertificadoListaPedidos::Imprime(tela, U_CertificadoListaPedidos::Membros(U_CertificadoListaPedidos::Firma::Kavori));
}

}  // namespace U_ImpressaoCertificadoSanitarioKavori
