/*
 * Supplies the north plant's positions to the shared U_Formulario_Lorvento code, which does the
 * printing. The entry function passes the screen and one constant Formulario to Executa. No
 * callback for extra values is given, so the tables use plain query fields and the @ keys that the
 * shared code itself must fill. A new @ key that is particular to this form would first need a
 * valores function here.
 */
#include "U_Impressao_Nota_Saida_LorventoNorte.h"

#include "U_Formulario_Lorvento.h"
#include "host/abi/TF_Nota_Faturada.h"

namespace U_Impressao_Nota_Saida_LorventoNorte {

namespace {

// The mask is 14 characters long, so the totals at column 82 reach column 95 at most for amounts
// from 0 to 999,999,999.99.
const char* const kValor = "###,###,##0.00";

// A local static, built once on the first call; later runs share the same constant form, so
// nothing that belongs to one invoice or screen may be stored in it.
const U_Formulario_Lorvento::Formulario& Formulario() {
    static const U_Formulario_Lorvento::Formulario formulario{
        .dialogoImpressao = false,
        .colunas = 166,
        .impressora = &hostabi::TF_Nota_Faturada::RDprint,
        .seisDigitos = false,
        .numero = {{2, 86, 0}, {61, 86, 0}},
        // campo                        linha col larg mascara   corte fonte prefixo
        .cabecalho = {
            {"",                              2, 60, 0, "",        0, 0, "XX"},
            {"DESCRICAO_NATUREZA_OPERACAO",   7,  2, 0, "",       28},
            {"CODIGO_NATUREZA_OPERACAO",      7, 30},
            {"NOME_ENTIDADE_CLIENTE",        10,  2},
            {"@CNPJ",                        10, 62},
            {"DATA_EMISSAO",                 10, 86},
            {"ENDERECO_CLIENTE",             12,  2},
            {"BAIRRO_CLIENTE",               12, 52},
            {"CEP_CLIENTE",                  12, 73},
            {"DATA_SAIDA",                   12, 86},
            {"CIDADE_CLIENTE",               14,  2},
            {"FONE_CLIENTE",                 14, 37},
            {"UF_CLIENTE",                   14, 56},
            {"@INSCRICAO",                   14, 62},
            {"@HORA",                        14, 86},
            {"@SELO",                        15, 10},
        },
        .linhaItens = 23,
        .itens = {
            {"CODIGO_PRODUTO",             0,  1,  5, "#####"},
            {"DESCRICAO",                  0,  7,  0, "",           40},
            {"CODIGO_SITUACAO_TRIBUTARIA", 0, 50},
            {"CODIGO_UNIDADE_MEDIDA",      0, 54,  0, "",            3},
            {"QUANTIDADE",                 0, 56,  7, "00#.###"},
            {"PESO_LIQUIDO",               0, 64,  6, "#####.00"},
            {"VALOR_UNITARIO",             0, 72,  8, "###,##0.00"},
            {"TOTAL_ITEM",                 0, 83, 10, kValor},
            {"ALIQUOTA_ICMS",              0, 94,  0, "#0"},
        },
        .aposItens = {34, 35, 36},
        .rodape = {
            {"observacoes",                38, 40},
            {"BASE_ICMS",                  40,  8, 0, kValor},
            {"IMPOSTO_ICMS",               40, 24, 0, kValor},
            {"",                           40, 50, 0, "",       0, 0, "0,00"},
            {"",                           40, 70, 0, "",       0, 0, "0,00"},
            {"total_produtos",             40, 82, 0, kValor},
            {"@FRETE_TOTAIS",              42,  8, 0, kValor},
            {"",                           42, 24, 0, "",       0, 0, "0,00"},
            {"despesas_acessorias",        42, 50, 0, kValor},
            {"VALOR_TOTAL_IPI",            42, 70, 0, kValor},
            {"valor_total",                42, 82, 0, kValor},
            {"razao_social_transportadora",45,  2},
            {"tipo_frete",                 45, 55},
            {"PLACA_VEICULO",              45, 59},
            {"cgc_transportadora",         45, 75},
            {"endereco_transportadora",    47,  2},
            {"cidade_transportadora",      47, 48},
            {"uf_transportadora",          47, 70},
            {"inscricao_estadual_transp",  47, 75},
            {"quantidade_volumes",         49, 10},
            {"@ESPECIE",                   49, 20},
            {"peso_bruto",                 49, 67, 0, "###.000"},
            {"@PESO_NOTA",                 49, 84, 0, "###.000"},
        },
        .linhaObservacoes = 52,
        .ultimaObservacao = 55,
        .vencimentos = true,
        .planta = {56, 0, QStringLiteral("GADO ABATIDO NO FRIGORIFICO LORVENTO LTDA ")},
        .canhoto = {
            {"",                           61, 54, 0, "",       0, 0, "RG:"},
            {"NOME_CLIENTE",               63, 20},
            {"valor_total",                63, 75, 0, kValor,   0, 0, "R$ "},
        },
        .valores = {},
    };
    return formulario;
}

}  // namespace

// Passes the form by reference, which stays valid during and after the run because the static
// object lives until the program ends.
void impressao_nota_saida_lorventonorte(hostabi::TF_Nota_Faturada& tela) {
    U_Formulario_Lorvento::Executa(tela, Formulario());
}

}  // namespace U_Impressao_Nota_Saida_LorventoNorte
