/*
 * Prints the Kavori guide by handing the screen to the shared order-list printer with this firm's
 * guide settings.
 */
#include "U_ImpressaoGuiaTransitoKavori.h"

#include "U_GuiaTransitoListaPedidos.h"

namespace U_ImpressaoGuiaTransitoKavori {

void impressao_guia_transito_kavori(hostabi::TF_CertificadoInspecao& tela) {
    U_GuiaTransitoListaPedidos::Imprime(tela, U_GuiaTransitoListaPedidos::Guias(U_GuiaTransitoListaPedidos::Firma::Kavori));
}

}  // namespace U_ImpressaoGuiaTransitoKavori
