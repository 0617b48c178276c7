/*
 * Describes a taller form of 86 lines for the shared discount form, which prints it from the
 * tables below. Besides header, items and footer it sets aside a block at the foot of the page for
 * the sold invoices that the return refers to. The areas follow each other down the page as
 * header, items, footer and references, so a change to one start line or limit has to be checked
 * against the area below it.
 */
#include "U_ImpressaoNotaDevolucaoPelumbo.h"

#include "U_Formulario_Devolucao_Descontos.h"

namespace U_ImpressaoNotaDevolucaoPelumbo {

namespace {

using U_Posicoes::Quando;

// The forced zeros make an amount of zero print with one whole digit and two decimals instead of
// leaving the box blank.
const char* const kValor = "###,###,##0.00";
// Weights in the footer keep three decimals, and a weight below one still shows its leading zero.
const char* const kPeso = "#,##0.000";

// campo                        linha col larg mascara            corte fonte prefixo
const U_Posicoes::Tabela kCabecalho{
    {"NOTA_ENTRADA",                 1, 127, 0, "000000",           0,  8},
    {"DESCRICAO_NATUREZA_OPERACAO", 11,  12, 0, "",                40},
    {"CODIGO_NATUREZA_OPERACAO",    11,  59},
    {"RAZAO_SOCIAL_CLIENTE",        15,  12},
    {"@CGC",                        15, 114},
    {"DATA_EMISSAO",                15, 149},
    {"ENDERECO_CLIENTE",            17,  12},
    {"BAIRRO_CLIENTE",              17,  89},
    {"CEP_CLIENTE",                 17, 121},
    {"DATA_ENTRADA",                17, 149},
    {"CIDADE_CLIENTE",              20,  12},
    {"FONE_CLIENTE",                20,  66},
    {"UF_CLIENTE",                  20,  98},
    {"INSCRICAO_ESTADUAL_CLIENTE",  20, 106},
};

const U_Posicoes::Tabela kProduto{
    {"CODIGO_PRODUTO",               0,  11,  7, "#######"},
    {"DESCRICAO_PRODUTO",            0,  21,  0, "",                40},
    {"QUANTIDADE",                   0,  79,  7, "00#.###"},
    {"CODIGO_SITUACAO_TRIBUTARIA",   0,  91},
    {"CODIGO_UNIDADE_MEDIDA",        0,  99,  0, "",                 3},
    {"PESO",                         0, 109,  7, "#,###,###.000"},
    {"VALOR_UNITARIO",               0, 124, 10, kValor},
    {"VALOR_TOTAL_PRODUTO",          0, 145, 10, kValor},
    {"ALIQUOTA_ICMS",                0, 157,  0, "#0.0"},
};

// The discount one column left of the product description and its value twelve
// columns left of the product total, as the form has them.
const U_Posicoes::Tabela kDesconto{
    {"DESCRICAO_PRODUTO",            0,  20,  0, "",                40},
    {"VALOR_DESCONTO",               0, 133, 10, "#,0.00;0",         0,  0, "", Quando::Positivo},
};

// The nameless entries print the constant "0,00". The last footer row is 70, above the reference
// block that starts at 74.
const U_Posicoes::Tabela kRodape{
    {"BASE_ICMS",                   58,  23, 0, kValor},
    {"IMPOSTO_ICMS",                58,  52, 0, kValor},
    {"",                            58,  83, 0, "",                 0,  0, "0,00"},
    {"",                            58, 111, 0, "",                 0,  0, "0,00"},
    {"TOTAL_PRODUTOS",              58, 141, 0, kValor},
    {"FRETE",                       61,  23, 0, kValor},
    {"",                            61,  52, 0, "",                 0,  0, "0,00"},
    {"DESPESAS_ACESSORIAS",         61,  83, 0, kValor},
    {"VALOR_TOTAL_IPI",             61, 111, 0, kValor},
    {"VALOR_TOTAL",                 61, 141, 0, kValor},
    {"RAZAO_SOCIAL_TRANSPORTADORA", 65,  12},
    {"TIPO_FRETE",                  65, 102},
    {"PLACA_VEICULO",               65, 107, 0, "",                 0, 32},
    {"CGC_TRANSPORTADORA",          65, 133},
    {"ENDERECO_TRANSPORTADORA",     67,  12},
    {"CIDADE_TRANSPORTADORA",       67,  87},
    {"UF_TRANSPORTADORA",           67, 128},
    {"INSCRICAO_ESTADUAL_TRANSP",   67, 133},
    {"QUANTIDADE_VOLUMES",          70,  15},
    {"ESPECIE_VOLUMES",             70,  28},
    {"PESO_BRUTO",                  70, 120, 9, kPeso},
    {"PESO_LIQUIDO",                70, 141, 9, kPeso},
};

}  // namespace

void ImpressaoNotaDevolucaoPelumbo(hostabi::TF_Devolucao_Nota_Saida& tela, print::TextPrinter& rd) {
    static const U_Formulario_Devolucao_Descontos::Formulario formulario{
        .cabecalho = kCabecalho,
        .linhaItens = 25,
        .produto = kProduto,
        .desconto = kDesconto,
        .colunaObservacaoItem = 8,
        .colunaObservacao = 22,
        .larguraObservacao = 133,
        .rodape = kRodape,
        .linhaReferencias = 74,
        .ultimaReferencia = 85,
        .colunaReferencias = 12,
    };
    U_Formulario_Devolucao_Descontos::Executa(tela, rd, formulario,
                                              {86, 160, print::TamanhoLPP::Oito, print::FonteTamanho::S20cpp}, 20);
}

}  // namespace U_ImpressaoNotaDevolucaoPelumbo
