#include "U_Impressao_Guia_Transito_Cumbrel_Perudal.h"

#include "U_CertificadoPaginaCheia.h"

namespace U_Impressao_Guia_Transito_Cumbrel_Perudal {

namespace {

using U_CertificadoPaginaCheia::Rodape;

constexpr int kLinhasRodape[8]{29, 33, 35, 37, 39, 41, 43, 47};
// clang-format off
//                        notas serie peso qtde graus embarque remetente marca consig origem embarc veiculo destino hora lacre vias cidade dia mes ano
constexpr int kComestivel[20]    {30, 60, 85, 106, 132, 37, 107, 37, 107, 40, 107, 34, 107, 49, 107, 85, 64, 101, 117, 150};
constexpr int kNaoComestivel[20] {30, 60, 85, 106, 132, 37, 107, 37, 107, 40, 107, 37, 107, 49, 107, 85, 64, 101, 117, 150};
// clang-format on

}  // namespace

void impressao_guia_transito_cumbrel_perudal(hostabi::TF_CertificadoInspecao& tela) {
    static const U_Posicoes::Tabela comestivel = Rodape(kLinhasRodape, kComestivel);
    static const U_Posicoes::Tabela naoComestivel = Rodape(kLinhasRodape, kNaoComestivel);
    static const U_CertificadoPaginaCheia::Membro kCumbrelPerudal{
        .programa = "",
        // first line, rows, row columns, slices, footer
        .comestivel = {17, 12, {8, 85, 106, 130}, 8, &comestivel},
        .naoComestivel = {17, 12, {8, 85, 106, 130}, 8, &naoComestivel},
        .larguraObservacao = 120,
        .campoVeiculo = "PLACA_VEICULO",
        .emissaoHoje = true,
        .guia = true,
    };
    U_CertificadoPaginaCheia::Imprime(tela, kCumbrelPerudal);
}

}  // namespace U_Impressao_Guia_Transito_Cumbrel_Perudal
