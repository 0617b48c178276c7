#include "U_Impressao_Guia_Transito_Astomar_Para.h"

#include "U_GuiaTransitoSimples.h"
#include "platform/print/FontSet.h"

namespace U_Impressao_Guia_Transito_Astomar_Para {

namespace {

using U_GuiaTransitoSimples::Motivo;
using U_Posicoes::Tabela;

constexpr int F = print::Fonte::Comp17;
constexpr int N = print::Fonte::Normal;

// No boarding point, brand, origin plant, copies or city.
// clang-format off
const Tabela kRodape{
    // campo             linha col larg masc corte fonte
    {"NOTAS",             30,  23, 0, "",   0, F},
    {"@SERIE",            30,  53, 0, "",   0, F},
    {"@PESO",             30,  66, 0, "",   0, F},
    {"@QUANTIDADE",       30,  85, 0, "",   0, F},
    {"@GRAUS",            30, 108, 0, "",   0, F},
    {"@REMETENTE_SIF",    32,  88, 0, "",   0, F},
    {"@CONSIGNATARIO",    33,  88, 0, "",   0, F},
    {"@EMBARCADOR_SIF",   34,  90, 0, "",   0, F},
    {"PLACA_VEICULO",     35,  50, 0, "",   0, F},
    {"@DESTINO",          35,  88, 0, "",   0, F},
    {"@HORA",             36,  35, 0, "",   0, F},
    {"@LACRE",            36,  88, 0, "",   0, F},
    {"@DIA",              40,  75, 0, "",   0, N},
    {"@MES",              40,  98, 0, "",   0, N},
    {"@ANO4",             40, 125, 0, "",   0, N},
};
// clang-format on

// The footer that closes a page for a further observation line prints the
// numbers and the series a few columns off.
Tabela Rodape(Motivo motivo) {
    Tabela t = kRodape;
    if (motivo == Motivo::Observacao) {
        t[0].coluna = 27;
        t[1].coluna = 50;
    }
    return t;
}

const U_GuiaTransitoSimples::Modelo kAstomarPara{
    .primeira = 15, .linhas = 14, .colunas = {4, 66, 85, 108}, .quantidade = "QUANTIDADE",
    .embalagem = "NATUREZA_VOLUME", .estrelas = 74, .colunaEstrelas = 4, .colunaRotulo = 4, .colunaTexto = 10,
    .fonteObservacao = N, .justifica = 72, .memo = U_GuiaTransitoSimples::Memo::Aparado,
    .data = U_GuiaTransitoSimples::Data::EmissaoOuRelatorio, .digitados = true, .transferenciaPreenchida = false,
    .larguraQuantidade = 10, .oitoLinhas = false, .limpaDiversos = false, .rodape = Rodape,
};

}  // namespace

void impressao_guia_transito_astomar_para(hostabi::TF_CertificadoInspecao& tela) {
    U_GuiaTransitoSimples::Imprime(tela, kAstomarPara);
}

}  // namespace U_Impressao_Guia_Transito_Astomar_Para
