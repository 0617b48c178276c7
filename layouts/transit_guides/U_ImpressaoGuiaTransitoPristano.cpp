/*
 * Prints the Pristano guide through the shared Pristano certificate printer, asking it for the
 * guide document.
 */
#include "U_ImpressaoGuiaTransitoPristano.h"

#include "U_CertificadoPristano.h"

namespace U_ImpressaoGuiaTransitoPristano {

void impressao_guia_transito_pristano(hostabi::TF_CertificadoInspecao& tela) {
    U_CertificadoPristano::Imprime(tela, U_CertificadoPristano::Documento::Guia);
}

}  // namespace U_ImpressaoGuiaTransitoPristano
