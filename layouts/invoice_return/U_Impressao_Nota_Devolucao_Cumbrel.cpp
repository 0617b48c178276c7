/*
 * Supplies the 86 by 160 Cumbrel return form as one constant table and prints a run with it. The
 * table ties each field name to a row, column, width, mask, cut and font, with separate groups for
 * header, item, discount and footer. The entry function first passes the plant's company to
 * EntregaPlantas, then gives the screen, the printer and the table to Imprime. Nothing here writes
 * to the table, so one run leaves no layout state behind for the next.
 */
#include "U_Impressao_Nota_Devolucao_Cumbrel.h"

#include "U_Formulario_Devolucao_Cumbrel.h"
#include "U_Entrega_Devolucao_Cumbrel.h"

namespace U_Impressao_Nota_Devolucao_Cumbrel {

namespace {

// Amount mask named by the unit price, the item total and most footer amounts, so an edit here
// changes them together; the discount keeps its own mask. It must stay above the table that uses
// it. Cells with an empty field name carry fixed text in the prefix column, such as XX in the
// header and 0,00 at row 59. Item rows are written as 0 because they count from linhaItens: with
// items from 32 and the footer from 56, rows 32 to 55 give 24 lines before the two meet.
const char* const kValor = "###,###,##0.00";

// campo                        linha col larg mascara            corte fonte prefixo
const U_Formulario_Devolucao_Cumbrel::Formulario kFormulario{
    .linhas = 86,
    .colunas = 160,
    .programa = {},
    .substituicao = true,
    .cabecalho = {
        {"",                             6, 116, 0, "",                 0,  0, "XX"},
        {"NOTA_ENTRADA",                 4, 117, 0, "000000",           0,  8},
        {"DESCRICAO_NATUREZA_OPERACAO", 12,   1, 0, "",                40, 64},
        {"CODIGO_NATUREZA_OPERACAO",    12,  51},
        {"RAZAO_SOCIAL_CLIENTE",        16,   1},
        {"@CGC",                        16,  96},
        {"DATA_EMISSAO",                16, 140},
        {"ENDERECO_CLIENTE",            19,   1},
        {"BAIRRO_CLIENTE",              19,  83},
        {"CEP_CLIENTE",                 19, 112},
        {"DATA_ENTRADA",                19, 140},
        {"CIDADE_CLIENTE",              21,   1},
        {"FONE_CLIENTE",                21,  61},
        {"UF_CLIENTE",                  21,  89},
        {"INSCRICAO_ESTADUAL_CLIENTE",  21,  96},
        {"HORA_ENTRADA",                21, 140},
    },
    .linhaItens = 32,
    .produto = {
        {"CODIGO_PRODUTO",               0,   1,  7, "#######"},
        {"DESCRICAO_PRODUTO",            0,  11,  0, "",                40},
        {"QUANTIDADE",                   0,  60,  7, "00#.###"},
        {"CLASSIFICACAO_FISCAL",         0,  69,  0, "",                 5},
        {"CODIGO_SITUACAO_TRIBUTARIA",   0,  76},
        {"CODIGO_UNIDADE_MEDIDA",        0,  84,  0, "",                 3},
        {"PESO",                         0,  97,  7, "#,###,###.000"},
        {"VALOR_UNITARIO",               0, 113, 10, kValor},
        {"VALOR_TOTAL_PRODUTO",          0, 135, 10, kValor},
        {"ALIQUOTA_ICMS",                0, 148,  0, "#0.0"},
    },
    .desconto = {
        {"DESCRICAO_PRODUTO",            0,  11,  0, "",                40},
        {"VALOR_DESCONTO",               0, 135, 10, "#,0.00;0",         0,  0, "", U_Posicoes::Quando::Positivo},
    },
    .colunaObservacaoItem = 8,
    .colunaObservacao = 11,
    .larguraObservacao = 141,
    .rodape = {
        {"BASE_ICMS",                   56,  19, 0, kValor},
        {"IMPOSTO_ICMS",                56,  50, 0, kValor},
        {"BASE_ICMS_SUBSTITUICAO",      56,  85, 0, kValor},
        {"IMPOSTO_ICMS_SUBSTITUICAO",   56, 115, 0, kValor},
        {"TOTAL_PRODUTOS",              56, 145, 0, kValor},
        {"FRETE",                       59,  19, 0, kValor},
        {"",                            59,  50, 0, "",                 0,  0, "0,00"},
        {"DESPESAS_ACESSORIAS",         59,  85, 0, kValor},
        {"VALOR_TOTAL_IPI",             59, 115, 0, kValor},
        {"VALOR_TOTAL",                 59, 145, 0, kValor},
        {"RAZAO_SOCIAL_TRANSPORTADORA", 63,   2},
        {"TIPO_FRETE",                  63,  95},
        {"PLACA_VEICULO",               63, 100, 0, "",                 0, 32},
        {"CGC_TRANSPORTADORA",          63, 126},
        {"ENDERECO_TRANSPORTADORA",     65,   2},
        {"CIDADE_TRANSPORTADORA",       65,  90},
        {"UF_TRANSPORTADORA",           65, 120},
        {"INSCRICAO_ESTADUAL_TRANSP",   65, 126},
        {"QUANTIDADE_VOLUMES",          68,  11},
        {"ESPECIE_VOLUMES",             68,  20},
        {"PESO_BRUTO",                  68, 120, 9, "#,##0.000"},
        {"PESO_LIQUIDO",                68, 146, 9, "#,##0.000"},
    },
    .linhaReferencias = 72,
    .ultimaReferencia = 78,
    .colunaReferencias = 2,
    .canhoto = {},
    .linhaCanhotoItens = 0,
    .canhotoItens = {},
};

}  // namespace

// Both arguments are references that go on to EntregaPlantas and to Imprime, so the two steps work
// on the same screen and the same printer.
void impressao_nota_devolucao_cumbrel(hostabi::TF_Devolucao_Nota_Saida& tela, print::TextPrinter& rd) {
    // The plant of the screen's current return decides for the whole run.
    U_Entrega_Devolucao_Cumbrel::EntregaPlantas(tela, rd, U_Impressao_Nota_Devolucao::EmpresaDaDevolucao(tela, false));
    // Comes second so that the company is looked up, and the plant's delivery handled, before the
    // form is printed. The look-up happens once per call, not once per page.
    U_Formulario_Devolucao_Cumbrel::Imprime(tela, rd, kFormulario);
}

}  // namespace U_Impressao_Nota_Devolucao_Cumbrel
