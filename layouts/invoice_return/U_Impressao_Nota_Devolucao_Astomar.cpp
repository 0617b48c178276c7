/*
 * Describes one preprinted form as data and hands it to a shared printing routine. kFormulario
 * gives line, column, width, mask, cut and font for the fields of the header, the product and
 * discount rows, the carry-over block and the closing totals, and the entry function passes it
 * with the screen and the printer to U_Formulario_Devolucao_Astomar::Imprime. Before that the
 * entry function looks up the company of the current return, since company 6 goes to another
 * layout and must not reach this table. The table is constant, so anything that changes during a
 * run has to live elsewhere.
 */
#include "U_Impressao_Nota_Devolucao_Astomar.h"

#include "U_Formulario_Devolucao_Astomar.h"
#include "U_Impressao_Nota_Devolucao.h"
#include "U_Impressao_Nota_Devolucao_Astomar_Quimica.h"
#include "platform/sys/Abort.h"

namespace U_Impressao_Nota_Devolucao_Astomar {

namespace {

using U_Impressao_Nota_Devolucao::Numeracao;
const char* const kValor = "###,###,##0.00";

// campo                        linha col larg mascara            corte fonte prefixo
const U_Formulario_Devolucao_Astomar::Formulario kFormulario{
    .programa = QStringLiteral("PRG#6214"),
    .itens = {.programa = QStringLiteral("PRG#6214"), .observacoesNota = true},
    .numeracao = Numeracao::Entrada,
    .cabecalho = {
        {"",                             4, 123, 0, "", 0, 0, "XX"},
        {"@NUMERO",                      4, 144, 0, "000000", 0, 8},
        {"DESCRICAO_NATUREZA_OPERACAO",  9,   2, 0, "", 40, 64},
        {"CODIGO_NATUREZA_OPERACAO",     9,  49},
        {"RAZAO_SOCIAL_CLIENTE",        12,   2},
        {"@CGC",                        12, 104},
        {"DATA_EMISSAO",                12, 148},
        {"ENDERECO_CLIENTE",            14,   4},
        {"BAIRRO_CLIENTE",              14,  90},
        {"CEP_CLIENTE",                 14, 124},
        {"DATA_ENTRADA",                14, 148},
        {"CIDADE_CLIENTE",              16,   4},
        {"FONE_CLIENTE",                16,  66},
        {"UF_CLIENTE",                  16,  95},
        {"INSCRICAO_ESTADUAL_CLIENTE",  16, 106},
    },
    .linhaItens = 19,
    .linhaQuebra = 20,
    .produto = {
        {"CODIGO_PRODUTO",                0,   2, 7, "#######"},
        {"DESCRICAO_PRODUTO",             0,  12, 0, "", 40},
        {"PESO",                          0,  55, 12, "#,###,###.000"},
        {"CODIGO_SITUACAO_TRIBUTARIA",    0,  75},
        {"CODIGO_UNIDADE_MEDIDA",         0,  81, 0, "", 3},
        {"QUANTIDADE",                    0,  87, 7, "00#.###"},
        {"VALOR_UNITARIO",                0, 100, 10, kValor},
        {"VALOR_TOTAL_PRODUTO",           0, 120, 10, kValor},
        {"ALIQUOTA_ICMS",                 0, 136, 0, "#0.0"},
    },
    .desconto = {
        {"DESCRICAO_PRODUTO",            0,  12,  0, "",                40},
        {"VALOR_DESCONTO",               0, 120, 10, "#,0.00;0",         0,  0, "", U_Posicoes::Quando::Positivo},
    },
    .transporte = {
        {"", 36, 12, 0, "", 0, 0, "EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32"},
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
        {"",  44,   2, 0, "", 0, 0, "****************"},
        {"",  44,  98, 0, "", 0, 0, "**"},
        {"",  44, 102, 0, "", 0, 0, "********"},
        {"",  44, 128, 0, "", 0, 0, "********"},
        {"",  46,   2, 0, "", 0, 0, "****************"},
        {"",  46,  82, 0, "", 0, 0, "****************"},
        {"",  46, 120, 0, "", 0, 0, "***"},
        {"",  46, 128, 0, "", 0, 0, "*********"},
        {"",  48,  12, 0, "", 0, 0, "***"},
        {"",  48,  20, 0, "", 0, 0, "*****"},
        {"",  48, 116, 0, "", 0, 0, "*******"},
        {"",  48, 142, 0, "", 0, 0, "*******"},
        {"@NUMERO", 62, 144, 0, "000000", 0, 8},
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
        {"RAZAO_SOCIAL_TRANSPORTADORA", 44,   2},
        {"TIPO_FRETE",                  44,  98},
        {"PLACA_VEICULO",               44, 102, 0, "", 0, 32},
        {"CGC_TRANSPORTADORA",          44, 128},
        {"ENDERECO_TRANSPORTADORA",     46,   2},
        {"CIDADE_TRANSPORTADORA",       46,  82},
        {"UF_TRANSPORTADORA",           46, 120},
        {"INSCRICAO_ESTADUAL_TRANSP",   46, 128},
        {"QUANTIDADE_VOLUMES",          48,  12},
        {"ESPECIE_VOLUMES",             48,  20},
        {"",                            48,  50, 0, "", 0, 0, "ASTOMAR"},
        {"PESO_BRUTO",                  48,  96, 9, "#,##0.000"},
        {"PESO_LIQUIDO",                48, 118, 9, "#,##0.000"},
        {"@NUMERO",                     62, 144, 0, "000000", 0, 8},
    },
    .linhaFolha = 56,
    .colunaFolha = 2,
};

}  // namespace

// The form is chosen once, before anything prints, so the choice holds for the whole run and not
// return by return. Both layouts receive the same screen and printer.
void impressao_nota_devolucao_astomar(hostabi::TF_Devolucao_Nota_Saida& tela, print::TextPrinter& rd) {
    // Company 6 of the screen's current return prints the whole run on its own
    // form (its print dialog the only one shown).
    if (U_Impressao_Nota_Devolucao::EmpresaDaDevolucao(tela, false, QStringLiteral("PRG#6214")) == 6) {
        // The other layout prints its run to the end inside this call; the abort has to stay after
        // it, or company 6 would get no invoices at all.
        U_Impressao_Nota_Devolucao_Astomar_Quimica::impressao_nota_devolucao_astomar_quimica(tela, rd);
        // Leaves by an abort and not by falling through: without it control would reach the
        // Imprime call below and print the same run a second time, on the wrong form. Control does
        // not return normally from here, so a caller cannot count on its next statement running
        // for company 6.
        SilentAbort();
    }
    // Reached only when the company is not 6. The numbers follow the table's Numeracao::Entrada,
    // the same kind that the form of company 6 asks for.
    U_Formulario_Devolucao_Astomar::Imprime(tela, rd, kFormulario);
}

}  // namespace U_Impressao_Nota_Devolucao_Astomar
