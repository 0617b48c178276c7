/*
 * Supplies the positions for a second Astomar form and prints it through the same shared routine
 * as the firm's main layout. It names no sister form and no program text, so those members keep
 * their declared defaults. The item columns stop at the ICMS rate, with no column for IPI, in line
 * with the item mode chosen. Everything that sets this form apart is in the table; the entry point
 * adds no steps of its own.
 */
#include "U_Impressao_Nota_Avulsa_AstomarCP.h"

#include "U_Formulario_Avulsa_Astomar.h"

namespace U_Impressao_Nota_Avulsa_AstomarCP {

namespace {

// Goes with the item total and the footer total, so the two show the same number of decimals.
const char* const kValor = "###,###,##0.00";

// clang-format off
const U_Formulario_Avulsa_Astomar::Formulario& Formulario() {
    static const U_Formulario_Avulsa_Astomar::Formulario formulario{
        .setup = U_Impressao_Nota_Avulsa::Setup::Nenhum,
        .itens = U_Formulario_Avulsa_Astomar::Itens::SemValorIpi,
        .capacidade = 10,
        .primeiraLinha = 24,
        .linhaContinua = 24,
        .maximoDescricao = 5,
        // campo                        linha col larg mascara   corte fonte prefixo
        // The district moves from column 79 on an invoice's first form to 90 on the others.
        .cabecalho = {
            {"",                             8, 102, 0, "",          0, 32, "XX"},
            {"NOTA_SAIDA",                   4, 144, 0, "000000",    0, 32},
            {"DESCRICAO_NATUREZA_OPERACAO", 14,   2, 0, "",         40},
            {"@NATUREZA",                   14,  49},
            {"NOME_CLIENTE",                17,   2},
            {"@CNPJ",                       17, 104},
            {"DATA_EMISSAO",                17, 148},
            {"ENDERECO_CLIENTE",            19,   4},
            {"@BAIRRO_PRIMEIRA",            19,  79},
            {"@BAIRRO_SEGUINTES",           19,  90},
            {"CEP_CLIENTE",                 19, 124},
            {"DATA_SAIDA",                  19, 148},
            {"CIDADE_CLIENTE",              21,   4},
            {"FONE_CLIENTE",                21,  66},
            {"UF_CLIENTE",                  21,  95},
            {"@INSCRICAO",                  21, 106},
        },
        .colunaCodigo = 2,
        .colunaDescricao = 12,
        .valores = {
            {"PESO",                         0,  72, 6, "#####.00"},
            {"Codigo_Classificacao",         0,  83, 0, "",          4},
            {"CODIGO_SITUACAO_TRIBUTARIA",   0,  88},
            {"CODIGO_UNIDADE_MEDIDA",        0,  94, 0, "",          3},
            {"QUANTIDADE",                   0,  99, 7, "00#.###"},
            {"VALOR_UNITARIO",               0, 119, 10, "###,###,##0.0000"},
            {"VALOR_TOTAL",                  0, 145, 10, kValor},
            {"ICMS",                         0, 156, 0, "#0.0"},
        },
        .linhaNotas = 35,
        .corpo = {38, 2},
        .linhasTotais = {42, 44},
        .transportadora = {
            {"RAZAO_SOCIAL_TRANSPORTADORA", 47,   2},
            {"TIPO_FRETE",                  47,  98},
            {"PLACA_VEICULO",               47, 102, 0, "",          0, 32},
            {"CGC_TRANSPORTADORA",          47, 128},
            {"ENDERECO_TRANSPORTADORA",     49,   2},
            {"CIDADE_TRANSPORTADORA",       49,  82},
            {"UF_TRANSPORTADORA",           49, 120},
            {"INSCRICAO_ESTADUAL_TRANSP",   49, 128},
            {"QUANTIDADE_VOLUMES",          51,  12},
            {"ESPECIE_VOLUMES",             51,  20},
            {"PESO_BRUTO",                  51, 116, 0, "###.000"},
            {"PESO_LIQUIDO",                51, 142, 0, "###.000"},
        },
        .tributacao = {53, 2},
        .linhaAposTributacao = 59,
        .colunaAdicionais = 2,
        .linhaClassificacoes = 60,
        .colunasClassificacoes = {2, 18, 34, 50},
        .rodape = {
            {"NOME_CLIENTE",                64,  30, 0, "",         60,  0, "Cliente: "},
            {"VALOR_TOTAL",                 64,  95, 0, kValor,      0,  0, "Valor Total: "},
            {"NOTA_SAIDA",                  63, 144, 0, "000000",    0,  8},
        },
        .caixas = {
            .transportadora = 47, .colunasTransportadora = {2, 98, 102, 128},
            .endereco = 49, .colunasEndereco = {2, 82, 120, 128},
            .volumes = 51, .colunasVolumes = {12, 20, 116, 142},
            .numero = {63, 144},
        },
    };
    // Built on the first call and shared by later ones, so nothing that depends on a single run
    // may be put in it.
    return formulario;
}
// clang-format on

}  // namespace

// No company is checked here, and the table lists no other form to switch to.
void impressao_nota_avulsa_astomarcp(hostabi::TF_Nota_Avulsa& tela, print::TextPrinter& rd) {
    U_Formulario_Avulsa_Astomar::Imprime(tela, rd, Formulario());
}

}  // namespace U_Impressao_Nota_Avulsa_AstomarCP
