#include "U_Impressao_Nota_Avulsa_Cumbrel_Rosteiro.h"

#include "U_Formulario_Avulsa_Continuo.h"

namespace U_Impressao_Nota_Avulsa_Cumbrel_Rosteiro {

namespace {

using namespace U_Formulario_Avulsa_Continuo;
using U_Formulario_Avulsa_Cumbrel::kValor;

// clang-format off
const Continuo kFormulario{
    .pagina = kPagina,
    .irmas = PlantasCumbrel(),
    // campo                          linha col larg mascara   corte fonte prefixo
    .cabecalho = {
        {"",                              2, 102, 0, "",         0,  0, "XX"},
        {"@NUMERO",                       3, 147, 0, "000000",   0, 32},
        {"DESCRICAO_NATUREZA_OPERACAO",   9,   3, 0, "",        40},
        {"@NATUREZA",                     9,  55},
        {"NOME_CLIENTE",                 12,   3},
        {"@CNPJ",                        12, 104},
        {"DATA_EMISSAO",                 12, 150},
        {"ENDERECO_CLIENTE",             14,   3},
        {"BAIRRO_CLIENTE",               14,  90},
        {"CEP_CLIENTE",                  14, 119},
        {"DATA_SAIDA",                   14, 150},
        {"CIDADE_CLIENTE",               16,   3},
        {"FONE_CLIENTE",                 16,  66},
        {"UF_CLIENTE",                   16,  95},
        {"@INSCRICAO",                   16, 103},
        {"HORA_SAIDA",                   16, 150},
        {"@NUMERO",                      83, 147, 0, "000000",   0, 32},
    },
    .linhaAntesExtenso = 18,
    //                                 numero vencimento valor
    .titulos = {.primeiraLinha = 19, .porColuna = 6, .colunas = {{0, 107, 130, 149}}},
    // The form's first totals row is line 52, so a page holds 24 grid lines (27
    // to 50) and its carried-forward line falls on 51, above the starred boxes;
    // a continued page has "DE TRANSPORTE" on 27 and 23 grid lines (28 to 50).
    .regras = Regras(24, 26),
    .item = {
        {"CODIGO_PRODUTO",                0,   2,  8},
        {"QUANTIDADE",                    0,  61,  8, "00#.###"},
        {"Codigo_Classificacao",          0,  71,  0, "",          5},
        {"CODIGO_SITUACAO_TRIBUTARIA",    0,  79},
        {"CODIGO_UNIDADE_MEDIDA",         0,  89,  0, "",          3},
        {"PESO",                          0, 100, 10, "#####.00"},
        {"VALOR_UNITARIO",                0, 120, 10, "###,###,##0.0000"},
        {"VALOR_TOTAL",                   0, 140, 10, kValor},
        {"ICMS",                          0, 153,  0, "#0.0"},
    },
    .colunaDescricao = 14,
    .colunaObservacao = 7,
    .colunaNota = 14,
    .colunaFrete = 11,
    .totais = {
        {"BASE_ICMS",                    52,  19, 0, kValor},
        {"IMPOSTO_ICMS",                 52,  50, 0, kValor},
        {"BASE_ICMS_SUBSTITUICAO",       52,  85, 0, kValor},
        {"VALOR_ICMS_SUBSTITUICAO",      52, 115, 0, kValor},
        {"TOTAL_PRODUTOS",               52, 145, 0, kValor},
        {"@FRETE",                       54,  19, 0, kValor},
        {"",                             54,  50, 0, "",         0,  0, "0,00"},
        {"DESPESAS_ACESSORIAS",          54,  85, 0, kValor},
        {"VALOR_TOTAL_IPI",              54, 115, 0, kValor},
        {"VALOR_TOTAL",                  54, 145, 0, kValor},
        {"RAZAO_SOCIAL_TRANSPORTADORA",  58,   3},
        {"TIPO_FRETE",                   58,  99},
        {"PLACA_VEICULO",                58, 107, 0, "",         0, 32},
        {"CGC_TRANSPORTADORA",           58, 133},
        {"ENDERECO_TRANSPORTADORA",      60,   3},
        {"CIDADE_TRANSPORTADORA",        60,  96},
        {"UF_TRANSPORTADORA",            60, 127},
        {"INSCRICAO_ESTADUAL_TRANSP",    60, 130},
        {"QUANTIDADE_VOLUMES",           62,  11},
        {"ESPECIE_VOLUMES",              62,  23},
        {"PESO_BRUTO",                   62, 125, 10, "###.00"},
        {"PESO_LIQUIDO",                 62, 149, 10, "###.00"},
    },
    .mascaras = {
        {52, 19}, {52, 50}, {52, 85}, {52, 115}, {52, 145},
        {54, 19}, {54, 50}, {54, 85}, {54, 115}, {54, 145},
        {58, 3}, {58, 107}, {58, 133}, {58, 99, "*"},
        {60, 3}, {60, 96}, {60, 133}, {60, 126, "**"},
        {62, 11}, {62, 23}, {62, 125}, {62, 149},
    },
    .produtor = {.linha = 64, .coluna = 3, .outros = {{9, QStringLiteral("QUENDRA. IND. COM. ALIM. LTDA.")}}},
    .linhaAdicionais = 66,
    // The ICMS lines by nature run on into the classifications' lines (71 on),
    // as the form has them.
    .linhaTributacao = 69,
    .colunasTributacao = {3, 12, 26, 46, 65},
    .linhaClassificacoes = 71,
    .classificacoesPorLinha = 1,
    .colunaClassificacoes = 3,
    .rodape = {
        {"@NUMERO",                      69, 108, 0, "000000"},
        {"NOME_CLIENTE",                 84,  40, 0, "",        60,  0, "Cliente: "},
        {"VALOR_TOTAL",                  84, 108, 0, kValor,     0,  0, "Valor Total: "},
    },
};
// clang-format on

}  // namespace

void impressao_nota_avulsa_cumbrel_rosteiro(hostabi::TF_Nota_Avulsa& tela, print::TextPrinter& rd) {
    // The table is built once and only read, so one run leaves nothing behind for the next. Its
    // parts depend on each other: Regras(24, 26) ends the grid on 26 + 24 = 50, which leaves 51
    // for the carried-forward line before the totals start on 52. A longer grid needs the totals,
    // the masks and all that follows them moved down too.
    Imprime(tela, rd, kFormulario);
}

}  // namespace U_Impressao_Nota_Avulsa_Cumbrel_Rosteiro
