#include "U_Impressao_Guia_Transito_Gelmonte.h"

#include "U_GuiaTransitoSimples.h"
#include "platform/print/FontSet.h"

namespace U_Impressao_Guia_Transito_Gelmonte {

namespace {

using U_GuiaTransitoSimples::Motivo;
using U_Posicoes::Tabela;

constexpr int F = print::Fonte::Comp17;
constexpr int N = print::Fonte::Normal;

// clang-format off
const Tabela kRodape{
    // campo             linha col larg masc corte fonte prefixo quando
    {"NOTAS",             24,  25, 0, "",   0, F},
    {"@SERIE",            24,  52, 0, "",   0, F},
    {"@PESO",             24,  70, 0, "",   0, F},
    {"@QUANTIDADE",       24,  90, 0, "",   0, F},
    {"@GRAUS",            24, 110, 0, "",   0, F},
    {"@PONTO_EMBARQUE",   27,  31, 0, "",   0, F},
    {"@REMETENTE_T",      27,  90, 0, "",   0, F},
    {"@MARCA_GELMONTE",   28,  25, 0, "",   0, F},
    {"@CONSIGNATARIO",    28,  90, 0, "",   0, F},
    {"@ORIGEM",           29,  35, 0, "",   0, F},
    {"@EMBARCADOR_T",     29,  90, 0, "",   0, F},
    {"PLACA_VEICULO",     30,  50, 0, "",   0, F},
    {"@DESTINO",          30,  90, 0, "",   0, F},
    {"@HORA",             31,  39, 0, "",   0, F},
    {"@LACRE",            31,  90, 0, "",   0, F},
    {"@VIAS_TEXTO",       32,  80, 0, "",   0, F},
    {"@CIDADE_EMPRESA",   35,  33, 0, "",   0, N},
    {"@DIA",              35,  88, 0, "",   0, N},
    {"@MES",              35,  99, 0, "",   0, N},
    {"@ANO2",             35, 126, 0, "",   0, N},
};
// clang-format on

Tabela Rodape(Motivo) { return kRodape; }

// Consignee from the first row, sender and shipper from the footer's row; a
// transfer edit counts only when filled; the company's billing date.
const U_GuiaTransitoSimples::Modelo kGelmonte{
    .primeira = 14, .linhas = 10, .colunas = {6, 70, 90, 110}, .quantidade = "QUANTIDADE",
    .embalagem = "NATUREZA_VOLUME", .estrelas = 74, .colunaEstrelas = 6, .colunaRotulo = 6, .colunaTexto = 12,
    .fonteObservacao = F, .justifica = 0, .memo = U_GuiaTransitoSimples::Memo::Guardado,
    .data = U_GuiaTransitoSimples::Data::Faturamento, .digitados = false, .transferenciaPreenchida = true,
    .larguraQuantidade = 9, .oitoLinhas = false, .limpaDiversos = false, .rodape = Rodape,
};

}  // namespace

// The model lives as long as the program, so passing it on by reference leaves nothing to release.
void impressao_guia_transito_gelmonte(hostabi::TF_CertificadoInspecao& tela) {
    U_GuiaTransitoSimples::Imprime(tela, kGelmonte);
}

}  // namespace U_Impressao_Guia_Transito_Gelmonte
