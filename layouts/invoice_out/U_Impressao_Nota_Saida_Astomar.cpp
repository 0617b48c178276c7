/*
 * Sets out one invoice form as data and hands it to a shared print run. Positions, masks and
 * literal texts sit in a single constant Formulario, and there is no drawing code beside it. The
 * entry point first puts the run through a dispatch by company code, then starts
 * U_Corrida_Nota_Saida::Executa with the page set-up and a callback. The callback joins the two
 * halves: it passes the Nota it receives, together with this table, to
 * U_Formulario_Astomar::Compoe. The table holds nothing that belongs to one invoice, so the same
 * object serves the whole run.
 */
#include "U_Impressao_Nota_Saida_Astomar.h"

#include "U_Formulario_Astomar.h"
#include "U_Impressao_Nota_Saida_Astomar_Quimica.h"

namespace U_Impressao_Nota_Saida_Astomar {

namespace {

using U_Posicoes::Quando;

// The zeros in the mask force a digit before the decimals and two after them, so a zero amount
// still fills its box. The item columns that use it have a larg of 10, which is the length of
// 999,999.99.
const char* const kValor = "###,###,##0.00";

// The table is a function-local static, so it is built at the first call and later calls return
// the same object. Building it late also matters because it calls ComMascarasDosTotais in another
// unit: as a namespace-level constant it would depend on the order in which the units are
// initialised.
const U_Formulario_Astomar::Formulario& Formulario() {
    static const U_Formulario_Astomar::Formulario formulario{
        // campo                        linha col larg mascara    corte fonte prefixo
        .cabecalho = {
            {"",                             4, 106, 0, "",          0,  0, "XX"},
            {"@NUMERO",                      4, 144, 0, "000000",    0,  8},
            {"DESCRICAO_NATUREZA_OPERACAO",  9,   2, 0, "",         40, 64},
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
        .selo = U_Posicoes::Posicao{"SELO_FISCAL", 17, 10, 0, "", 0, 0, "ESTA NF ACOMPANHA SELO FISCAL N. "},
        .itens = {
            .linhaAntes = 19,
            .capacidade = 14,
            .pulaLacre = false,
            .produto = {
                {"CODIGO_PRODUTO",             0,   2,  7, "#######"},
                {"DESCRICAO",                  0,  12,  0, "",        40},
                {"PESO_LIQUIDO",               0,  58,  7, "#####.00"},
                {"CODIGO_CLASSIFICACAO",       0,  70,  0, "",         4},
                {"CODIGO_SITUACAO_TRIBUTARIA", 0,  75},
                {"CODIGO_UNIDADE_MEDIDA",      0,  81,  0, "",         3},
                {"QUANTIDADE",                 0,  87,  7, "00#.###",  0, 0, "", Quando::NaoZero},
                {"VALOR_UNITARIO",             0, 100, 10, kValor},
                {"TOTAL_ITEM",                 0, 120, 10, kValor},
                {"ALIQUOTA_ICMS",              0, 136,  0, "#0.0"},
            },
            .texto = {
                {"DESCRICAO",                  0,  12,  0, "",        40},
                {"TOTAL_ITEM",                 0, 120, 10, kValor,     0, 0, "", Quando::Positivo},
            },
            .colunaObservacao = 2,
        },
        // The masks over the totals are the firm's; the rest of the boxes are this form's.
        .continuacao = U_Formulario_Astomar::ComMascarasDosTotais({
            {"", 36,  12, 0, "", 0, 0, "EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32"},
            {"", 44,   2, 0, "", 0, 0, "****************"}, {"", 44,  98, 0, "", 0, 0, "**"},
            {"", 44, 102, 0, "", 0, 0, "********"},         {"", 44, 128, 0, "", 0, 0, "********"},
            {"", 46,   2, 0, "", 0, 0, "****************"}, {"", 46,  82, 0, "", 0, 0, "****************"},
            {"", 46, 120, 0, "", 0, 0, "***"},              {"", 46, 128, 0, "", 0, 0, "*********"},
            {"", 48,  12, 0, "", 0, 0, "***"},              {"", 48,  20, 0, "", 0, 0, "*****"},
            {"", 48, 116, 0, "", 0, 0, "*******"},          {"", 48, 142, 0, "", 0, 0, "*******"},
        }),
        .folhaContinua = {56, 2},
        .rodape = {
            {"NOME_CLIENTE",               61,  30, 0, "",       60,  0, "Cliente: "},
            {"@TOTAL_RODAPE",              61,  95},
            {"@LOCAL_ENTREGA",             62,  30},
            {"@NUMERO",                    62, 144, 0, "000000",  0,  8},
        },
        .rotuloTotalFinal = false,
        .linhaObservacoes = 34,
        .observacoes = {},
        .observacoesComBase = true,
        .fatias = {{143, 143, 143}, {2, 2, 2}},
        .linhaCorpo = 36,
        .corpoTamanho = 85,
        .autorizacao = U_Formulario_Astomar::Ponto{36, 88},
        .totais = {
            {"observacoes",                38,  40},
            {"BASE_ICMS",                  39,  12, 0, kValor},
            {"IMPOSTO_ICMS",               39,  44, 0, kValor},
            {"",                           39,  80, 0, "",       0,  0, "0,00"},
            {"",                           39, 110, 0, "",       0,  0, "0,00"},
            {"total_produtos",             39, 138, 0, kValor},
            {"@FRETE",                     41,  12, 0, kValor},
            {"",                           41,  44, 0, "",       0,  0, "0,00"},
            {"despesas_acessorias",        41,  80, 0, kValor},
            {"VALOR_TOTAL_IPI",            41, 110, 0, kValor},
            {"valor_total",                41, 138, 0, kValor},
            {"razao_social_transportadora",44,   2},
            {"tipo_frete",                 44,  99},
            {"PLACA_VEICULO",              44, 102, 0, "",       0, 32},
            {"cgc_transportadora",         44, 128},
            {"endereco_transportadora",    46,   2},
            {"cidade_transportadora",      46,  82},
            {"uf_transportadora",          46, 120},
            {"inscricao_estadual_transp",  46, 128},
            {"quantidade_volumes",         48,  12, 0, "",       0,  0, "", Quando::NaoZero},
            {"especie_volumes",            48,  20},
            {"@MARCA",                     48,  50},
            {"peso_bruto",                 48, 116, 0, "###.00"},
            {"peso_liquido",               48, 142, 0, "###.00"},
            {"Numero_Pedido",              49,  30, 0, "",       0,  0, "Pedido No. - "},
        },
        .cabecalhoResumo = {50, 2},
        .linhaPauta = 52,
        .ultimaPauta = 56,
        .emVezDaPauta = {},
        .depoisDaPauta = {},
        .linhaDepoisDoResumo = 56,
        .exportacao = {.contrato = {49, 60}, .linhaObservacao = 50, .fatias = 3, .cotacao = {53, 2}, .linhaDepois = 58},
        .folhaFinal = std::nullopt,
        .linhaClassificacao = 0,
        .colunasClassificacao = {2, 18, 34, 50},
    };
    return formulario;
}

}  // namespace

void impressao_nota_saida_astomar(hostabi::TF_Nota_Faturada& tela) {
    // Comes before Executa because the choice of form holds for the run as a whole and not invoice
    // by invoice. The single entry pairs company code 6 with that plant's entry function, which
    // has the same signature as this one.
    U_Impressao_Nota_Saida::DespachaEmpresa(
        tela, {{6, U_Impressao_Nota_Saida_Astomar_Quimica::impressao_nota_saida_astomar_quimica}});
    U_Corrida_Nota_Saida::Executa(
        tela, {.pagina = {66, 166, print::TamanhoLPP::Seis, print::FonteTamanho::S20cpp, false},
               .programa = QStringLiteral("PRG#6197"),
               .portaPorFaturamento = true,
               .dialogoConfiguracao = false,
               .numera = false,
               .compoe = [](U_Corrida_Nota_Saida::Nota& n) { U_Formulario_Astomar::Compoe(n, Formulario()); },
               .marca = {}});
}

}  // namespace U_Impressao_Nota_Saida_Astomar
