#include "U_Impressao_Guia_Transito_Cumbrel.h"

#include "U_CertificadoPaginaCheia.h"

namespace U_Impressao_Guia_Transito_Cumbrel {

namespace {

using U_CertificadoPaginaCheia::Rodape;

// clang-format off
//                        notas serie peso qtde graus embarque remetente marca consig origem embarc veiculo destino hora lacre vias cidade dia mes ano
constexpr int kComestivel[20]    {30, 60, 80, 103, 122, 37, 107, 37, 107, 49, 107, 37, 107, 49, 107, 104, 64, 101, 115, 150};
constexpr int kNaoComestivel[20] {30, 60, 80, 103, 122, 37, 107, 37, 107, 49, 107, 36, 107, 49, 107, 104, 64, 101, 115, 150};
// clang-format on

}  // namespace

void impressao_guia_transito_cumbrel(hostabi::TF_CertificadoInspecao& tela) {
    static const U_Posicoes::Tabela comestivel = Rodape({36, 38, 40, 42, 44, 47, 49, 51}, kComestivel);
    static const U_Posicoes::Tabela naoComestivel = Rodape({35, 37, 39, 42, 44, 46, 48, 50}, kNaoComestivel);
    static const U_CertificadoPaginaCheia::Membro kCumbrel{
        .programa = "",
        // first line, rows, row columns, slices, footer
        .comestivel = {17, 18, {8, 80, 103, 122}, 8, &comestivel},
        .naoComestivel = {17, 17, {8, 80, 103, 122}, 8, &naoComestivel},
        .larguraObservacao = 120,
        .campoVeiculo = "PLACAS",
        .emissaoHoje = true,
        .guia = true,
    };
    U_CertificadoPaginaCheia::Imprime(tela, kCumbrel);
}

}  // namespace U_Impressao_Guia_Transito_Cumbrel
