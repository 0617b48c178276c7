/*
 * Supplies the Rosteiro return form as a constant table for the same Transporte form code that
 * prints the Perudal one. The structure is shared, with header, paged item lines, footer and an
 * asterisk version of the footer, while the positions are this form's own. The note number is
 * placed three times: twice in the header group, at rows 3 and 83, and once more in the footer
 * group at row 69. The entry function adds no decisions and passes the screen, the printer and the
 * table on to Imprime.
 */
#include "U_Impressao_Nota_Devolucao_Cumbrel_Rosteiro.h"

#include "U_Formulario_Devolucao_Cumbrel_Transporte.h"

namespace U_Impressao_Nota_Devolucao_Cumbrel_Rosteiro {

namespace {

// Mask for the item prices and the footer amounts read from fields. Items start at row 26 with 25
// lines to a page, so the last one lands on row 50 and only row 51 separates it from the footer at
// 52. There is room for one more line at most: a page of 27 would write on the footer row. The
// product description starts at column 14 and is cut at 40 characters, so it ends at 53, before
// the quantity at 61; a longer cut has to respect that gap.
const char* const kValor = "###,###,##0.00";

// campo                        linha col larg mascara            corte fonte prefixo
const U_Formulario_Devolucao_Cumbrel_Transporte::Formulario kFormulario{
    .cabecalho = {
        {"",                             2, 115, 0, "",                 0,  0, "XX"},
        {"NOTA_ENTRADA",                 3, 147, 0, "000000",           0,  8},
        {"NOTA_ENTRADA",                83, 147, 0, "000000",           0,  8},
        {"DESCRICAO_NATUREZA_OPERACAO",  9,   3, 0, "",                40, 64},
        {"CODIGO_NATUREZA_OPERACAO",     9,  55},
        {"RAZAO_SOCIAL_CLIENTE",        12,   3},
        {"@CGC",                        12, 104},
        {"DATA_EMISSAO",                12, 150},
        {"DATA_ENTRADA",                14, 150},
        {"ENDERECO_CLIENTE",            14,   3},
        {"BAIRRO_CLIENTE",              14,  90},
        {"CEP_CLIENTE",                 14, 119},
        {"CIDADE_CLIENTE",              16,   3},
        {"FONE_CLIENTE",                16,  64},
        {"UF_CLIENTE",                  16,  93},
        {"INSCRICAO_ESTADUAL_CLIENTE",  16, 103},
        {"HORA_ENTRADA",                16, 150},
    },
    .linhaItens = 26,
    .linhasPorPagina = 25,
    .produto = {
        {"CODIGO_PRODUTO",               0,   2,  7, "#######"},
        {"DESCRICAO_PRODUTO",            0,  14,  0, "",                40},
        {"QUANTIDADE",                   0,  61,  8, "00#.###"},
        {"CLASSIFICACAO_FISCAL",         0,  71,  0, "",                 5},
        {"CODIGO_SITUACAO_TRIBUTARIA",   0,  79},
        {"CODIGO_UNIDADE_MEDIDA",        0,  89,  0, "",                 3},
        {"PESO",                         0, 100, 10, "#,###,###.000"},
        {"VALOR_UNITARIO",               0, 120, 10, kValor},
        {"VALOR_TOTAL_PRODUTO",          0, 140, 10, kValor},
        {"ALIQUOTA_ICMS",                0, 153,  0, "#0.0"},
    },
    .desconto = {
        {"DESCRICAO_PRODUTO",            0,  14,  0, "",                40},
        {"VALOR_DESCONTO",               0, 135, 10, "#,0.00;0",         0,  0, "", U_Posicoes::Quando::Positivo},
    },
    .colunaObservacao = 11,
    .rodape = {
        {"BASE_ICMS",                   52,  19, 0, kValor},
        {"IMPOSTO_ICMS",                52,  50, 0, kValor},
        {"BASE_ICMS_SUBSTITUICAO",      52,  85, 0, kValor},
        {"IMPOSTO_ICMS_SUBSTITUICAO",   52, 115, 0, kValor},
        {"TOTAL_PRODUTOS",              52, 145, 0, kValor},
        {"FRETE",                       54,  19, 0, kValor},
        {"",                            54,  50, 0, "",                 0,  0, "0,00"},
        {"DESPESAS_ACESSORIAS",         54,  85, 0, kValor},
        {"VALOR_TOTAL_IPI",             54, 115, 0, kValor},
        {"VALOR_TOTAL",                 54, 145, 0, kValor},
        {"RAZAO_SOCIAL_TRANSPORTADORA", 58,   3},
        {"TIPO_FRETE",                  58,  99},
        {"PLACA_VEICULO",               58, 107, 0, "",                 0, 32},
        {"CGC_TRANSPORTADORA",          58, 133},
        {"ENDERECO_TRANSPORTADORA",     60,   3},
        {"CIDADE_TRANSPORTADORA",       60,  96},
        {"UF_TRANSPORTADORA",           60, 126},
        {"INSCRICAO_ESTADUAL_TRANSP",   60, 133},
        {"QUANTIDADE_VOLUMES",          62,  11},
        {"ESPECIE_VOLUMES",             62,  23},
        {"PESO_BRUTO",                  62, 125, 9, "#,##0.000"},
        {"PESO_LIQUIDO",                62, 149, 9, "#,##0.000"},
        {"NOTA_ENTRADA",                69, 108, 0, "000000"},
    },
    .asteriscos = {
        {"", 52,  19, 0, "", 0, 0, "********"}, {"", 52,  50, 0, "", 0, 0, "********"},
        {"", 52,  85, 0, "", 0, 0, "********"}, {"", 52, 115, 0, "", 0, 0, "********"},
        {"", 52, 145, 0, "", 0, 0, "********"},
        {"", 54,  19, 0, "", 0, 0, "********"}, {"", 54,  50, 0, "", 0, 0, "********"},
        {"", 54,  85, 0, "", 0, 0, "********"}, {"", 54, 115, 0, "", 0, 0, "********"},
        {"", 54, 145, 0, "", 0, 0, "********"},
        {"", 58,   3, 0, "", 0, 0, "********"}, {"", 58,  99, 0, "", 0, 0, "*"},
        {"", 58, 107, 0, "", 0, 0, "********"}, {"", 58, 133, 0, "", 0, 0, "********"},
        {"", 60,   3, 0, "", 0, 0, "********"}, {"", 60,  96, 0, "", 0, 0, "********"},
        {"", 60, 126, 0, "", 0, 0, "**"},       {"", 60, 133, 0, "", 0, 0, "********"},
        {"", 62,  11, 0, "", 0, 0, "*****"},    {"", 62,  23, 0, "", 0, 0, "*****"},
        {"", 62, 125, 0, "", 0, 0, "********"}, {"", 62, 149, 0, "", 0, 0, "********"},
    },
    .linhaReferencias = 64,
};

}  // namespace

// Takes no company number and makes no check, so choosing this form for a return is up to the
// caller.
void impressao_nota_devolucao_cumbrel_rosteiro(hostabi::TF_Devolucao_Nota_Saida& tela, print::TextPrinter& rd) {
    // The asterisk cells match the footer cells in row and column, for example 52/19 for the tax
    // base, except that the note number at row 69 has no partner. Keep both lists in step when
    // moving a box. References start at row 64, which leaves rows 64 to 68 before the row of that
    // note number.
    U_Formulario_Devolucao_Cumbrel_Transporte::Imprime(tela, rd, kFormulario);
}

}  // namespace U_Impressao_Nota_Devolucao_Cumbrel_Rosteiro
