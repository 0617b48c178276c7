/*
 * Prints the Quelvar guide by handing the screen to the shared order-list printer with this firm's
 * guide settings.
 */
#include "U_ImpressaoGuiaTransitoQuelvar.h"

#include "U_GuiaTransitoListaPedidos.h"

namespace U_ImpressaoGuiaTransitoQuelvar {

void ImpressaoGuiaTransitoQuelvar(hostabi::TF_CertificadoInspecao& tela) {
    U_GuiaTransitoListaPedidos::Imprime(tela, U_GuiaTransitoListaPedidos::Guias(U_GuiaTransitoListaPedidos::Firma::Quelvar));
}

}  // namespace U_ImpressaoGuiaTransitoQuelvar
