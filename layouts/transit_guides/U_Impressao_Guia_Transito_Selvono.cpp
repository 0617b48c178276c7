#include "U_Impressao_Guia_Transito_Selvono.h"

#include "U_GuiaTransitoPequena.h"
#include "U_CertificadoInspecao.h"

namespace U_Impressao_Guia_Transito_Selvono {

namespace {
// clang-format off
//                                    F  rows breaks  columns            '*' at  typed consignee
const U_GuiaTransitoPequena::Guia kGuia{13, 9, true, {10, 71, 92, 108}, 73, 8, true};
// clang-format on
}  // namespace

void impressao_guia_transito_selvono(hostabi::TF_CertificadoInspecao& tela) {
    U_GuiaTransitoPequena::ImprimePorParametros(tela, kGuia, U_CertificadoInspecao::ImprimeBlocoGuiaSelvono);
}

}  // namespace U_Impressao_Guia_Transito_Selvono
