#pragma once
// The Kavori transit guide, an order-list guide (U_GuiaTransitoListaPedidos).
namespace hostabi {
class TF_CertificadoInspecao;
}

namespace U_ImpressaoGuiaTransitoKavori {

void impressao_guia_transito_kavori(hostabi::TF_CertificadoInspecao& tela);

}  // namespace U_ImpressaoGuiaTransitoKavori
