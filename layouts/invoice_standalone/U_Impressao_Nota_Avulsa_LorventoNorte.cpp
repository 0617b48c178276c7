/*
 * Describes the LorventoNorte form of 66 lines by 166 columns as data, which the shared
 * numbered-form code turns into a layout for Executa to run. The path is that of the Lorvento
 * form: a static table of places, one conversion at the first call, then a run with the caller's
 * screen and printer. What differs lies in the data, chiefly the positions, the capacity and the
 * types. The two forms share no tables, so a change to one does not reach the other.
 */
#include "U_Impressao_Nota_Avulsa_LorventoNorte.h"

#include "U_Formulario_Avulsa_Numerada.h"

namespace U_Impressao_Nota_Avulsa_LorventoNorte {

namespace {

// Mask of the money columns, used for the item total and for the amounts in `totais`.
constexpr const char* kValor = "###,###,##0.00";

// Hands out one form object that is built on first use and stays valid until the program ends.
const U_Formulario_Avulsa_Numerada::Formulario& Formulario() {
    static const U_Formulario_Avulsa_Numerada::Formulario formulario{
        .pagina = {66, 166, std::nullopt, print::FonteTamanho::S12cpp},
        .numeroTopo = {2, 88},
        .numeroRodape = {61, 86},
        // campo                        linha col larg mascara corte fonte prefixo
        .cabecalho = {
            {"",                             2,  61, 0, "",  0, 0, "XX"},
            {"DESCRICAO_NATUREZA_OPERACAO",  7,   2, 0, "", 28},
            {"CODIGO_NATUREZA_OPERACAO",     7,  31},
            {"NOME_CLIENTE",                10,   2},
            {"@CNPJ",                       10,  62},
            {"DATA_EMISSAO",                10,  86},
            {"ENDERECO_CLIENTE",            12,   2},
            {"BAIRRO_CLIENTE",              12,  53},
            {"CEP_CLIENTE",                 12,  73},
            {"DATA_SAIDA",                  12,  86},
            {"@HORA",                       14,  86},
            {"CIDADE_CLIENTE",              14,   2},
            {"FONE_CLIENTE",                14,  37},
            {"UF_CLIENTE",                  14,  57},
            {"@RG",                         14,  62},
        },
        .capacidade = 11,
        .linhaAntesItens = 21,
        .item = {
            {"CODIGO_PRODUTO",               0,   1,  5, "#####"},
            {"CODIGO_SITUACAO_TRIBUTARIA",   0,  51},
            {"CODIGO_UNIDADE_MEDIDA",        0,  55,  0, "",           3},
            {"QUANTIDADE",                   0,  57,  7, "00#.###"},
            {"PESO",                         0,  65,  6, "#####.00"},
            {"VALOR_UNITARIO",               0,  72,  8, "###,##0.00"},
            {"VALOR_TOTAL",                  0,  83, 10, kValor},
            {"ICMS",                         0,  94,  0, "#0"},
        },
        .observacaoCorpo = {34, 7, 90, 4},
        .totais = {
            {"BASE_ICMS",                   40,  14, 0, kValor},
            {"IMPOSTO_ICMS",                40,  30, 0, kValor},
            {"",                            40,  55, 0, "",        0, 0, "0,00"},
            {"",                            40,  70, 0, "",        0, 0, "0,00"},
            {"TOTAL_PRODUTOS",              40,  82, 0, kValor},
            {"FRETE",                       42,  14, 0, kValor},
            {"",                            42,  30, 0, "",        0, 0, "0,00"},
            {"DESPESAS_ACESSORIAS",         42,  55, 0, kValor},
            {"VALOR_TOTAL_IPI",             42,  70, 0, kValor},
            {"VALOR_TOTAL",                 42,  82, 0, kValor},
            {"RAZAO_SOCIAL_TRANSPORTADORA", 45,   4},
            {"TIPO_FRETE",                  45,  57},
            {"PLACA_VEICULO",               45,  59},
            {"CGC_TRANSPORTADORA",          45,  75},
            {"ENDERECO_TRANSPORTADORA",     47,   4},
            {"CIDADE_TRANSPORTADORA",       47,  48},
            {"UF_TRANSPORTADORA",           47,  70},
            {"INSCRICAO_ESTADUAL_TRANSP",   47,  75},
            {"QUANTIDADE_VOLUMES",          49,  10},
            {"ESPECIE_VOLUMES",             49,  20},
            {"PESO_BRUTO",                  49,  67, 0, "###.000"},
            {"PESO_LIQUIDO",                49,  84, 0, "###.000"},
        },
        .asteriscos = {
            {"", 40, 14, 0, "", 0, 0, "******"}, {"", 40, 30, 0, "", 0, 0, "******"},
            {"", 40, 55, 0, "", 0, 0, "******"}, {"", 40, 70, 0, "", 0, 0, "******"},
            {"", 40, 82, 0, "", 0, 0, "******"},
            {"", 42, 14, 0, "", 0, 0, "******"}, {"", 42, 30, 0, "", 0, 0, "******"},
            {"", 42, 55, 0, "", 0, 0, "******"}, {"", 42, 70, 0, "", 0, 0, "******"},
            {"", 42, 82, 0, "", 0, 0, "******"},
            {"", 45,  4, 0, "", 0, 0, "****************"}, {"", 45, 57, 0, "", 0, 0, "**"},
            {"", 45, 59, 0, "", 0, 0, "********"},         {"", 45, 75, 0, "", 0, 0, "********"},
            {"", 47,  4, 0, "", 0, 0, "****************"}, {"", 47, 48, 0, "", 0, 0, "****************"},
            {"", 47, 70, 0, "", 0, 0, "***"},              {"", 47, 75, 0, "", 0, 0, "*********"},
            {"", 49, 10, 0, "", 0, 0, "***"},              {"", 49, 20, 0, "", 0, 0, "*****"},
            {"", 49, 67, 0, "", 0, 0, "*******"},          {"", 49, 84, 0, "", 0, 0, "*******"},
        },
        .observacaoAdicional = {53, 2, 42, 4},
    };
    return formulario;
}

}  // namespace

void impressao_nota_avulsa_lorventonorte(hostabi::TF_Nota_Avulsa& tela, print::TextPrinter& rd) {
    // The conversion runs at the first call only; a change made to the form after that would not
    // be sure to reach the layout, so both are const.
    static const U_Impressao_Nota_Avulsa::Layout layout = U_Formulario_Avulsa_Numerada::Layout(Formulario());
    U_Impressao_Nota_Avulsa::Executa(tela, rd, layout);
}

}  // namespace U_Impressao_Nota_Avulsa_LorventoNorte
