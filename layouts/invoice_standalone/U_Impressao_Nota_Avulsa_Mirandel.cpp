/*
 * Prints stand-alone invoices on a form described wholly by data: a table of line and column
 * positions, with no printing code of its own here. U_Formulario_Avulsa_Numerada::Layout turns the
 * table into the layout that the shared run takes, and U_Impressao_Nota_Avulsa::Executa then
 * prints with it. Table and layout are built on the first print and kept until the program ends,
 * so moving a field on the form means changing the table alone.
 */
#include "U_Impressao_Nota_Avulsa_Mirandel.h"

#include "U_Formulario_Avulsa_Numerada.h"

namespace U_Impressao_Nota_Avulsa_Mirandel {

namespace {

// One mask for an item's total and the money in the totals block, so that the two agree in format;
// VALOR_UNITARIO has a shorter mask of its own.
constexpr const char* kValor = "###,###,##0.00";

// Hands out a reference to the one table, so nothing is copied and the caller may hold on to it.
const U_Formulario_Avulsa_Numerada::Formulario& Formulario() {
    static const U_Formulario_Avulsa_Numerada::Formulario formulario{
        .pagina = {66, 166, std::nullopt, print::FonteTamanho::S12cpp},
        .propriedadeRural = true,
        .numeroTopo = {4, 86},
        .numeroRodape = {63, 86},
        // campo                        linha col larg mascara corte fonte prefixo
        .cabecalho = {
            {"",                             4,  60, 0, "",  0, 0, "XX"},
            {"DESCRICAO_NATUREZA_OPERACAO",  9,   2, 0, "", 28},
            {"CODIGO_NATUREZA_OPERACAO",     9,  30},
            {"NOME_CLIENTE",                12,   2},
            {"@CNPJ",                       12,  62},
            {"DATA_EMISSAO",                12,  86},
            {"ENDERECO_CLIENTE",            14,   2},
            {"BAIRRO_CLIENTE",              14,  52},
            {"CEP_CLIENTE",                 14,  73},
            {"DATA_SAIDA",                  14,  86},
            {"CIDADE_CLIENTE",              16,   2},
            {"FONE_CLIENTE",                16,  37},
            {"UF_CLIENTE",                  16,  56},
            {"@RG",                         16,  62},
        },
        .capacidade = 14,
        .linhaAntesItens = 19,
        .item = {
            {"CODIGO_PRODUTO",               0,   1,  5, "#####"},
            {"CODIGO_SITUACAO_TRIBUTARIA",   0,  50},
            {"CODIGO_UNIDADE_MEDIDA",        0,  54,  0, "",           3},
            {"QUANTIDADE",                   0,  56,  7, "00#.###"},
            {"PESO",                         0,  64,  6, "#####.0"},
            {"VALOR_UNITARIO",               0,  72,  8, "###,##0.00"},
            {"VALOR_TOTAL",                  0,  83, 10, kValor},
            {"ICMS",                         0,  94,  0, "#0"},
        },
        .observacaoCorpo = {33, 7, 90, 4},
        .totais = {
            {"BASE_ICMS",                   42,   8, 0, kValor},
            {"IMPOSTO_ICMS",                42,  24, 0, kValor},
            {"",                            42,  50, 0, "",        0, 0, "0,00"},
            {"",                            42,  70, 0, "",        0, 0, "0,00"},
            {"TOTAL_PRODUTOS",              42,  82, 0, kValor},
            {"FRETE",                       44,   8, 0, kValor},
            {"",                            44,  24, 0, "",        0, 0, "0,00"},
            {"DESPESAS_ACESSORIAS",         44,  50, 0, kValor},
            {"VALOR_TOTAL_IPI",             44,  70, 0, kValor},
            {"VALOR_TOTAL",                 44,  82, 0, kValor},
            {"RAZAO_SOCIAL_TRANSPORTADORA", 47,   4},
            {"TIPO_FRETE",                  47,  55},
            {"PLACA_VEICULO",               47,  59},
            {"CGC_TRANSPORTADORA",          47,  75},
            {"ENDERECO_TRANSPORTADORA",     49,   4},
            {"CIDADE_TRANSPORTADORA",       49,  48},
            {"UF_TRANSPORTADORA",           49,  70},
            {"INSCRICAO_ESTADUAL_TRANSP",   49,  75},
            {"QUANTIDADE_VOLUMES",          51,  10},
            {"ESPECIE_VOLUMES",             51,  20},
            {"PESO_BRUTO",                  51,  67, 0, "###.000"},
            {"PESO_LIQUIDO",                51,  84, 0, "###.000"},
        },
        .asteriscos = {
            {"", 42,  8, 0, "", 0, 0, "******"}, {"", 42, 24, 0, "", 0, 0, "******"},
            {"", 42, 50, 0, "", 0, 0, "******"}, {"", 42, 70, 0, "", 0, 0, "******"},
            {"", 42, 82, 0, "", 0, 0, "******"},
            {"", 44,  8, 0, "", 0, 0, "******"}, {"", 44, 24, 0, "", 0, 0, "******"},
            {"", 44, 50, 0, "", 0, 0, "******"}, {"", 44, 70, 0, "", 0, 0, "******"},
            {"", 44, 82, 0, "", 0, 0, "******"},
            {"", 47,  4, 0, "", 0, 0, "****************"}, {"", 47, 55, 0, "", 0, 0, "**"},
            {"", 47, 59, 0, "", 0, 0, "********"},         {"", 47, 75, 0, "", 0, 0, "********"},
            {"", 49,  4, 0, "", 0, 0, "****************"}, {"", 49, 48, 0, "", 0, 0, "****************"},
            {"", 49, 70, 0, "", 0, 0, "***"},              {"", 49, 75, 0, "", 0, 0, "*********"},
            {"", 51, 10, 0, "", 0, 0, "***"},              {"", 51, 20, 0, "", 0, 0, "*****"},
            {"", 51, 67, 0, "", 0, 0, "*******"},          {"", 51, 84, 0, "", 0, 0, "*******"},
        },
        .observacaoAdicional = {54, 1, 42, 4},
    };
    return formulario;
}

}  // namespace

void impressao_nota_avulsa_mirandel(hostabi::TF_Nota_Avulsa& tela, print::TextPrinter& rd) {
    // Made on the first call and reused by later ones. The table behind it is static as well, so
    // it is still there even if the layout refers to it instead of copying it.
    static const U_Impressao_Nota_Avulsa::Layout layout = U_Formulario_Avulsa_Numerada::Layout(Formulario());
    U_Impressao_Nota_Avulsa::Executa(tela, rd, layout);
}

}  // namespace U_Impressao_Nota_Avulsa_Mirandel
