/*
 * Describes one plant's form purely as data and leaves the printing to the shared ImprimePlanta.
 * The entry function fetches the description from Planta() and passes it on with the screen and
 * the printer, so a change of position belongs in the table and a change of behaviour in the
 * shared routine. The description is built once and then reused unchanged by later runs.
 */
#include "U_Impressao_Nota_Avulsa_Cumbrel_Calveno.h"

#include "U_Formulario_Avulsa_Cumbrel.h"

namespace U_Impressao_Nota_Avulsa_Cumbrel_Calveno {

namespace {

using U_Formulario_Avulsa_Cumbrel::kValor;

// The static inside the function is built on the first call, not at start-up, so it doesn't depend
// on the order in which constants of other source files, such as kValor, are initialised.
const U_Formulario_Avulsa_Cumbrel::Planta& Planta() {
    static const U_Formulario_Avulsa_Cumbrel::Planta planta{
        .programa = QStringLiteral("PRG#7919"),
        .substituicao = QStringLiteral("VALOR_ICMS_SUBSTITUICAO"),
        // campo                        linha col larg mascara   corte fonte prefixo
        .cabecalho = {
            {"",                             2,  85, 0, "",         0,  0, "XX"},
            {"@NUMERO",                      2, 120, 0, "000000",   0, 32},
            {"DESCRICAO_NATUREZA_OPERACAO",  7,   5, 0, "",        40},
            {"@NATUREZA",                    7,  47},
            {"NOME_CLIENTE",                10,   5},
            {"@CNPJ",                       11,  88},
            {"DATA_EMISSAO",                11, 123},
            {"ENDERECO_CLIENTE",            12,   5},
            {"BAIRRO_CLIENTE",              13,  81},
            {"CEP_CLIENTE",                 13, 103},
            {"DATA_SAIDA",                  13, 123},
            {"CIDADE_CLIENTE",              14,   5},
            {"FONE_CLIENTE",                15,  61},
            {"UF_CLIENTE",                  15,  81},
            {"@INSCRICAO",                  15,  92},
            {"HORA_SAIDA",                  15, 123},
        },
        // Four receivables: the form has no place for a fifth.
        .titulos = {{0, 12, 38, 57}, {0, 79, 104, 123}, {1, 12, 38, 57}, {1, 79, 104, 123}},
        .linhaAntesItens = 20,
        .item = {
            {"CODIGO_PRODUTO",               0,   6,  7},
            {"QUANTIDADE",                   0,  72,  7, "00#.###"},
            {"CODIGO_SITUACAO_TRIBUTARIA",   0,  83},
            {"CODIGO_UNIDADE_MEDIDA",        0,  87,  0, "",         3},
            {"PESO",                         0,  91,  6, "#####.00"},
            {"VALOR_UNITARIO",               0, 100, 12, "###,###,##0.0000"},
            {"VALOR_TOTAL",                  0, 118, 10, kValor},
            {"ICMS",                         0, 133,  0, "#0.0"},
        },
        .totais = {
            {"BASE_ICMS",                   39,  21, 0, kValor},
            {"IMPOSTO_ICMS",                39,  46, 0, kValor},
            {"BASE_ICMS_SUBSTITUICAO",      39,  75, 0, kValor},
            {"VALOR_ICMS_SUBSTITUICAO",     39, 101, 0, kValor},
            {"TOTAL_PRODUTOS",              39, 126, 0, kValor},
            {"@FRETE",                      41,  21, 0, kValor},
            {"",                            41,  46, 0, "",       0,  0, "0,00"},
            {"DESPESAS_ACESSORIAS",         41,  75, 0, kValor},
            {"VALOR_TOTAL_IPI",             41, 101, 0, kValor},
            {"VALOR_TOTAL",                 41, 126, 0, kValor},
            {"RAZAO_SOCIAL_TRANSPORTADORA", 44,   5},
            {"TIPO_FRETE",                  45,  89},
            {"PLACA_VEICULO",               45,  91, 0, "",       0, 32},
            {"CGC_TRANSPORTADORA",          45, 120},
            {"ENDERECO_TRANSPORTADORA",     46,   5},
            {"CIDADE_TRANSPORTADORA",       47,  74},
            {"UF_TRANSPORTADORA",           47, 102},
            {"INSCRICAO_ESTADUAL_TRANSP",   47, 120},
            {"QUANTIDADE_VOLUMES",          48,  11},
            {"ESPECIE_VOLUMES",             48,  32},
            {"PESO_BRUTO",                  49, 100, 0, "###.00"},
            {"PESO_LIQUIDO",                49, 120, 0, "###.00"},
        },
        .linhaProdutor = 51,
        .linhaTributacao = 52,
        .linhaClassificacoes = 59,
        .canhoto = {
            {"DATA_EMISSAO",                64,  20},
            {"NOME_CLIENTE",                64,  36, 0, "",      52,  0, "Cliente: "},
            {"VALOR_TOTAL",                 64,  90, 0, kValor,   0,  0, "Valor Total: "},
            {"@NUMERO",                     64, 118, 0, "000000", 0, 32},
        },
        .segundoCanhoto = false,
    };
    // The reference stays valid until the program ends, so the caller may keep it without copying
    // the tables.
    return planta;
}

}  // namespace

// The Cumbrel layout lists this function under company 5 in its irmas, so the signature has to
// stay the one expected there.
void impressao_nota_avulsa_cumbrel_calveno(hostabi::TF_Nota_Avulsa& tela, print::TextPrinter& rd) {
    U_Formulario_Avulsa_Cumbrel::ImprimePlanta(tela, rd, Planta());
}

}  // namespace U_Impressao_Nota_Avulsa_Cumbrel_Calveno
