#include "U_ImpressaoNotaDevolucaoNevalto.h"

#include "U_Formulario_Devolucao_Descontos.h"

namespace U_ImpressaoNotaDevolucaoNevalto {

namespace {

using U_Posicoes::Quando;

// The zeros in the mask force one whole digit and two decimals, so an amount of zero still fills
// its box.
const char* const kValor = "###,###,##0.00";
constexpr int kLimiteItens = 13;

// campo                        linha col larg mascara            corte fonte prefixo
const U_Posicoes::Tabela kCabecalho{
    {"",                             4,  96, 0, "",                 0,  0, "XX"},
    {"NOTA_ENTRADA",                 4, 128, 0, "000000",           0,  8},
    {"DESCRICAO_NATUREZA_OPERACAO",  9,   1, 0, "",                40, 64},
    {"CODIGO_NATUREZA_OPERACAO",     9,  52},
    {"RAZAO_SOCIAL_CLIENTE",        12,   1},
    {"@CGC",                        12,  96},
    {"DATA_EMISSAO",                12, 138},
    {"ENDERECO_CLIENTE",            14,   1},
    {"BAIRRO_CLIENTE",              14,  83},
    {"CEP_CLIENTE",                 14, 111},
    {"DATA_ENTRADA",                14, 138},
    {"CIDADE_CLIENTE",              16,   1},
    {"FONE_CLIENTE",                16,  68},
    {"UF_CLIENTE",                  16,  89},
    {"INSCRICAO_ESTADUAL_CLIENTE",  16,  96},
};

// The cuts keep neighbouring columns apart: a description cut at 40 characters from column 9 ends
// at column 48, and a classification cut at 5 from column 76 ends at column 80, before the next
// field at 84.
const U_Posicoes::Tabela kProduto{
    {"CODIGO_PRODUTO",               0,   1,  5, "#####"},
    {"DESCRICAO_PRODUTO",            0,   9,  0, "",                40},
    {"CLASSIFICACAO_FISCAL",         0,  76,  0, "",                 5},
    {"CODIGO_SITUACAO_TRIBUTARIA",   0,  84},
    {"CODIGO_UNIDADE_MEDIDA",        0,  93,  0, "",                 3},
    {"PESO",                         0,  97,  7, "#,###,###.000"},
    {"VALOR_UNITARIO",               0, 108, 10, kValor},
    {"VALOR_TOTAL_PRODUTO",          0, 127, 10, kValor},
    {"ALIQUOTA_ICMS",                0, 145,  0, "#0.0"},
};

// Used for item rows that have no product. Quando::Positivo restricts the value to amounts above
// zero.
const U_Posicoes::Tabela kDesconto{
    {"DESCRICAO_PRODUTO",            0,  11,  0, "",                40},
    {"VALOR_DESCONTO",               0, 135, 10, "#,0.00;0",         0,  0, "", Quando::Positivo},
};

// Entries without a field name print only their prefix, here a fixed "0,00" for boxes that have no
// source column.
const U_Posicoes::Tabela kRodape{
    {"BASE_ICMS",                   41,  19, 0, kValor},
    {"IMPOSTO_ICMS",                41,  50, 0, kValor},
    {"",                            41,  85, 0, "",                 0,  0, "0,00"},
    {"",                            41, 115, 0, "",                 0,  0, "0,00"},
    {"TOTAL_PRODUTOS",              41, 140, 0, kValor},
    {"FRETE",                       43,  19, 0, kValor},
    {"",                            43,  50, 0, "",                 0,  0, "0,00"},
    {"DESPESAS_ACESSORIAS",         43,  85, 0, kValor},
    {"VALOR_TOTAL_IPI",             43, 115, 0, kValor},
    {"VALOR_TOTAL",                 43, 140, 0, kValor},
    {"RAZAO_SOCIAL_TRANSPORTADORA", 46,   2},
    {"TIPO_FRETE",                  46,  73},
    {"PLACA_VEICULO",               46,  79, 0, "",                 0, 32},
    {"CGC_TRANSPORTADORA",          46, 105},
    {"ENDERECO_TRANSPORTADORA",     48,   2},
    {"CIDADE_TRANSPORTADORA",       48,  70},
    {"UF_TRANSPORTADORA",           48,  97},
    {"INSCRICAO_ESTADUAL_TRANSP",   48, 105},
    {"QUANTIDADE_VOLUMES",          50,  11},
    {"ESPECIE_VOLUMES",             50,  20},
    {"PESO_BRUTO",                  50, 105, 9, "#,##0.000"},
    {"PESO_LIQUIDO",                50, 138, 9, "#,##0.000"},
};

}  // namespace

void ImpressaoNotaDevolucaoNevalto(hostabi::TF_Devolucao_Nota_Saida& tela, print::TextPrinter& rd) {
    // Built on the first call and shared by later ones, so it must hold nothing that depends on
    // the return being printed.
    static const U_Formulario_Devolucao_Descontos::Formulario formulario{
        .cabecalho = kCabecalho,
        .linhaItens = 21,
        .produto = kProduto,
        .desconto = kDesconto,
        .colunaObservacaoItem = 8,
        .colunaObservacao = 11,
        .larguraObservacao = 141,
        .rodape = kRodape,
    };
    U_Formulario_Devolucao_Descontos::Executa(
        tela, rd, formulario, {66, 160, print::TamanhoLPP::Seis, print::FonteTamanho::S20cpp, true}, kLimiteItens);
}

}  // namespace U_ImpressaoNotaDevolucaoNevalto
