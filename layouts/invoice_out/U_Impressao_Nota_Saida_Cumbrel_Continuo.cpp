/*
 * Supplies the positions and options of a Cumbrel form and leaves the whole run to the
 * continuous-form code. The entry function passes the screen and one constant table to Imprime.
 * Inside the table, folha describes the sheet with the same kind of blocks the other Cumbrel
 * layouts use, while the members after it hold settings for this way of printing, such as the page
 * limit and the masked positions. Page size, program label and composing callback are not set
 * here, unlike in the sibling layouts.
 */
#include "U_Impressao_Nota_Saida_Cumbrel_Continuo.h"

#include "U_Formulario_Cumbrel_Continuo.h"

namespace U_Impressao_Nota_Saida_Cumbrel_Continuo {

namespace {

using U_Formulario_Cumbrel_Continuo::LinhaFrete;
using U_Posicoes::Quando;

// Used by the totals and the stub below. The item columns come from ItensDaFirma, so changing this
// mask does not by itself change theirs.
const char* const kValor = "###,###,##0.00";

const U_Formulario_Cumbrel_Continuo::Formulario& Formulario() {
    static const U_Formulario_Cumbrel_Continuo::Formulario formulario{
        .folha = {
            // campo                        linha col larg mascara     corte fonte prefixo
            .cabecalho = {
                {"",                             3, 102, 0, "",          0,  0, "XX"},
                {"@NUMERO",                      4, 147, 0, "000000",    0,  8},
                {"DESCRICAO_NATUREZA_OPERACAO", 10,   3, 0, "",         40, 64},
                {"@NATUREZA",                   10,  55},
                {"NOME_CLIENTE",                13,   3},
                {"@CNPJ",                       13, 104},
                {"DATA_EMISSAO",                13, 150},
                {"ENDERECO_CLIENTE",            15,   3},
                {"BAIRRO_CLIENTE",              15,  90},
                {"CEP_CLIENTE",                 15, 119},
                {"DATA_SAIDA",                  15, 150},
                {"CIDADE_CLIENTE",              17,   3},
                {"FONE_CLIENTE",                17,  64},
                {"UF_CLIENTE",                  17,  93},
                {"@INSCRICAO",                  17, 103},
                {"HORA_SAIDA",                  17, 150},
                {"@NUMERO",                     85, 147, 0, "000000",    0,  8},
            },
            .antesDasParcelas = {},
            .linhaParcelas = 21,
            //            linhas abaixo  numero vencimento valor
            .parcelas = {{0, 107, 130, 149}, {1, 107, 130, 149}, {2, 107, 130, 149}, {3, 107, 130, 149}},
            .itens = U_Formulario_Cumbrel_Continuo::ItensDaFirma(27),
            .totais = {
                {"BASE_ICMS",                  57,  19, 0, kValor},
                {"IMPOSTO_ICMS",               57,  50, 0, kValor},
                {"BASE_ICMS_SUBSTITUICAO",     57,  85, 0, kValor},
                {"IMPOSTO_ICMS_SUBSTITUICAO",  57, 115, 0, kValor},
                {"total_produtos",             57, 145, 0, kValor},
                {"@FRETE_TOTAIS",              59,  19, 0, kValor},
                {"",                           59,  50, 0, "",        0,  0, "0,00"},
                {"despesas_acessorias",        59,  85, 0, kValor},
                {"VALOR_TOTAL_IPI",            59, 115, 0, kValor},
                {"valor_total",                59, 145, 0, kValor},
                {"razao_social_transportadora",63,   3},
                {"tipo_frete",                 63,  99},
                {"PLACA_VEICULO",              63, 107, 0, "",        0, 32},
                {"cgc_transportadora",         63, 133},
                {"endereco_transportadora",    65,   3},
                {"cidade_transportadora",      65,  96},
                {"uf_transportadora",          65, 126},
                {"inscricao_estadual_transp",  65, 133},
                {"quantidade_volumes",         67,  11, 0, "",        0,  0, "", Quando::NaoZero},
                {"especie_volumes",            67,  23},
                {"marca",                      67,  55},
                {"peso_bruto",                 67, 125, 10, "###.00"},
                {"peso_liquido",               67, 149, 10, "###.00"},
                {"Numero_Pedido",              70,  23, 0, "",        0,  0, "Pedido No. - "},
            },
            .produtor = {71, 3, 0},
            .suframa = {"SUFRAMA",             73,   3, 0, "",        0,  0, "CADASTRO SUFRAMA Nº "},
            .resumo = {
                .linhaAntes = 71,
                .colunas = {
                    {"CODIGO_NATUREZA_OPERACAO", 0,  87,   7},
                    {"BASE_CALCULO",             0,  93,  12, "#,###,##0.00"},
                    {"OBSERVACAO",               0, 110, -22},
                    {"IMPOSTO_DEBITADO",         0, 125,  12, "#,###,##0.00"},
                    {"Aliquota",                 0, 143,   0, "##0.00"},
                },
            },
            //         titulo   inicial retorno final  produto preco deslocamento
            .pauta = {72, 3,    73,     73,     77,    3,      11,   24},
            //                 linha  colunas (quatro por linha)  sem limite
            .classificacoes = {76,    {88, 104, 120, 136},        0},
            .motorista = {"@MOTORISTA",        78,   2, 0, "",       80,  0, "Motorista: "},
            .canhoto = {
                {"NOME_CLIENTE",               85,  40, 0, "",       60,  0, "Cliente: "},
                {"valor_total",                85, 108, 0, kValor,    0,  0, "Valor Total: "},
            },
            .rodape = {},
        },
        .limitePagina = 25,
        .mascaras = {
            {57, 19}, {57, 50}, {57, 85}, {57, 115}, {57, 145},
            {59, 19}, {59, 50}, {59, 85}, {59, 115}, {59, 145},
            {63, 2},  {63, 99, "*"},  {63, 107}, {63, 133},
            {65, 2},  {65, 96}, {65, 126, "**"}, {65, 133},
            {67, 5},  {67, 23}, {67, 128}, {67, 151},
        },
        .linhaExtenso = 19,
        .colunaObservacao = 14,
        .linhaAntesObservacoes = false,
        .frete = LinhaFrete::CifOuBaseMs,
    };
    // Returned by const reference, so Imprime reads the one static table without being able to
    // alter it for the next run.
    return formulario;
}

}  // namespace

// Does no plant dispatch of its own; a caller that reaches it gets this form whatever the plant on
// the screen, unless Imprime decides otherwise.
void impressao_nota_saida_cumbrel_continuo(hostabi::TF_Nota_Faturada& tela) {
    // The table is an argument, so it is fully built before Imprime starts, whereas the sibling
    // layouts fetch theirs inside the callback.
    U_Formulario_Cumbrel_Continuo::Imprime(tela, Formulario());
}

}  // namespace U_Impressao_Nota_Saida_Cumbrel_Continuo
