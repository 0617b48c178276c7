/*
 * Describes a continuous form of several pages in one constant and hands it to the shared Imprime,
 * which does the printing. The constant holds the page, the plants that take over some runs, the
 * header, the item grid with its carry lines, the totals, and the footer. It is built at start-up,
 * so PlantasCumbrel() and Regras() run then and must not rely on constants of other source files
 * that may not be initialised yet. Runs read it and never change it.
 */
#include "U_Impressao_Nota_Avulsa_Cumbrel_Continuo.h"

#include "U_Formulario_Avulsa_Continuo.h"

namespace U_Impressao_Nota_Avulsa_Cumbrel_Continuo {

namespace {

using namespace U_Formulario_Avulsa_Continuo;
using U_Formulario_Avulsa_Cumbrel::kValor;

// clang-format off
const Continuo kFormulario{
    .pagina = kPagina,
    .irmas = PlantasCumbrel(),
    // campo                          linha col larg mascara   corte fonte prefixo
    .cabecalho = {
        {"",                              3, 103, 0, "",         0,  0, "XX"},
        {"@NUMERO",                       4, 149, 0, "000000",   0, 32},
        {"DESCRICAO_NATUREZA_OPERACAO",  10,   3, 0, "",        40},
        {"@NATUREZA",                    10,  55},
        {"NOME_CLIENTE",                 13,   3},
        {"@CNPJ",                        13, 104},
        {"DATA_EMISSAO",                 13, 150},
        {"ENDERECO_CLIENTE",             15,   3},
        {"BAIRRO_CLIENTE",               15,  90},
        {"CEP_CLIENTE",                  15, 119},
        {"DATA_SAIDA",                   15, 150},
        {"CIDADE_CLIENTE",               17,   3},
        {"FONE_CLIENTE",                 17,  66},
        {"UF_CLIENTE",                   17,  95},
        {"@INSCRICAO",                   17, 103},
        {"HORA_SAIDA",                   17, 150},
        {"@NUMERO",                      85, 149, 0, "000000",   0, 32},
    },
    .linhaAntesExtenso = 19,
    //                                 numero vencimento valor
    .titulos = {.primeiraLinha = 21, .porColuna = 4, .colunas = {{0, 107, 130, 149}}},
    // 25 grid lines, 28 to 52; "A TRANSPORTAR" on 53, "DE TRANSPORTE" on 28.
    .regras = Regras(25, 27),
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
        {"IPI",                           0, 157,  0, "#0.0"},
    },
    .colunaDescricao = 14,
    .colunaObservacao = 7,
    .colunaNota = 14,
    .colunaFrete = 11,
    .totais = {
        {"BASE_ICMS",                    57,  19, 0, kValor},
        {"IMPOSTO_ICMS",                 57,  50, 0, kValor},
        {"BASE_ICMS_SUBSTITUICAO",       57,  85, 0, kValor},
        {"VALOR_ICMS_SUBSTITUICAO",      57, 115, 0, kValor},
        {"TOTAL_PRODUTOS",               57, 145, 0, kValor},
        {"@FRETE",                       59,  19, 0, kValor},
        {"",                             59,  50, 0, "",         0,  0, "0,00"},
        {"DESPESAS_ACESSORIAS",          59,  85, 0, kValor},
        {"VALOR_TOTAL_IPI",              59, 115, 0, kValor},
        {"VALOR_TOTAL",                  59, 145, 0, kValor},
        {"RAZAO_SOCIAL_TRANSPORTADORA",  63,   3},
        {"TIPO_FRETE",                   63,  99},
        {"PLACA_VEICULO",                63, 107, 0, "",         0, 32},
        {"CGC_TRANSPORTADORA",           63, 133},
        {"ENDERECO_TRANSPORTADORA",      65,   3},
        {"CIDADE_TRANSPORTADORA",        65,  96},
        {"UF_TRANSPORTADORA",            65, 127},
        {"INSCRICAO_ESTADUAL_TRANSP",    65, 130},
        {"QUANTIDADE_VOLUMES",           67,  11},
        {"ESPECIE_VOLUMES",              67,  23},
        {"PESO_BRUTO",                   67, 125, 10, "###.00"},
        {"PESO_LIQUIDO",                 67, 149, 10, "###.00"},
    },
    .mascaras = {
        {57, 19}, {57, 50}, {57, 85}, {57, 115}, {57, 145},
        {59, 19}, {59, 50}, {59, 85}, {59, 115}, {59, 145},
        {63, 3}, {63, 107}, {63, 133}, {63, 99, "*"},
        {65, 3}, {65, 96}, {65, 133}, {65, 126, "**"},
        {67, 5}, {67, 23}, {67, 128}, {67, 151},
    },
    .produtor = {.linha = 71, .coluna = 3},
    .linhaAdicionais = 72,
    .linhaTributacao = 72,
    .colunasTributacao = {87, 93, 110, 125, 143},
    .linhaClassificacoes = 76,
    .classificacoesPorLinha = 4,
    .colunaClassificacoes = 88,
    .rodape = {
        {"NOME_CLIENTE",                 85,  40, 0, "",        60,  0, "Cliente: "},
        {"VALOR_TOTAL",                  85, 108, 0, kValor,     0,  0, "Valor Total: "},
    },
};
// clang-format on

}  // namespace

void impressao_nota_avulsa_cumbrel_continuo(hostabi::TF_Nota_Avulsa& tela, print::TextPrinter& rd) {
    Imprime(tela, rd, kFormulario);
}

}  // namespace U_Impressao_Nota_Avulsa_Cumbrel_Continuo
