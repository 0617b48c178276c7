#include "U_Impressao_Guia_Transito_Falquim.h"

#include "U_CertificadoPaginaCheia.h"

namespace U_Impressao_Guia_Transito_Falquim {

namespace {

// clang-format off
//                    notas serie peso qtde graus embarque remetente marca consig origem embarc veiculo destino hora lacre vias cidade dia mes ano
constexpr int kColunas[20]{18, 41, 68, 86, 115, 22, 83, 22, 83, 32, 83, 25, 83, 42, 83, 81, 33, 73, 83, 123};
// clang-format on

constexpr U_CertificadoPaginaCheia::Impressora kPagina{48, 136, print::TamanhoLPP::Oito, print::FonteTamanho::S17cpp};

}  // namespace

void impressao_guia_transito_falquim(hostabi::TF_CertificadoInspecao& tela) {
    static const U_Posicoes::Tabela rodape = U_CertificadoPaginaCheia::Rodape({33, 36, 38, 40, 42, 44, 46, 49}, kColunas);
    //                                                first line, rows, row columns,   slices, footer
    static const U_CertificadoPaginaCheia::Quadro kQuadro{17, 14, {1, 68, 86, 108}, 1, &rodape};
    static const U_CertificadoPaginaCheia::Membro kFalquim{
        .programa = "",
        .comestivel = kQuadro,
        .naoComestivel = kQuadro,
        .larguraObservacao = 131,
        .campoVeiculo = "PLACAS",
        .emissaoHoje = false,
        .impressora = &kPagina,
        .guia = true,
    };
    U_CertificadoPaginaCheia::Imprime(tela, kFalquim);
}

}  // namespace U_Impressao_Guia_Transito_Falquim
