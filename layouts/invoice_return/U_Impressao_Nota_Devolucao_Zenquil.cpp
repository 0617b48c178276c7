#include "U_Impressao_Nota_Devolucao_Zenquil.h"

#include "U_Formulario_Devolucao_Descontos.h"

namespace U_Impressao_Nota_Devolucao_Zenquil {

namespace {

using U_Posicoes::Quando;

const char* const kValor = "###,###,##0.00";
// The 0 before the point keeps a leading zero on the footer weights, so half a kilogram shows 0
// before the decimals; the mask of the item's PESO has no such digit.
const char* const kPeso = "#,##0.000";

// campo                        linha col larg mascara            corte fonte prefixo
const U_Posicoes::Tabela kCabecalho{
    {"NOTA_ENTRADA",                 6, 113, 0, "000000",           0,  8},
    {"DESCRICAO_NATUREZA_OPERACAO", 14,  12, 0, "",                40},
    {"CODIGO_NATUREZA_OPERACAO",    14,  56},
    {"RAZAO_SOCIAL_CLIENTE",        18,  12},
    {"@CGC",                        18, 101},
    {"DATA_EMISSAO",                18, 140},
    {"ENDERECO_CLIENTE",            20,  12},
    {"BAIRRO_CLIENTE",              20,  83},
    {"CEP_CLIENTE",                 20, 112},
    {"DATA_ENTRADA",                20, 140},
    {"CIDADE_CLIENTE",              23,  12},
    {"FONE_CLIENTE",                23,  65},
    {"UF_CLIENTE",                  23,  91},
    {"INSCRICAO_ESTADUAL_CLIENTE",  23,  98},
};

// The description is cut to 40 characters, so it covers columns 22 to 61 and ends before the
// quantity at 73.
const U_Posicoes::Tabela kProduto{
    {"CODIGO_PRODUTO",               0,  12,  7, "#######"},
    {"DESCRICAO_PRODUTO",            0,  22,  0, "",                40},
    {"QUANTIDADE",                   0,  73,  7, "00#.###"},
    {"CODIGO_SITUACAO_TRIBUTARIA",   0,  85},
    {"CODIGO_UNIDADE_MEDIDA",        0,  91,  0, "",                 3},
    {"PESO",                         0,  96,  7, "#,###,###.000"},
    {"VALOR_UNITARIO",               0, 109, 10, kValor},
    {"VALOR_TOTAL_PRODUTO",          0, 133, 10, kValor},
    {"ALIQUOTA_ICMS",                0, 147,  0, "#0.0"},
};

// Uses the description and total columns of kProduto, 22 and 133, so that discounts stand under
// the product amounts; keep the two in step.
const U_Posicoes::Tabela kDesconto{
    {"DESCRICAO_PRODUTO",            0,  22,  0, "",                40},
    {"VALOR_DESCONTO",               0, 133, 10, "#,0.00;0",         0,  0, "", Quando::Positivo},
};

// Entries without a field name print the fixed "0,00" in boxes for which this form reads no
// column.
const U_Posicoes::Tabela kRodape{
    {"BASE_ICMS",                   57,  23, 0, kValor},
    {"IMPOSTO_ICMS",                57,  52, 0, kValor},
    {"",                            57,  83, 0, "",                 0,  0, "0,00"},
    {"",                            57, 111, 0, "",                 0,  0, "0,00"},
    {"TOTAL_PRODUTOS",              57, 141, 0, kValor},
    {"FRETE",                       59,  23, 0, kValor},
    {"",                            59,  52, 0, "",                 0,  0, "0,00"},
    {"DESPESAS_ACESSORIAS",         59,  83, 0, kValor},
    {"VALOR_TOTAL_IPI",             59, 111, 0, kValor},
    {"VALOR_TOTAL",                 59, 141, 0, kValor},
    {"RAZAO_SOCIAL_TRANSPORTADORA", 63,  12},
    {"TIPO_FRETE",                  63,  93},
    {"PLACA_VEICULO",               63, 100, 0, "",                 0, 32},
    {"CGC_TRANSPORTADORA",          63, 126},
    {"ENDERECO_TRANSPORTADORA",     65,  12},
    {"CIDADE_TRANSPORTADORA",       65,  85},
    {"UF_TRANSPORTADORA",           65, 118},
    {"INSCRICAO_ESTADUAL_TRANSP",   65, 124},
    {"QUANTIDADE_VOLUMES",          68,  15},
    {"ESPECIE_VOLUMES",             68,  38},
    {"PESO_BRUTO",                  68, 120, 9, kPeso},
    {"PESO_LIQUIDO",                68, 141, 9, kPeso},
};

}  // namespace

void impressao_nota_devolucao_zenquil(hostabi::TF_Devolucao_Nota_Saida& tela, print::TextPrinter& rd) {
    // Built on the first call, by which time the tables above are initialized. The initializers
    // must keep the order in which Formulario declares its fields.
    static const U_Formulario_Devolucao_Descontos::Formulario formulario{
        .cabecalho = kCabecalho,
        .linhaItens = 28,
        .produto = kProduto,
        .desconto = kDesconto,
        .colunaObservacaoItem = 8,
        .colunaObservacao = 22,
        .larguraObservacao = 133,
        .rodape = kRodape,
        .linhaReferencias = 72,
        .ultimaReferencia = 78,
        .colunaReferencias = 12,
    };
    U_Formulario_Devolucao_Descontos::Executa(tela, rd, formulario,
                                              {86, 160, print::TamanhoLPP::Oito, print::FonteTamanho::S20cpp}, 20);
}

}  // namespace U_Impressao_Nota_Devolucao_Zenquil
