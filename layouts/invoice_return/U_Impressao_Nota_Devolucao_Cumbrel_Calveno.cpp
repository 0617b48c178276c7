/*
 * Supplies a 96 by 150 return form for Cumbrel as a constant table and hands it to the common
 * Imprime routine. This form has tax substitution switched off, and the table agrees with that:
 * the two footer cells at row 39, columns 75 and 101, hold the fixed text 0,00 and name no
 * substitution field. It carries a program label, and its stub has the note number but no item
 * lines. The continuous-form selector uses this layout for companies other than 4.
 */
#include "U_Impressao_Nota_Devolucao_Cumbrel_Calveno.h"

#include "U_Formulario_Devolucao_Cumbrel.h"

namespace U_Impressao_Nota_Devolucao_Cumbrel_Calveno {

namespace {

// Mask for the unit price, the item total and the footer amounts that come from fields; the fixed
// 0,00 cells bypass it. Designated initialisers must follow the member order of Formulario, so
// entries in the table below can be edited but not reordered. Cut lengths protect the neighbouring
// column: a product description starts at 16 and is cut at 40 characters, so it ends at 55, well
// before the quantity at 72. Items start at row 20 and the footer at row 39, which leaves 19 rows,
// 20 to 38, between them.
const char* const kValor = "###,###,##0.00";

// campo                        linha col larg mascara            corte fonte prefixo
const U_Formulario_Devolucao_Cumbrel::Formulario kFormulario{
    .linhas = 96,
    .colunas = 150,
    .programa = QStringLiteral("PRG#7920"),
    .substituicao = false,
    .cabecalho = {
        {"",                             2,  85, 0, "",                 0,  0, "XX"},
        {"NOTA_ENTRADA",                 2, 120, 0, "000000",           0,  8},
        {"DESCRICAO_NATUREZA_OPERACAO",  7,   5, 0, "",                40},
        {"CODIGO_NATUREZA_OPERACAO",     7,  47},
        {"RAZAO_SOCIAL_CLIENTE",        10,   5},
        {"@CGC",                        11,  88},
        {"DATA_EMISSAO",                11, 123},
        {"ENDERECO_CLIENTE",            12,   5},
        {"BAIRRO_CLIENTE",              13,  81},
        {"CEP_CLIENTE",                 13, 103},
        {"DATA_ENTRADA",                13, 123},
        {"CIDADE_CLIENTE",              14,   5},
        {"FONE_CLIENTE",                15,  61},
        {"UF_CLIENTE",                  15,  81},
        {"INSCRICAO_ESTADUAL_CLIENTE",  15,  92},
        {"HORA_ENTRADA",                15, 123},
    },
    .linhaItens = 20,
    .produto = {
        {"CODIGO_PRODUTO",               0,   6,  7, "#######"},
        {"DESCRICAO_PRODUTO",            0,  16,  0, "",                40},
        {"QUANTIDADE",                   0,  72,  7, "00#.###"},
        {"CODIGO_SITUACAO_TRIBUTARIA",   0,  83},
        {"CODIGO_UNIDADE_MEDIDA",        0,  87,  0, "",                 3},
        {"PESO",                         0,  91,  7, "#,###,###.000"},
        {"VALOR_UNITARIO",               0, 100, 10, kValor},
        {"VALOR_TOTAL_PRODUTO",          0, 118, 10, kValor},
        {"ALIQUOTA_ICMS",                0, 133,  0, "#0.0"},
    },
    .desconto = {
        {"DESCRICAO_PRODUTO",            0,  16,  0, "",                40},
        {"VALOR_DESCONTO",               0, 122, 10, "#,0.00;0",         0,  0, "", U_Posicoes::Quando::Positivo},
    },
    .colunaObservacaoItem = 16,
    .colunaObservacao = 16,
    .larguraObservacao = 122,
    .rodape = {
        {"BASE_ICMS",                   39,  21, 0, kValor},
        {"IMPOSTO_ICMS",                39,  46, 0, kValor},
        {"",                            39,  75, 0, "",                 0,  0, "0,00"},
        {"",                            39, 101, 0, "",                 0,  0, "0,00"},
        {"TOTAL_PRODUTOS",              39, 126, 0, kValor},
        {"FRETE",                       41,  21, 0, kValor},
        {"",                            41,  46, 0, "",                 0,  0, "0,00"},
        {"DESPESAS_ACESSORIAS",         41,  75, 0, kValor},
        {"VALOR_TOTAL_IPI",             41, 101, 0, kValor},
        {"VALOR_TOTAL",                 41, 126, 0, kValor},
        {"RAZAO_SOCIAL_TRANSPORTADORA", 44,   5},
        {"TIPO_FRETE",                  45,  89},
        {"PLACA_VEICULO",               45,  91, 0, "",                 0, 32},
        {"CGC_TRANSPORTADORA",          45, 120},
        {"ENDERECO_TRANSPORTADORA",     46,   5},
        {"CIDADE_TRANSPORTADORA",       47,  74},
        {"UF_TRANSPORTADORA",           47, 102},
        {"INSCRICAO_ESTADUAL_TRANSP",   47, 120},
        {"QUANTIDADE_VOLUMES",          48,  11},
        {"ESPECIE_VOLUMES",             48,  32},
        {"PESO_BRUTO",                  49, 100, 9, "#,##0.000"},
        {"PESO_LIQUIDO",                49, 120, 9, "#,##0.000"},
    },
    .linhaReferencias = 51,
    .ultimaReferencia = 60,
    .colunaReferencias = 5,
    .canhoto = {
        {"NOTA_ENTRADA",                66, 118, 0, "000000",           0,  8},
    },
    .linhaCanhotoItens = 0,
    .canhotoItens = {},
};

}  // namespace

// Does no company check of its own: a caller that gets here receives this layout whatever company
// the return belongs to.
void impressao_nota_devolucao_cumbrel_calveno(hostabi::TF_Devolucao_Nota_Saida& tela, print::TextPrinter& rd) {
    // The table is passed whole. Setting substituicao to true would also call for field names in
    // the two fixed cells at row 39, or they would still read 0,00.
    U_Formulario_Devolucao_Cumbrel::Imprime(tela, rd, kFormulario);
}

}  // namespace U_Impressao_Nota_Devolucao_Cumbrel_Calveno
