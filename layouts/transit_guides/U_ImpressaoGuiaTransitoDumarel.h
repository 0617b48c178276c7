#pragma once
// The Dumarel transit guide, an order-list guide (U_GuiaTransitoListaPedidos).
namespace hostabi {
class TF_CertificadoInspecao;
}

namespace U_ImpressaoGuiaTransitoDumarel {

void impressao_guia_transito_dumarel(hostabi::TF_CertificadoInspecao& tela);

}  // namespace U_ImpressaoGuiaTransitoDumarel
