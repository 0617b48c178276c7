/*
 * Describes one firm's invoice form as data and leaves all printing to the shared Astomar routine.
 * The table gives the place of each field, the size of the item area and the lines of the blocks
 * beneath it, and the entry point only passes it on with the screen and the printer. It also names
 * a sister form for company 6, so this entry point can end up printing on another layout.
 */
#include "U_Impressao_Nota_Avulsa_Astomar.h"

#include "U_Formulario_Avulsa_Astomar.h"
#include "U_Impressao_Nota_Avulsa_Astomar_Quimica.h"

namespace U_Impressao_Nota_Avulsa_Astomar {

namespace {

// Used for totals and the tax amount; the unit price has its own mask with four decimals, so
// changing this one leaves unit prices alone.
const char* const kValor = "###,###,##0.00";

// clang-format off
const U_Formulario_Avulsa_Astomar::Formulario& Formulario() {
    static const U_Formulario_Avulsa_Astomar::Formulario formulario{
        .programa = QStringLiteral("PRG#6201"),
        .irmas = {{6, U_Impressao_Nota_Avulsa_Astomar_Quimica::impressao_nota_avulsa_astomar_quimica}},
        .setup = U_Impressao_Nota_Avulsa::Setup::Testado,
        .itens = U_Formulario_Avulsa_Astomar::Itens::ComTipo,
        .capacidade = 12,
        .primeiraLinha = 20,
        .linhaContinua = 20,
        .valorSoProduto = true,
        .maximoDescricao = 10,
        // campo                        linha col larg mascara   corte fonte prefixo
        .cabecalho = {
            {"",                             4, 106, 0, "",          0, 32, "XX"},
            {"NOTA_SAIDA",                   4, 144, 0, "000000",    0, 32},
            {"DESCRICAO_NATUREZA_OPERACAO",  9,   2, 0, "",         40},
            {"@NATUREZA",                    9,  49},
            {"NOME_CLIENTE",                12,   2},
            {"@CNPJ",                       12, 104},
            {"DATA_EMISSAO",                12, 148},
            {"ENDERECO_CLIENTE",            14,   4},
            {"BAIRRO_CLIENTE",              14,  90},
            {"CEP_CLIENTE",                 14, 124},
            {"DATA_SAIDA",                  14, 148},
            {"CIDADE_CLIENTE",              16,   4},
            {"FONE_CLIENTE",                16,  66},
            {"UF_CLIENTE",                  16,  95},
            {"@INSCRICAO",                  16, 106},
        },
        .colunaCodigo = 2,
        .colunaDescricao = 12,
        .valores = {
            {"PESO",                         0,  58, 6, "#####.00"},
            {"Codigo_Classificacao",         0,  70, 0, "",          4},
            {"CODIGO_SITUACAO_TRIBUTARIA",   0,  75},
            {"CODIGO_UNIDADE_MEDIDA",        0,  81, 0, "",          3},
            {"QUANTIDADE",                   0,  87, 7, "00#.###"},
            {"VALOR_UNITARIO",               0, 100, 10, "###,###,##0.0000"},
            {"VALOR_TOTAL",                  0, 120, 10, kValor},
            {"ICMS",                         0, 136, 0, "#0.0"},
            {"IPI",                          0, 142, 0, "#0.0"},
            {"IPI_VALOR",                    0, 150, 8, kValor},
        },
        .linhaNotas = 32,
        .corpo = {35, 2},
        .linhasTotais = {39, 41},
        .transportadora = {
            {"RAZAO_SOCIAL_TRANSPORTADORA", 44,   2},
            {"TIPO_FRETE",                  44,  98},
            {"PLACA_VEICULO",               44, 102, 0, "",          0, 32},
            {"CGC_TRANSPORTADORA",          44, 128},
            {"ENDERECO_TRANSPORTADORA",     46,   2},
            {"CIDADE_TRANSPORTADORA",       46,  82},
            {"UF_TRANSPORTADORA",           46, 120},
            {"INSCRICAO_ESTADUAL_TRANSP",   46, 128},
            {"QUANTIDADE_VOLUMES",          48,  12},
            {"ESPECIE_VOLUMES",             48,  20},
            {"PESO_BRUTO",                  48, 116, 0, "###.000"},
            {"PESO_LIQUIDO",                48, 142, 0, "###.000"},
        },
        .tributacao = {50, 2},
        .linhaAposTributacao = 53,
        .colunaAdicionais = 2,
        .linhaClassificacoes = 57,
        .colunasClassificacoes = {2, 18, 34, 50},
        .rodape = {
            {"NOME_CLIENTE",                61,  30, 0, "",         60,  0, "Cliente: "},
            {"VALOR_TOTAL",                 61,  95, 0, kValor,      0,  0, "Valor Total: "},
            {"NOTA_SAIDA",                  62, 142, 0, "000000",    0,  8},
        },
        .caixas = {
            .transportadora = 44, .colunasTransportadora = {2, 98, 102, 128},
            .endereco = 46, .colunasEndereco = {2, 82, 120, 128},
            .volumes = 48, .colunasVolumes = {12, 20, 116, 142},
            .numero = {62, 142},
        },
    };
    // The table is a function-local static, so the reference stays valid after the call and every
    // caller gets the same object.
    return formulario;
}
// clang-format on

}  // namespace

// Hands over the table as it stands; differences between this firm's forms belong in Formulario,
// not here.
void impressao_nota_avulsa_astomar(hostabi::TF_Nota_Avulsa& tela, print::TextPrinter& rd) {
    U_Formulario_Avulsa_Astomar::Imprime(tela, rd, Formulario());
}

}  // namespace U_Impressao_Nota_Avulsa_Astomar
