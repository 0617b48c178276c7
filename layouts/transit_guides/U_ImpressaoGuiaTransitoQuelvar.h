#pragma once
// The Quelvar transit guide, an order-list guide (U_GuiaTransitoListaPedidos).
namespace hostabi {
class TF_CertificadoInspecao;
}

namespace U_ImpressaoGuiaTransitoQuelvar {

void ImpressaoGuiaTransitoQuelvar(hostabi::TF_CertificadoInspecao& tela);

}  // namespace U_ImpressaoGuiaTransitoQuelvar
