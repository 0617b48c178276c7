/*
 * Gives the shared ImprimePlanta the positions of this plant's form; no printing logic lives here.
 * The entry function passes the screen and the printer straight through, together with a
 * description that Planta() builds once and hands out by constant reference. What sets this plant
 * apart is therefore expressed in values: which substitution field to read, where the receivables
 * go and whether a second stub follows.
 */
#include "U_Impressao_Nota_Avulsa_Cumbrel_Monsaro.h"

#include "U_Formulario_Avulsa_Cumbrel.h"

namespace U_Impressao_Nota_Avulsa_Cumbrel_Monsaro {

namespace {

using U_Formulario_Avulsa_Cumbrel::kValor;

// Built on the first call and shared by later ones. Nothing specific to a run may be stored in it,
// because a value put there would carry over to the next run.
const U_Formulario_Avulsa_Cumbrel::Planta& Planta() {
    static const U_Formulario_Avulsa_Cumbrel::Planta planta{
        .programa = QString(),
        .substituicao = QStringLiteral("IMPOSTO_ICMS_SUBSTITUICAO"),
        // campo                        linha col larg mascara   corte fonte prefixo
        .cabecalho = {
            {"",                             3,  87, 0, "",         0,  0, "XX"},
            {"@NUMERO",                      3, 120, 0, "000000",   0, 32},
            {"DESCRICAO_NATUREZA_OPERACAO",  8,   5, 0, "",        40},
            {"@NATUREZA",                    8,  48},
            {"NOME_CLIENTE",                11,   5},
            {"@CNPJ",                       11,  92},
            {"DATA_EMISSAO",                11, 123},
            {"ENDERECO_CLIENTE",            13,   5},
            {"BAIRRO_CLIENTE",              13,  81},
            {"CEP_CLIENTE",                 13, 104},
            {"DATA_SAIDA",                  13, 123},
            {"CIDADE_CLIENTE",              15,   5},
            {"FONE_CLIENTE",                15,  61},
            {"UF_CLIENTE",                  15,  83},
            {"@INSCRICAO",                  15,  92},
            {"HORA_SAIDA",                  15, 123},
        },
        //            abaixo numero vencimento valor
        .titulos = {{0, 12, 38, 57}, {0, 79, 104, 123}, {1, 12, 38, 57}, {1, 79, 104, 123}, {2, 79, 104, 123}},
        .linhaAntesItens = 21,
        .item = {
            {"CODIGO_PRODUTO",               0,   6,  7},
            {"QUANTIDADE",                   0,  68,  7, "00#.###"},
            {"CODIGO_SITUACAO_TRIBUTARIA",   0,  78},
            {"CODIGO_UNIDADE_MEDIDA",        0,  82,  0, "",         3},
            {"PESO",                         0,  91,  6, "#####.00"},
            {"VALOR_UNITARIO",               0, 104, 12, "###,###,##0.0000"},
            {"VALOR_TOTAL",                  0, 122, 10, kValor},
            {"ICMS",                         0, 134,  0, "#0.0"},
        },
        .totais = {
            {"BASE_ICMS",                   43,  21, 0, kValor},
            {"IMPOSTO_ICMS",                43,  46, 0, kValor},
            {"BASE_ICMS_SUBSTITUICAO",      43,  75, 0, kValor},
            {"IMPOSTO_ICMS_SUBSTITUICAO",   43, 101, 0, kValor},
            {"TOTAL_PRODUTOS",              43, 126, 0, kValor},
            {"@FRETE",                      45,  21, 0, kValor},
            {"",                            45,  46, 0, "",       0,  0, "0,00"},
            {"DESPESAS_ACESSORIAS",         45,  75, 0, kValor},
            {"VALOR_TOTAL_IPI",             45, 101, 0, kValor},
            {"VALOR_TOTAL",                 45, 126, 0, kValor},
            {"RAZAO_SOCIAL_TRANSPORTADORA", 48,   5},
            {"TIPO_FRETE",                  48,  89},
            {"PLACA_VEICULO",               48,  92, 0, "",       0, 32},
            {"CGC_TRANSPORTADORA",          48, 120},
            {"ENDERECO_TRANSPORTADORA",     50,   5},
            {"CIDADE_TRANSPORTADORA",       50,  74},
            {"UF_TRANSPORTADORA",           50, 102},
            {"INSCRICAO_ESTADUAL_TRANSP",   50, 120},
            {"QUANTIDADE_VOLUMES",          52,  11},
            {"ESPECIE_VOLUMES",             52,  32},
            {"PESO_BRUTO",                  52, 100, 0, "###.00"},
            {"PESO_LIQUIDO",                52, 120, 0, "###.00"},
        },
        .linhaProdutor = 55,
        .linhaTributacao = 55,
        .linhaClassificacoes = 62,
        .canhoto = {
            {"DATA_EMISSAO",                66,  20},
            {"NOME_CLIENTE",                66,  36, 0, "",      52,  0, "Cliente: "},
            {"VALOR_TOTAL",                 66,  90, 0, kValor,   0,  0, "Valor Total: "},
            {"@NUMERO",                     66, 118, 0, "000000", 0, 32},
        },
        .segundoCanhoto = true,
    };
    return planta;
}

}  // namespace

// Company 4 in the irmas of the Cumbrel layout points here, so the parameters must match that
// list.
void impressao_nota_avulsa_cumbrel_monsaro(hostabi::TF_Nota_Avulsa& tela, print::TextPrinter& rd) {
    U_Formulario_Avulsa_Cumbrel::ImprimePlanta(tela, rd, Planta());
}

}  // namespace U_Impressao_Nota_Avulsa_Cumbrel_Monsaro
