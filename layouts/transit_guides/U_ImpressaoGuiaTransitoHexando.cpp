#include "U_ImpressaoGuiaTransitoHexando.h"

#include "U_GuiaTransitoPequena.h"
#include "U_CertificadoInspecao.h"

namespace U_ImpressaoGuiaTransitoHexando {

namespace {
// clang-format off
//                                    F  rows breaks  columns            '*' at  typed consignee
const U_GuiaTransitoPequena::Guia kGuia{11, 12, true, {10, 68, 92, 108}, 73, 8, false};
// clang-format on
}  // namespace

void ImpressaoGuiaTransitoHexando(hostabi::TF_CertificadoInspecao& tela) {
    U_GuiaTransitoPequena::ImprimePorParametros(tela, kGuia, U_CertificadoInspecao::ImprimeBlocoGuiaHexando);
}

}  // namespace U_ImpressaoGuiaTransitoHexando
