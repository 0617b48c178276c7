/*
 * Describes one certificate as constant data and leaves the printing to U_CertificadoPaginaCheia.
 */
#include "U_ImpressaoCertificadoSanitarioCumbrelQuebral.h"

#include "U_CertificadoPaginaCheia.h"
#include "U_Impressao_Certificado_Sanitario_Cumbrel.h"

namespace U_ImpressaoCertificadoSanitarioCumbrelQuebral {

void ImpressaoCertificadoSanitarioCumbrelQuebral(hostabi::TF_CertificadoInspecao& tela) {
    // Built on the first call and kept for later ones, so nothing belonging to a single run may go
    // in here; the footer is held by address and must live as long.
    static const U_CertificadoPaginaCheia::Quadro kQuadro{
        16, 18, {8, 80, 103, 122}, 8, &U_Impressao_Certificado_Sanitario_Cumbrel::RodapeComestivel()};
    static const U_CertificadoPaginaCheia::Membro kCumbrelQuebral{
        .programa = "8274",
        .comestivel = kQuadro,
        .naoComestivel = kQuadro,
        .larguraObservacao = 120,
        .campoVeiculo = "PLACAS",
        .emissaoHoje = true,
        .programaNoUpdate = true,
    };
    U_CertificadoPaginaCheia::Imprime(tela, kCumbrelQuebral);
}

}  // namespace U_ImpressaoCertificadoSanitarioCumbrelQuebral
