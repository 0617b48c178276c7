#include "U_Impressao_Guia_Transito_LorventoNorte.h"

#include "U_GuiaTransitoSimples.h"
#include "platform/print/FontSet.h"

namespace U_Impressao_Guia_Transito_LorventoNorte {

namespace {

using U_GuiaTransitoSimples::Motivo;
using U_Posicoes::Tabela;

constexpr int F = print::Fonte::Comp17;
constexpr int N = print::Fonte::Normal;

// The origin plant moves to column 24 in the footer of a page a further row
// breaks.
Tabela Rodape(Motivo motivo) {
    // clang-format off
    return {
        // campo                  linha col larg masc corte fonte
        {"NOTAS",                  24,  22, 0, "",   0, F},
        {"@SERIE",                 24,  52, 0, "",   0, F},
        {"@PESO",                  24,  76, 0, "",   0, F},
        {"@QUANTIDADE",            24,  96, 0, "",   0, F},
        {"@GRAUS_TEXTO",           24, 116, 0, "",   0, F},
        {"REMETENTE",              26,  86, 0, "",   0, F},
        {"@CONSIGNATARIO",         27,  86, 0, "",   0, F},
        {"ESTABELECIMENTO_ORIGEM", 28, motivo == Motivo::Item ? 24 : 30, 0, "", 0, F},
        {"EMBARCADOR",             28,  86, 0, "",   0, F},
        {"MEIO_TRANSPORTE",        29,  28, 0, "",   0, F},
        {"@DESTINO",               29,  86, 0, "",   0, F},
        {"@HORA_SEMPRE",           30,  30, 0, "",   0, F},
        {"@LACRE",                 30,  86, 0, "",   0, F},
        {"@VIAS",                  31,  61, 0, "",   0, F},
        {"@DIA",                   34,  78, 0, "",   0, N},
        {"@MES",                   34,  88, 0, "",   0, N},
        {"@ANO2",                  34, 128, 0, "",   0, N},
    };
    // clang-format on
}

// The first row's consignee, the footer row's sender and shipper; today's date.
const U_GuiaTransitoSimples::Modelo kLorventoNorte{
    .primeira = 11, .linhas = 12, .colunas = {9, 76, 97, 110}, .quantidade = "QUANTIDADE",
    .embalagem = "NATUREZA_VOLUME", .estrelas = 74, .colunaEstrelas = 9, .colunaRotulo = 9, .colunaTexto = 9,
    .fonteObservacao = N, .justifica = 74, .memo = U_GuiaTransitoSimples::Memo::Preenchido,
    .data = U_GuiaTransitoSimples::Data::Hoje, .digitados = false, .transferenciaPreenchida = false,
    .larguraQuantidade = 10, .oitoLinhas = false, .limpaDiversos = false, .rodape = Rodape, .fonte17 = false,
};

}  // namespace

// Only the model is chosen here; the row loop, the memo and the page breaks belong to the shared
// printer.
void impressao_guia_transito_lorventonorte(hostabi::TF_CertificadoInspecao& tela) {
    U_GuiaTransitoSimples::Imprime(tela, kLorventoNorte);
}

}  // namespace U_Impressao_Guia_Transito_LorventoNorte
