/*
 * Holds the position table of the chemical-products form and passes it to the shared Astomar
 * routine. Compared with the main Astomar table it turns on extra options, shows an IPI rate and
 * amount from differently named fields, and has no weight column for the items. No sister form is
 * listed, so a run handed over to this layout is not sent on by its table.
 */
#include "U_Impressao_Nota_Avulsa_Astomar_Quimica.h"

#include "U_Formulario_Avulsa_Astomar.h"

namespace U_Impressao_Nota_Avulsa_Astomar_Quimica {

namespace {

// Covers the item total, the IPI amount and the footer total; the two rates use a mask without
// decimals.
const char* const kValor = "###,###,##0.00";

// clang-format off
const U_Formulario_Avulsa_Astomar::Formulario& Formulario() {
    static const U_Formulario_Avulsa_Astomar::Formulario formulario{
        .setup = U_Impressao_Nota_Avulsa::Setup::Nenhum,
        .itens = U_Formulario_Avulsa_Astomar::Itens::AliquotaIpi,
        .regime = true,
        .capacidade = 13,
        .primeiraLinha = 20,
        .linhaContinua = 19,
        .maximoDescricao = 5,
        // campo                        linha col larg mascara   corte fonte prefixo
        .cabecalho = {
            {"",                             4, 108, 0, "",          0, 32, "XX"},
            {"NOTA_SAIDA",                   4, 144, 0, "000000",    0, 32},
            {"DESCRICAO_NATUREZA_OPERACAO",  9,   5, 0, "",         40},
            {"@NATUREZA",                    9,  50},
            {"NOME_CLIENTE",                12,   5},
            {"@CNPJ",                       12, 105},
            {"DATA_EMISSAO",                12, 148},
            {"ENDERECO_CLIENTE",            14,   5},
            {"BAIRRO_CLIENTE",              14,  90},
            {"CEP_CLIENTE",                 14, 124},
            {"DATA_SAIDA",                  14, 148},
            {"CIDADE_CLIENTE",              16,   5},
            {"FONE_CLIENTE",                16,  66},
            {"UF_CLIENTE",                  16,  96},
            {"@INSCRICAO",                  16, 106},
        },
        .colunaCodigo = 6,
        .colunaDescricao = 22,
        .valores = {
            {"Codigo_Classificacao",         0,  63, 0, "",          4},
            {"CODIGO_SITUACAO_TRIBUTARIA",   0,  67},
            {"CODIGO_UNIDADE_MEDIDA",        0,  75, 0, "",          3},
            {"QUANTIDADE",                   0,  82, 7, "00#.###"},
            {"VALOR_UNITARIO",               0,  97, 10, "###,###,##0.0000"},
            {"VALOR_TOTAL",                  0, 112, 10, kValor},
            {"ICMS",                         0, 135, 0, "#0"},
            {"ALIQUOTA_IPI",                 0, 142, 0, "#0"},
            {"VALOR_IPI",                    0, 150, 0, kValor},
        },
        .linhaNotas = 35,
        .notasAbaixoDosItens = true,
        .corpo = {35, 4},
        .linhasTotais = {39, 41},
        .transportadora = {
            {"RAZAO_SOCIAL_TRANSPORTADORA", 44,   4},
            {"TIPO_FRETE",                  44, 100},
            {"PLACA_VEICULO",               44, 104, 0, "",          0, 32},
            {"CGC_TRANSPORTADORA",          44, 128},
            {"ENDERECO_TRANSPORTADORA",     46,   4},
            {"CIDADE_TRANSPORTADORA",       46,  84},
            {"UF_TRANSPORTADORA",           46, 122},
            {"INSCRICAO_ESTADUAL_TRANSP",   46, 128},
            {"QUANTIDADE_VOLUMES",          48,  12},
            {"ESPECIE_VOLUMES",             48,  22},
            {"PESO_BRUTO",                  48, 118, 0, "###.000"},
            {"PESO_LIQUIDO",                48, 144, 0, "###.000"},
        },
        .tributacao = {51, 3},
        .linhaAposTributacao = 54,
        .colunaAdicionais = 3,
        .vencimentos = true,
        .linhaClassificacoes = 57,
        .colunasClassificacoes = {3, 18, 34, 50},
        .rodape = {
            {"NOME_CLIENTE",                62,  31, 0, "",         60,  0, "Cliente: "},
            {"VALOR_TOTAL",                 62,  96, 0, kValor,      0,  0, "Valor Total: "},
            {"NOTA_SAIDA",                  62, 142, 0, "000000",    0,  8},
        },
        .caixas = {
            .transportadora = 44, .colunasTransportadora = {4, 100, 104, 128},
            .endereco = 46, .colunasEndereco = {4, 84, 122, 128},
            .volumes = 48, .colunasVolumes = {12, 22, 118, 144},
            .numero = {62, 142},
        },
    };
    // Returned by reference to a static object, so the call costs no copy of the tables.
    return formulario;
}
// clang-format on

}  // namespace

// Has the same signature as the other layouts, which lets the main Astomar table keep it as a
// plain function pointer beside the company number.
void impressao_nota_avulsa_astomar_quimica(hostabi::TF_Nota_Avulsa& tela, print::TextPrinter& rd) {
    U_Formulario_Avulsa_Astomar::Imprime(tela, rd, Formulario());
}

}  // namespace U_Impressao_Nota_Avulsa_Astomar_Quimica
