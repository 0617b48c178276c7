/*
 * Supplies the 96 by 150 return form that the continuous-form selector uses for company 4, and
 * prints it through the common Imprime routine. Tax substitution is switched on here, and the
 * footer at row 43 names the substitution base and tax fields where the Calveno form has fixed
 * text. The stub is fuller too: besides the note number at row 66 it has item lines of its own,
 * starting at row 71 with code, description, weight and prices. The function holds no layout
 * logic, so a change of position belongs in the table.
 */
#include "U_Impressao_Nota_Devolucao_Cumbrel_Monsaro.h"

#include "U_Formulario_Devolucao_Cumbrel.h"

namespace U_Impressao_Nota_Devolucao_Cumbrel_Monsaro {

namespace {

// Mask for the prices of the item lines, for those of the stub items and for the footer amounts
// taken from fields, so widening it affects both halves of the sheet. Rows in produto, desconto
// and canhotoItens are 0 because they are relative: items count from 21 and stub items from 71.
// The footer begins at 43, which leaves rows 21 to 42, 22 lines, for the items. The observation
// text starts at column 16 and is 122 wide, so it ends at 137, inside the 150 columns; moving its
// start means checking that sum again.
const char* const kValor = "###,###,##0.00";

// campo                        linha col larg mascara            corte fonte prefixo
const U_Formulario_Devolucao_Cumbrel::Formulario kFormulario{
    .linhas = 96,
    .colunas = 150,
    .programa = {},
    .substituicao = true,
    .cabecalho = {
        {"",                             3, 100, 0, "",                 0,  0, "XX"},
        {"NOTA_ENTRADA",                 3, 120, 0, "000000",           0,  8},
        {"DESCRICAO_NATUREZA_OPERACAO",  8,   5, 0, "",                40},
        {"CODIGO_NATUREZA_OPERACAO",     8,  48},
        {"RAZAO_SOCIAL_CLIENTE",        11,   5},
        {"@CGC",                        11,  92},
        {"DATA_EMISSAO",                11, 123},
        {"ENDERECO_CLIENTE",            13,   5},
        {"BAIRRO_CLIENTE",              13,  81},
        {"CEP_CLIENTE",                 13, 104},
        {"DATA_ENTRADA",                13, 123},
        {"CIDADE_CLIENTE",              15,   5},
        {"FONE_CLIENTE",                15,  61},
        {"UF_CLIENTE",                  15,  83},
        {"INSCRICAO_ESTADUAL_CLIENTE",  15,  92},
        {"HORA_ENTRADA",                15, 123},
    },
    .linhaItens = 21,
    .produto = {
        {"CODIGO_PRODUTO",               0,   6,  7, "#######"},
        {"DESCRICAO_PRODUTO",            0,  16,  0, "",                40},
        {"QUANTIDADE",                   0,  68,  7, "00#.###"},
        {"CODIGO_SITUACAO_TRIBUTARIA",   0,  78},
        {"CODIGO_UNIDADE_MEDIDA",        0,  82,  0, "",                 3},
        {"PESO",                         0,  91,  7, "#,###,###.000"},
        {"VALOR_UNITARIO",               0, 104, 10, kValor},
        {"VALOR_TOTAL_PRODUTO",          0, 122, 10, kValor},
        {"ALIQUOTA_ICMS",                0, 134,  0, "#0.0"},
    },
    .desconto = {
        {"DESCRICAO_PRODUTO",            0,  16,  0, "",                40},
        {"VALOR_DESCONTO",               0, 122, 10, "#,0.00;0",         0,  0, "", U_Posicoes::Quando::Positivo},
    },
    .colunaObservacaoItem = 16,
    .colunaObservacao = 16,
    .larguraObservacao = 122,
    .rodape = {
        {"BASE_ICMS",                   43,  21, 0, kValor},
        {"IMPOSTO_ICMS",                43,  46, 0, kValor},
        {"BASE_ICMS_SUBSTITUICAO",      43,  75, 0, kValor},
        {"IMPOSTO_ICMS_SUBSTITUICAO",   43, 101, 0, kValor},
        {"TOTAL_PRODUTOS",              43, 126, 0, kValor},
        {"FRETE",                       45,  21, 0, kValor},
        {"",                            45,  46, 0, "",                 0,  0, "0,00"},
        {"DESPESAS_ACESSORIAS",         45,  75, 0, kValor},
        {"VALOR_TOTAL_IPI",             45, 101, 0, kValor},
        {"VALOR_TOTAL",                 45, 126, 0, kValor},
        {"RAZAO_SOCIAL_TRANSPORTADORA", 48,   5},
        {"TIPO_FRETE",                  48,  89},
        {"PLACA_VEICULO",               48,  92, 0, "",                 0, 32},
        {"CGC_TRANSPORTADORA",          48, 120},
        {"ENDERECO_TRANSPORTADORA",     50,   5},
        {"CIDADE_TRANSPORTADORA",       50,  74},
        {"UF_TRANSPORTADORA",           50, 102},
        {"INSCRICAO_ESTADUAL_TRANSP",   50, 120},
        {"QUANTIDADE_VOLUMES",          52,  11},
        {"ESPECIE_VOLUMES",             52,  32},
        {"PESO_BRUTO",                  52, 100, 9, "#,##0.000"},
        {"PESO_LIQUIDO",                52, 120, 9, "#,##0.000"},
    },
    .linhaReferencias = 55,
    .ultimaReferencia = 60,
    .colunaReferencias = 5,
    .canhoto = {
        {"NOTA_ENTRADA",                66, 118, 0, "000000",           0,  8},
    },
    .linhaCanhotoItens = 71,
    .canhotoItens = {
        {"CODIGO_PRODUTO",               0,   9,  7, "#######"},
        {"DESCRICAO_PRODUTO",            0,  17,  0, "",                40},
        {"PESO",                         0, 101,  7, "#,###,###.000"},
        {"VALOR_UNITARIO",               0, 108, 10, kValor},
        {"VALOR_TOTAL_PRODUTO",          0, 122, 10, kValor},
    },
};

}  // namespace

// Like the Calveno entry, it trusts the caller's choice and does not look at the company. Called
// directly, it prints this form for any return.
void impressao_nota_devolucao_cumbrel_monsaro(hostabi::TF_Devolucao_Nota_Saida& tela, print::TextPrinter& rd) {
    // The stub item block is described only by linhaCanhotoItens and canhotoItens, so the two must
    // be changed together; forms without such a block set 0 and an empty list.
    U_Formulario_Devolucao_Cumbrel::Imprime(tela, rd, kFormulario);
}

}  // namespace U_Impressao_Nota_Devolucao_Cumbrel_Monsaro
