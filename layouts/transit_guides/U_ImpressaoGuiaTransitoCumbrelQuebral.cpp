#include "U_ImpressaoGuiaTransitoCumbrelQuebral.h"

#include "U_CertificadoPaginaCheia.h"

namespace U_ImpressaoGuiaTransitoCumbrelQuebral {

namespace {

// clang-format off
//                    notas serie peso qtde graus embarque remetente marca consig origem embarc veiculo destino hora lacre vias cidade dia mes ano
constexpr int kColunas[20]{30, 60, 80, 103, 122, 37, 106, 37, 106, 49, 106, 36, 106, 49, 106, 99, 64, 101, 115, 150};
// clang-format on

}  // namespace

void ImpressaoGuiaTransitoCumbrelQuebral(hostabi::TF_CertificadoInspecao& tela) {
    static const U_Posicoes::Tabela rodape = U_CertificadoPaginaCheia::Rodape({35, 37, 39, 41, 43, 45, 47, 50}, kColunas);
    //                                                first line, rows, row columns,   slices, footer
    static const U_CertificadoPaginaCheia::Quadro kQuadro{16, 18, {8, 80, 103, 122}, 8, &rodape};
    static const U_CertificadoPaginaCheia::Membro kCumbrelQuebral{
        .programa = "8273",
        .comestivel = kQuadro,
        .naoComestivel = kQuadro,
        .larguraObservacao = 120,
        .campoVeiculo = "PLACAS",
        .emissaoHoje = true,
        .programaNoUpdate = true,
        .guia = true,
    };
    U_CertificadoPaginaCheia::Imprime(tela, kCumbrelQuebral);
}

}  // namespace U_ImpressaoGuiaTransitoCumbrelQuebral
