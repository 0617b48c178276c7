#include "U_ImpressaoNotaAvulsaTesmundoOrquelo.h"

#include "U_Formulario_Avulsa_Continuo.h"

namespace U_ImpressaoNotaAvulsaTesmundoOrquelo {

namespace {

using namespace U_Formulario_Avulsa_Continuo;
using U_Formulario_Avulsa_Cumbrel::kValor;

// clang-format off
const Continuo kFormulario{
    .pagina = kPagina,
    .irmas = {},
    .horaAposSaida = true,
    // campo                          linha col larg mascara   corte fonte prefixo
    .cabecalho = {
        {"",                              3, 107, 0, "",         0,  0, "XX"},
        {"@NUMERO",                       3, 147, 0, "000000",   0, 33},
        {"@NUMERO",                      83, 147, 0, "000000",   0, 32},
        {"DESCRICAO_NATUREZA_OPERACAO",   9,   1, 0, "",        40},
        {"@NATUREZA",                     9,  62},
        {"NOME_CLIENTE",                 12,   1},
        {"@CNPJ",                        12, 112},
        {"DATA_EMISSAO",                 12, 142},
        {"ENDERECO_CLIENTE",             14,   1},
        {"BAIRRO_CLIENTE",               14,  83},
        {"CEP_CLIENTE",                  14, 120},
        {"DATA_SAIDA",                   14, 142},
        {"CIDADE_CLIENTE",               16,   1},
        {"FONE_CLIENTE",                 16,  72},
        {"UF_CLIENTE",                   16, 101},
        {"@INSCRICAO",                   16, 107},
        {"HORA_SAIDA",                   16, 142},
    },
    .linhaAntesExtenso = 18,
    //                                 numero vencimento valor
    .titulos = {.primeiraLinha = 18, .porColuna = 6, .colunas = {{0, 107, 130, 149}}},
    // 32 body lines, 24 to 55; "A TRANSPORTAR" on 56, "DE TRANSPORTE" on 24.
    .regras = Regras(32, 23),
    .item = {
        {"CODIGO_PRODUTO",                0,   1,  8},
        {"Codigo_Classificacao",          0,  66,  0, "",          5},
        {"CODIGO_SITUACAO_TRIBUTARIA",    0,  73},
        {"CODIGO_UNIDADE_MEDIDA",         0,  79,  0, "",          3},
        {"QUANTIDADE",                    0,  85,  8, "000#.###"},
        {"VALOR_UNITARIO",                0, 104, 10, "###,###,##0.0000"},
        {"VALOR_TOTAL",                   0, 136, 10, kValor},
        {"ICMS",                          0, 150,  0, "#0.0"},
        {"IPI",                           0, 157,  0, "#0.0"},
    },
    .colunaDescricao = 10,
    .colunaObservacao = 7,
    .colunaNota = 11,
    .colunaFrete = 11,
    .totais = {
        {"BASE_ICMS",                    59,  17, 0, kValor},
        {"IMPOSTO_ICMS",                 59,  50, 0, kValor},
        {"BASE_ICMS_SUBSTITUICAO",       59,  82, 0, kValor},
        {"VALOR_ICMS_SUBSTITUICAO",      59, 115, 0, kValor},
        {"TOTAL_PRODUTOS",               59, 150, 0, kValor},
        {"@FRETE",                       61,  17, 0, kValor},
        {"",                             61,  50, 0, "",         0,  0, "0,00"},
        {"DESPESAS_ACESSORIAS",          61,  82, 0, kValor},
        {"VALOR_TOTAL_IPI",              61, 115, 0, kValor},
        {"VALOR_TOTAL",                  61, 150, 0, kValor},
        {"RAZAO_SOCIAL_TRANSPORTADORA",  64,   3},
        {"TIPO_FRETE",                   64, 101},
        {"PLACA_VEICULO",                64, 107, 0, "",         0, 32},
        {"CGC_TRANSPORTADORA",           64, 135},
        {"ENDERECO_TRANSPORTADORA",      66,   3},
        {"CIDADE_TRANSPORTADORA",        66,  76},
        {"UF_TRANSPORTADORA",            66, 129},
        {"INSCRICAO_ESTADUAL_TRANSP",    66, 135},
        {"QUANTIDADE_VOLUMES",           68,   5},
        {"ESPECIE_VOLUMES",              68,  27},
        {"PESO_BRUTO",                   68, 123, 10, "###.00"},
        {"PESO_LIQUIDO",                 68, 150, 10, "###.00"},
    },
    .mascaras = {
        {59, 17}, {59, 50}, {59, 82}, {59, 115}, {59, 150},
        {61, 17}, {61, 50}, {61, 82}, {61, 115}, {61, 150},
        {64, 3}, {64, 107}, {64, 135}, {64, 101, "*"},
        {66, 3}, {66, 76}, {66, 135}, {66, 129, "**"},
        {68, 5}, {68, 27}, {68, 125}, {68, 150},
    },
    // The company's own name and SIF, printed even when it has no SIF.
    .produtor = {.linha = 71, .coluna = 3, .cumbrel = false},
    .linhaAdicionais = 72,
    .linhaTributacao = 0,
    .colunasTributacao = {},
    .linhaClassificacoes = 0,
    .classificacoesPorLinha = 1,
    .colunaClassificacoes = 0,
    .rodape = {
        {"NOME_CLIENTE",                 83,  35, 0, "",        60,  0, "Cliente: "},
        {"VALOR_TOTAL",                  83, 100, 0, kValor,     0,  0, "Valor Total: "},
    },
};
// clang-format on

}  // namespace

void ImpressaoNotaAvulsaTesmundoOrquelo(hostabi::TF_Nota_Avulsa& tela, print::TextPrinter& rd) {
    // The unqualified name is the shared form's routine, brought in by the using directive above;
    // a function of the same name and parameters declared here would compete with it.
    Imprime(tela, rd, kFormulario);
}

}  // namespace U_ImpressaoNotaAvulsaTesmundoOrquelo
