/*
 * Holds the form of one company as a table and passes it to
 * U_Formulario_Devolucao_Astomar::Imprime. The product rows show the IPI rate and amount in place
 * of the weight column that the sister forms have, and the IPI option of the items is on to go
 * with them. The ICMS observation is not a plain column but an SQL expression that depends on the
 * customer. The Astomar layout calls the entry function and aborts after it, so the run ends with
 * what is printed here.
 */
#include "U_Impressao_Nota_Devolucao_Astomar_Quimica.h"

#include "U_Formulario_Devolucao_Astomar.h"

namespace U_Impressao_Nota_Devolucao_Astomar_Quimica {

namespace {

using U_Impressao_Nota_Devolucao::Numeracao;
// Mask of the prices, the totals and the IPI amount, with two decimals forced. In the table below,
// .observacao drops an observation by two flags: when the REGIME_RICMS_DECRETO_49113 of the ICMS
// group item is 1, the text is kept only if the customer's flag is 1 too. So group 1 with customer
// 0 gives NULL, group 1 with customer 1 gives the text, and group 0 or NULL gives the text
// whatever the customer has. The expression names ITEM_GRUPO_ICMS and CLIENTE, so the statement
// that takes it in must have both tables in its FROM list.
const char* const kValor = "###,###,##0.00";

// campo                        linha col larg mascara            corte fonte prefixo
const U_Formulario_Devolucao_Astomar::Formulario kFormulario{
    .programa = {},
    .itens = {.programa = {},
              .observacao = QStringLiteral("DECODE( ITEM_GRUPO_ICMS.REGIME_RICMS_DECRETO_49113, 1,"
                                           " DECODE( CLIENTE.REGIME_RICMS_DECRETO_49113, 1,"
                                           " ITEM_GRUPO_ICMS.OBSERVACAO, NULL ), ITEM_GRUPO_ICMS.OBSERVACAO)"),
              .ipi = true,
              .observacoesNota = true,
              .ordena = true},
    .numeracao = Numeracao::Entrada,
    .cabecalho = {
        {"",                             4, 108, 0, "", 0, 0, "XX"},
        {"@NUMERO",                      4, 144, 0, "000000", 0, 8},
        {"DESCRICAO_NATUREZA_OPERACAO",  9,   5, 0, "", 40, 64},
        {"CODIGO_NATUREZA_OPERACAO",     9,  50},
        {"RAZAO_SOCIAL_CLIENTE",        12,   5},
        {"@CGC",                        12, 105},
        {"DATA_EMISSAO",                12, 148},
        {"ENDERECO_CLIENTE",            14,   5},
        {"BAIRRO_CLIENTE",              14,  90},
        {"CEP_CLIENTE",                 14, 124},
        {"DATA_ENTRADA",                14, 148},
        {"CIDADE_CLIENTE",              16,   5},
        {"FONE_CLIENTE",                16,  66},
        {"UF_CLIENTE",                  16,  96},
        {"INSCRICAO_ESTADUAL_CLIENTE",  16, 106},
    },
    .linhaItens = 19,
    .linhaQuebra = 19,
    .produto = {
        {"CODIGO_PRODUTO",                0,   6, 7, "#######"},
        {"DESCRICAO_PRODUTO",             0,  22, 0, "", 40},
        {"CODIGO_SITUACAO_TRIBUTARIA",    0,  67},
        {"CODIGO_UNIDADE_MEDIDA",         0,  75, 0, "", 3},
        {"QUANTIDADE",                    0,  82, 7, "00#.###"},
        {"VALOR_UNITARIO",                0,  97, 10, kValor},
        {"VALOR_TOTAL_PRODUTO",           0, 112, 10, kValor},
        {"ALIQUOTA_ICMS",                 0, 135, 0, "#0"},
        {"ALIQUOTA_IPI",                  0, 142, 0, "#0"},
        {"VALOR_IPI",                     0, 150, 0, kValor},
    },
    .desconto = {
        {"DESCRICAO_PRODUTO",            0,  12,  0, "",                40},
        {"VALOR_DESCONTO",               0, 120, 10, "#,0.00;0",         0,  0, "", U_Posicoes::Quando::Positivo},
    },
    .transporte = {
        {"", 37, 12, 0, "", 0, 0, "EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32"},
        {"",  39,  12, 0, "", 0, 0, "******"},
        {"",  39,  44, 0, "", 0, 0, "******"},
        {"",  39,  80, 0, "", 0, 0, "******"},
        {"",  39, 110, 0, "", 0, 0, "******"},
        {"",  39, 138, 0, "", 0, 0, "******"},
        {"",  41,  12, 0, "", 0, 0, "******"},
        {"",  41,  44, 0, "", 0, 0, "******"},
        {"",  41,  80, 0, "", 0, 0, "******"},
        {"",  41, 110, 0, "", 0, 0, "******"},
        {"",  41, 138, 0, "", 0, 0, "******"},
        {"",  44,   4, 0, "", 0, 0, "****************"},
        {"",  44, 100, 0, "", 0, 0, "**"},
        {"",  44, 104, 0, "", 0, 0, "********"},
        {"",  44, 128, 0, "", 0, 0, "********"},
        {"",  46,   4, 0, "", 0, 0, "****************"},
        {"",  46,  84, 0, "", 0, 0, "****************"},
        {"",  46, 122, 0, "", 0, 0, "***"},
        {"",  46, 128, 0, "", 0, 0, "*********"},
        {"",  48,  12, 0, "", 0, 0, "***"},
        {"",  48,  22, 0, "", 0, 0, "*****"},
        {"",  48, 118, 0, "", 0, 0, "*******"},
        {"",  48, 144, 0, "", 0, 0, "*******"},
        {"@NUMERO", 62, 142, 0, "000000", 0, 8},
    },
    .rodape = {
        {"BASE_ICMS",                   39,  12, 0, kValor},
        {"IMPOSTO_ICMS",                39,  44, 0, kValor},
        {"",                            39,  80, 0, "", 0, 0, "0,00"},
        {"TOTAL_PRODUTOS",              39, 138, 0, kValor},
        {"FRETE",                       41,  12, 0, kValor},
        {"",                            41,  44, 0, "", 0, 0, "0,00"},
        {"DESPESAS_ACESSORIAS",         41,  80, 0, kValor},
        {"VALOR_TOTAL_IPI",             41, 110, 0, kValor},
        {"VALOR_TOTAL",                 41, 138, 0, kValor},
        {"RAZAO_SOCIAL_TRANSPORTADORA", 44,   4},
        {"TIPO_FRETE",                  44, 100},
        {"PLACA_VEICULO",               44, 104, 0, "", 0, 32},
        {"CGC_TRANSPORTADORA",          44, 128},
        {"ENDERECO_TRANSPORTADORA",     46,   4},
        {"CIDADE_TRANSPORTADORA",       46,  84},
        {"UF_TRANSPORTADORA",           46, 122},
        {"INSCRICAO_ESTADUAL_TRANSP",   46, 128},
        {"QUANTIDADE_VOLUMES",          48,  12},
        {"ESPECIE_VOLUMES",             48,  21},
        {"",                            48,  52, 0, "", 0, 0, "ASTOMAR"},
        {"@NUMERO",                     62, 142, 0, "000000", 0, 8},
    },
    .linhaFolha = 56,
    .colunaFolha = 3,
};

}  // namespace

// Does not check the company itself: the test for company 6 is made by the Astomar layout before
// the call, and a direct call from elsewhere would print a return of another company on this form.
void impressao_nota_devolucao_astomar_quimica(hostabi::TF_Devolucao_Nota_Saida& tela, print::TextPrinter& rd) {
    // Comes back normally once the run is printed, and the caller then raises the abort that keeps
    // its own form from printing. The product columns are tight: a description cut to 40
    // characters from column 22 ends at column 61, ahead of the tax code at 67, so a longer cut or
    // a move to the right would soon run into it.
    U_Formulario_Devolucao_Astomar::Imprime(tela, rd, kFormulario);
}

}  // namespace U_Impressao_Nota_Devolucao_Astomar_Quimica
