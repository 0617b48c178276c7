/*
 * Prints the Dumarel guide by handing the screen to the shared order-list printer with this firm's
 * guide settings.
 */
#include "U_ImpressaoGuiaTransitoDumarel.h"

#include "U_GuiaTransitoListaPedidos.h"

namespace U_ImpressaoGuiaTransitoDumarel {

void impressao_guia_transito_dumarel(hostabi::TF_CertificadoInspecao& tela) {
    U_GuiaTransitoListaPedidos::Imprime(tela, U_GuiaTransitoListaPedidos::Guias(U_GuiaTransitoListaPedidos::Firma::Dumarel));
}

}  // namespace U_ImpressaoGuiaTransitoDumarel
