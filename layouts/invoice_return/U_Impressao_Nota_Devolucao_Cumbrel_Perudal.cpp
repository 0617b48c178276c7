/*
 * Supplies the Perudal return form as a constant table for the Transporte variant of the Cumbrel
 * form code. Unlike the plain Cumbrel tables, this one states how many lines a page holds and has
 * a second set of footer cells made of asterisks. Those cells stand at or near the places of the
 * real footer values, so a page can show a filled footer without amounts. Control goes straight
 * from the entry function to Imprime, which receives the screen, the printer and the table; sheet
 * size and program label are not set here.
 */
#include "U_Impressao_Nota_Devolucao_Cumbrel_Perudal.h"

#include "U_Formulario_Devolucao_Cumbrel_Transporte.h"

namespace U_Impressao_Nota_Devolucao_Cumbrel_Perudal {

namespace {

// Mask for the item prices and the footer amounts read from fields. The page numbers below depend
// on each other: items start at row 27 and 24 lines fit on a page, so the last one lands on row 50
// and rows 51 and 52 stay free before the footer at 53. Raising linhasPorPagina to 27 would put an
// item on the footer row. The note number appears twice in the header, at rows 1 and 81, in the
// same column; the copies are 80 rows apart and should be moved together.
const char* const kValor = "###,###,##0.00";

// campo                        linha col larg mascara            corte fonte prefixo
const U_Formulario_Devolucao_Cumbrel_Transporte::Formulario kFormulario{
    .cabecalho = {
        {"",                             3, 112, 0, "",                 0,  0, "XX"},
        {"NOTA_ENTRADA",                 1, 147, 0, "000000",           0,  8},
        {"NOTA_ENTRADA",                81, 147, 0, "000000",           0,  8},
        {"DESCRICAO_NATUREZA_OPERACAO",  9,   2, 0, "",                40, 128},
        {"CODIGO_NATUREZA_OPERACAO",     9,  48},
        {"RAZAO_SOCIAL_CLIENTE",        13,   3},
        {"@CGC",                        13, 104},
        {"DATA_EMISSAO",                13, 150},
        {"DATA_ENTRADA",                16, 150},
        {"ENDERECO_CLIENTE",            16,   3},
        {"BAIRRO_CLIENTE",              16,  90},
        {"CEP_CLIENTE",                 16, 119},
        {"CIDADE_CLIENTE",              19,   3},
        {"FONE_CLIENTE",                19,  66},
        {"UF_CLIENTE",                  19,  95},
        {"INSCRICAO_ESTADUAL_CLIENTE",  19, 103},
        {"HORA_ENTRADA",                19, 150},
    },
    .linhaItens = 27,
    .linhasPorPagina = 24,
    .produto = {
        {"CODIGO_PRODUTO",               0,   1,  7, "#######"},
        {"DESCRICAO_PRODUTO",            0,  10,  0, "",                40},
        {"QUANTIDADE",                   0,  53,  8, "00#.###"},
        {"CLASSIFICACAO_FISCAL",         0,  64,  0, "",                 5},
        {"CODIGO_SITUACAO_TRIBUTARIA",   0,  70},
        {"CODIGO_UNIDADE_MEDIDA",        0,  75,  0, "",                 3},
        {"PESO",                         0,  79, 10, "#,###,###.000"},
        {"VALOR_UNITARIO",               0,  88, 10, kValor},
        {"VALOR_TOTAL_PRODUTO",          0, 110, 10, kValor},
        {"ALIQUOTA_ICMS",                0, 132,  0, "#0.0"},
    },
    .desconto = {
        {"DESCRICAO_PRODUTO",            0,  10,  0, "",                40},
        {"VALOR_DESCONTO",               0, 135, 10, "#,0.00;0",         0,  0, "", U_Posicoes::Quando::Positivo},
    },
    .colunaObservacao = 10,
    .rodape = {
        {"BASE_ICMS",                   53,  18, 0, kValor},
        {"IMPOSTO_ICMS",                53,  45, 0, kValor},
        {"BASE_ICMS_SUBSTITUICAO",      53,  80, 0, kValor},
        {"IMPOSTO_ICMS_SUBSTITUICAO",   53, 110, 0, kValor},
        {"TOTAL_PRODUTOS",              53, 145, 0, kValor},
        {"FRETE",                       56,  19, 0, kValor},
        {"",                            56,  45, 0, "",                 0,  0, "0,00"},
        {"DESPESAS_ACESSORIAS",         56,  80, 0, kValor},
        {"VALOR_TOTAL_IPI",             56, 110, 0, kValor},
        {"VALOR_TOTAL",                 56, 145, 0, kValor},
        {"RAZAO_SOCIAL_TRANSPORTADORA", 60,   3},
        {"TIPO_FRETE",                  60,  92},
        {"PLACA_VEICULO",               60,  98, 0, "",                 0, 32},
        {"CGC_TRANSPORTADORA",          60, 133},
        {"ENDERECO_TRANSPORTADORA",     62,   3},
        {"CIDADE_TRANSPORTADORA",       62,  80},
        {"UF_TRANSPORTADORA",           62, 119},
        {"INSCRICAO_ESTADUAL_TRANSP",   62, 133},
        {"QUANTIDADE_VOLUMES",          65,  11},
        {"ESPECIE_VOLUMES",             65,  23},
        {"PESO_BRUTO",                  65, 117, 9, "#,##0.000"},
        {"PESO_LIQUIDO",                65, 145, 9, "#,##0.000"},
    },
    .asteriscos = {
        {"", 53,  18, 0, "", 0, 0, "********"}, {"", 53,  45, 0, "", 0, 0, "********"},
        {"", 53,  80, 0, "", 0, 0, "********"}, {"", 53, 110, 0, "", 0, 0, "********"},
        {"", 53, 145, 0, "", 0, 0, "********"},
        {"", 56,  19, 0, "", 0, 0, "********"}, {"", 56,  45, 0, "", 0, 0, "********"},
        {"", 56,  80, 0, "", 0, 0, "********"}, {"", 56, 110, 0, "", 0, 0, "********"},
        {"", 56, 145, 0, "", 0, 0, "********"},
        {"", 60,   2, 0, "", 0, 0, "********"}, {"", 60,  92, 0, "", 0, 0, "*"},
        {"", 60,  98, 0, "", 0, 0, "********"}, {"", 60, 133, 0, "", 0, 0, "********"},
        {"", 62,   3, 0, "", 0, 0, "********"}, {"", 62,  80, 0, "", 0, 0, "********"},
        {"", 62, 119, 0, "", 0, 0, "**"},       {"", 62, 133, 0, "", 0, 0, "********"},
        {"", 65,   5, 0, "", 0, 0, "********"}, {"", 65,  23, 0, "", 0, 0, "********"},
        {"", 65, 117, 0, "", 0, 0, "********"}, {"", 65, 145, 0, "", 0, 0, "********"},
    },
    .linhaReferencias = 68,
};

}  // namespace

// The table is constant and local to this source file, so its positions can change without
// touching the Rosteiro form, which has the same structure but its own numbers.
void impressao_nota_devolucao_cumbrel_perudal(hostabi::TF_Devolucao_Nota_Saida& tela, print::TextPrinter& rd) {
    // Each of the 22 footer cells has an asterisk partner in the same order, even the fixed 0,00
    // at row 56, column 45. When a footer cell moves, its partner has to move too, or the
    // asterisks land in another box.
    U_Formulario_Devolucao_Cumbrel_Transporte::Imprime(tela, rd, kFormulario);
}

}  // namespace U_Impressao_Nota_Devolucao_Cumbrel_Perudal
