/*
 * Sets out a continuous form whose receivables stand in two columns and whose taxes and
 * classifications go on the left, and passes it to the shared Imprime. The whole layout is one
 * constant, filled at start-up with the help of PlantasCumbrel() and Regras(), and the entry
 * function adds nothing but the screen and the printer. A change to Imprime reaches the other
 * layouts that call it, whereas a change to the constant stays with this form.
 */
#include "U_Impressao_Nota_Avulsa_Cumbrel_Perudal.h"

#include "U_Formulario_Avulsa_Continuo.h"

namespace U_Impressao_Nota_Avulsa_Cumbrel_Perudal {

namespace {

using namespace U_Formulario_Avulsa_Continuo;
using U_Formulario_Avulsa_Cumbrel::kValor;

// clang-format off
const Continuo kFormulario{
    .pagina = kPagina,
    .irmas = PlantasCumbrel(),
    // campo                          linha col larg mascara   corte fonte prefixo
    .cabecalho = {
        {"",                              3, 104, 0, "",         0,  0, "XX"},
        {"@NUMERO",                       1, 147, 0, "000000",   0, 32},
        {"DESCRICAO_NATUREZA_OPERACAO",   9,   2, 0, "",        40, 128},
        {"@NATUREZA",                     9,  48},
        {"NOME_CLIENTE",                 13,   3},
        {"@CNPJ",                        13, 104},
        {"DATA_EMISSAO",                 13, 150},
        {"ENDERECO_CLIENTE",             16,   3},
        {"BAIRRO_CLIENTE",               16,  90},
        {"CEP_CLIENTE",                  16, 119},
        {"DATA_SAIDA",                   16, 150},
        {"CIDADE_CLIENTE",               19,   3},
        {"FONE_CLIENTE",                 19,  66},
        {"UF_CLIENTE",                   19,  95},
        {"@INSCRICAO",                   19, 103},
        {"HORA_SAIDA",                   19, 150},
        {"@NUMERO",                      81, 147, 0, "000000",   0, 32},
    },
    .linhaAntesExtenso = 0,
    // The form's receivables block is lines 22 to 25 in two columns: four a
    // column, so the second column takes the 5th to 8th receivables.
    //                                 numero vencimento valor
    .titulos = {.primeiraLinha = 22, .porColuna = 4, .colunas = {{0, 22, 34, 63}, {0, 50, 61, 72}}},
    // 24 grid lines, 28 to 51; "A TRANSPORTAR" on 52, "DE TRANSPORTE" on 28.
    .regras = Regras(24, 27),
    .item = {
        {"CODIGO_PRODUTO",                0,   1,  8},
        {"QUANTIDADE",                    0,  53,  8, "00#.###"},
        {"Codigo_Classificacao",          0,  64,  0, "",          5},
        {"CODIGO_SITUACAO_TRIBUTARIA",    0,  70},
        {"CODIGO_UNIDADE_MEDIDA",         0,  75,  0, "",          3},
        {"PESO",                          0,  79, 10, "#####.00"},
        {"VALOR_UNITARIO",                0,  88, 10, "###,###,##0.0000"},
        {"VALOR_TOTAL",                   0, 110, 10, kValor},
        {"ICMS",                          0, 132,  0, "#0.0"},
        {"IPI",                           0, 136,  0, "#0.0"},
    },
    .colunaDescricao = 10,
    .colunaObservacao = 7,
    .colunaNota = 10,
    .colunaFrete = 0,
    .totais = {
        {"BASE_ICMS",                    53,  18, 0, kValor},
        {"IMPOSTO_ICMS",                 53,  45, 0, kValor},
        {"BASE_ICMS_SUBSTITUICAO",       53,  80, 0, kValor},
        {"VALOR_ICMS_SUBSTITUICAO",      53, 110, 0, kValor},
        {"TOTAL_PRODUTOS",               53, 145, 0, kValor},
        {"@FRETE",                       56,  19, 0, kValor},
        {"",                             56,  45, 0, "",         0,  0, "0,00"},
        {"DESPESAS_ACESSORIAS",          56,  80, 0, kValor},
        {"VALOR_TOTAL_IPI",              56, 110, 0, kValor},
        {"VALOR_TOTAL",                  56, 145, 0, kValor},
        {"RAZAO_SOCIAL_TRANSPORTADORA",  60,   3},
        {"TIPO_FRETE",                   60,  92},
        {"PLACA_VEICULO",                60,  98, 0, "",         0, 32},
        {"CGC_TRANSPORTADORA",           60, 133},
        {"ENDERECO_TRANSPORTADORA",      62,   3},
        {"CIDADE_TRANSPORTADORA",        62,  80},
        {"UF_TRANSPORTADORA",            62, 119},
        {"INSCRICAO_ESTADUAL_TRANSP",    62, 133},
        {"QUANTIDADE_VOLUMES",           65,  11},
        {"ESPECIE_VOLUMES",              65,  23},
        {"PESO_BRUTO",                   65, 117, 10, "###.00"},
        {"PESO_LIQUIDO",                 65, 145, 10, "###.00"},
    },
    .mascaras = {
        {53, 18}, {53, 45}, {53, 80}, {53, 110}, {53, 145},
        {56, 19}, {56, 45}, {56, 80}, {56, 110}, {56, 145},
        {60, 2}, {60, 98}, {60, 133}, {60, 92, "*"},
        {62, 3}, {62, 80}, {62, 133}, {62, 119, "**"},
        {65, 5}, {65, 23}, {65, 117}, {65, 145},
    },
    .produtor = {.linha = 68, .coluna = 3},
    // The second piece of the additional observations and the first ICMS line by
    // nature share line 71, as the form has them.
    .linhaAdicionais = 70,
    .linhaTributacao = 71,
    .colunasTributacao = {3, 10, 26, 44, 60},
    .linhaClassificacoes = 73,
    .classificacoesPorLinha = 1,
    .colunaClassificacoes = 3,
    .rodape = {
        {"NOME_CLIENTE",                 84,   2, 0, "",        60,  0, "Cliente: "},
        {"VALOR_TOTAL",                  84,  68, 0, kValor,     0,  0, "Valor Total: "},
    },
};
// clang-format on

}  // namespace

void impressao_nota_avulsa_cumbrel_perudal(hostabi::TF_Nota_Avulsa& tela, print::TextPrinter& rd) {
    Imprime(tela, rd, kFormulario);
}

}  // namespace U_Impressao_Nota_Avulsa_Cumbrel_Perudal
