/*
 * Supplies the positions and item options of one form and leaves the printing to
 * U_Formulario_Devolucao_Astomar::Imprime. The table has the same parts as the one of the Astomar
 * layout, but it numbers by Numeracao::SerieNF, takes the ICMS observation straight from
 * ITEM_GRUPO_ICMS.OBSERVACAO, turns the IPI option off and the ordering option on. There is no
 * choice by company here: each call prints with this one table. Nothing in it changes while a run
 * prints.
 */
#include "U_Impressao_Nota_Devolucao_AstomarCP.h"

#include "U_Formulario_Devolucao_Astomar.h"

namespace U_Impressao_Nota_Devolucao_AstomarCP {

namespace {

using U_Impressao_Nota_Devolucao::Numeracao;
const char* const kValor = "###,###,##0.00";

// campo                        linha col larg mascara            corte fonte prefixo
const U_Formulario_Devolucao_Astomar::Formulario kFormulario{
    .programa = {},
    .itens = {.programa = {}, .observacao = QStringLiteral("ITEM_GRUPO_ICMS.OBSERVACAO"), .ipi = false,
              .observacoesNota = true, .ordena = true},
    .numeracao = Numeracao::SerieNF,
    .cabecalho = {
        {"",                             8, 102, 0, "", 0, 0, "XX"},
        {"@NUMERO",                      4, 144, 0, "000000", 0, 8},
        {"DESCRICAO_NATUREZA_OPERACAO", 14,   2, 0, "", 40, 64},
        {"CODIGO_NATUREZA_OPERACAO",    14,  49},
        {"RAZAO_SOCIAL_CLIENTE",        17,   2},
        {"@CGC",                        17, 104},
        {"DATA_EMISSAO",                17, 148},
        {"ENDERECO_CLIENTE",            19,   4},
        {"BAIRRO_CLIENTE",              19,  79},
        {"CEP_CLIENTE",                 19, 124},
        {"DATA_ENTRADA",                19, 148},
        {"CIDADE_CLIENTE",              21,   4},
        {"FONE_CLIENTE",                21,  66},
        {"UF_CLIENTE",                  21,  95},
        {"INSCRICAO_ESTADUAL_CLIENTE",  21, 106},
    },
    .linhaItens = 24,
    .linhaQuebra = 21,
    .produto = {
        {"CODIGO_PRODUTO",                0,   2, 7, "#######"},
        {"DESCRICAO_PRODUTO",             0,  12, 0, "", 40},
        {"PESO",                          0,  72, 12, "#,###,###.000"},
        {"CODIGO_SITUACAO_TRIBUTARIA",    0,  88},
        {"CODIGO_UNIDADE_MEDIDA",         0,  94, 0, "", 3},
        {"QUANTIDADE",                    0,  99, 7, "00#.###"},
        {"VALOR_UNITARIO",                0, 119, 10, kValor},
        {"VALOR_TOTAL_PRODUTO",           0, 145, 10, kValor},
        {"ALIQUOTA_ICMS",                 0, 156, 0, "#0.0"},
    },
    .desconto = {
        {"DESCRICAO_PRODUTO",            0,  12,  0, "",                40},
        {"VALOR_DESCONTO",               0, 120, 10, "#,0.00;0",         0,  0, "", U_Posicoes::Quando::Positivo},
    },
    .transporte = {
        {"", 39, 12, 0, "", 0, 0, "EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32"},
        {"",  42,  12, 0, "", 0, 0, "******"},
        {"",  42,  44, 0, "", 0, 0, "******"},
        {"",  42,  80, 0, "", 0, 0, "******"},
        {"",  42, 110, 0, "", 0, 0, "******"},
        {"",  42, 138, 0, "", 0, 0, "******"},
        {"",  44,  12, 0, "", 0, 0, "******"},
        {"",  44,  44, 0, "", 0, 0, "******"},
        {"",  44,  80, 0, "", 0, 0, "******"},
        {"",  44, 110, 0, "", 0, 0, "******"},
        {"",  44, 138, 0, "", 0, 0, "******"},
        {"",  47,   2, 0, "", 0, 0, "****************"},
        {"",  47,  98, 0, "", 0, 0, "**"},
        {"",  47, 102, 0, "", 0, 0, "********"},
        {"",  47, 128, 0, "", 0, 0, "********"},
        {"",  49,   2, 0, "", 0, 0, "****************"},
        {"",  49,  82, 0, "", 0, 0, "****************"},
        {"",  49, 120, 0, "", 0, 0, "***"},
        {"",  49, 128, 0, "", 0, 0, "*********"},
        {"",  51,  12, 0, "", 0, 0, "***"},
        {"",  51,  20, 0, "", 0, 0, "*****"},
        {"",  51, 116, 0, "", 0, 0, "*******"},
        {"",  51, 142, 0, "", 0, 0, "*******"},
        {"@NUMERO", 63, 144, 0, "000000", 0, 8},
    },
    .rodape = {
        {"BASE_ICMS",                   42,  12, 0, kValor},
        {"IMPOSTO_ICMS",                42,  44, 0, kValor},
        {"",                            42,  80, 0, "", 0, 0, "0,00"},
        {"",                            42, 110, 0, "", 0, 0, "0,00"},
        {"TOTAL_PRODUTOS",              42, 138, 0, kValor},
        {"FRETE",                       44,  12, 0, kValor},
        {"",                            44,  44, 0, "", 0, 0, "0,00"},
        {"DESPESAS_ACESSORIAS",         44,  80, 0, kValor},
        {"VALOR_TOTAL_IPI",             44, 110, 0, kValor},
        {"VALOR_TOTAL",                 44, 138, 0, kValor},
        {"RAZAO_SOCIAL_TRANSPORTADORA", 47,   2},
        {"TIPO_FRETE",                  47,  98},
        {"PLACA_VEICULO",               47, 102, 0, "", 0, 32},
        {"CGC_TRANSPORTADORA",          47, 128},
        {"ENDERECO_TRANSPORTADORA",     49,   2},
        {"CIDADE_TRANSPORTADORA",       49,  82},
        {"UF_TRANSPORTADORA",           49, 120},
        {"INSCRICAO_ESTADUAL_TRANSP",   49, 128},
        {"QUANTIDADE_VOLUMES",          51,  12},
        {"ESPECIE_VOLUMES",             51,  20},
        {"",                            51,  50, 0, "", 0, 0, "ASTOMAR"},
        {"@NUMERO",                     63, 144, 0, "000000", 0, 8},
    },
    .linhaFolha = 52,
    .colunaFolha = 2,
};

}  // namespace

// Makes no test of its own and holds no state, so what sets this layout apart from its sisters is
// the content of kFormulario. A change meant for this form alone belongs in that table; a change
// in Imprime reaches the other layouts that call it too.
void impressao_nota_devolucao_astomarcp(hostabi::TF_Devolucao_Nota_Saida& tela, print::TextPrinter& rd) {
    // The kFormulario named here is the one in this file's unnamed namespace. The sister layouts
    // use the same name for their own tables, and the unnamed namespaces keep them from clashing
    // at link time.
    U_Formulario_Devolucao_Astomar::Imprime(tela, rd, kFormulario);
}

}  // namespace U_Impressao_Nota_Devolucao_AstomarCP
