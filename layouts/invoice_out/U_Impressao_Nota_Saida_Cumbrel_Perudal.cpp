/*
 * Describes a plant's outgoing invoice on continuous paper as one table and passes it, with the
 * screen, to the shared continuous layout. There is no printing logic here: the choice of fields,
 * their lines and columns, the item limit and the optional parts are data that the shared code
 * reads. The table has two levels, the sheet itself in folha and around it what the continuous
 * form adds, such as the page limit and the masks. A change of the paper form is thus a change of
 * numbers, and numbers in different parts of the table have to agree with each other.
 */
#include "U_Impressao_Nota_Saida_Cumbrel_Perudal.h"

#include "U_Formulario_Cumbrel_Continuo.h"

namespace U_Impressao_Nota_Saida_Cumbrel_Perudal {

namespace {

using U_Formulario_Cumbrel_Continuo::LinhaFrete;
using U_Posicoes::Quando;

// Shared by the prices, line totals, discount and totals below. The tax summary has a narrower
// mask of its own, "#,###,##0.00", to go with its width of 12.
const char* const kValor = "###,###,##0.00";

// The table is a static local, so it is built at the first call and then shared by each later
// invoice as a const object. Being built on demand rather than at program start, it does not
// depend on the order in which constants of other units, such as kSemPautas, are initialised. The
// designated members must stay in the order in which the struct declares them, or the initialiser
// does not compile.
const U_Formulario_Cumbrel_Continuo::Formulario& Formulario() {
    static const U_Formulario_Cumbrel_Continuo::Formulario formulario{
        .folha = {
            // campo                        linha col larg mascara     corte fonte prefixo
            .cabecalho = {
                {"@NUMERO",                      1, 147, 0, "000000",    0,   8},
                {"",                             3, 104, 0, "",          0,   0, "XX"},
                {"DESCRICAO_NATUREZA_OPERACAO",  9,   2, 0, "",         40, 128},
                {"@NATUREZA",                    9,  48},
                {"NOME_CLIENTE",                13,   3},
                {"@CNPJ",                       13, 104},
                {"DATA_EMISSAO",                13, 150},
                {"ENDERECO_CLIENTE",            16,   3},
                {"BAIRRO_CLIENTE",              16,  90},
                {"CEP_CLIENTE",                 16, 119},
                {"DATA_SAIDA",                  16, 150},
                {"CIDADE_CLIENTE",              19,   3},
                {"FONE_CLIENTE",                19,  66},
                {"UF_CLIENTE",                  19,  95},
                {"@INSCRICAO",                  19, 103},
                {"HORA_SAIDA",                  19, 150},
                {"@NUMERO",                     81, 147, 0, "000000",    0,   8},
            },
            .antesDasParcelas = {},
            .linhaParcelas = 22,
            // Four on the left, then five on the right from the same first line.
            //            linhas abaixo  numero vencimento valor
            .parcelas = {{0, 22, 34, 50}, {1, 22, 34, 50}, {2, 22, 34, 50}, {3, 22, 34, 50},
                         {0, 60, 75, 85}, {1, 60, 75, 85}, {2, 60, 75, 85}, {3, 60, 75, 85}, {4, 60, 75, 85}},
            .itens = {
                .linhaAntes = 27,
                .produto = {
                    {"CODIGO_PRODUTO",             0,   1,  7, "#######"},
                    {"DESCRICAO",                  0,  10,  0, "",        40},
                    {"QUANTIDADE",                 0,  53,  8, "00#.###",  0, 0, "", Quando::NaoZero},
                    {"CODIGO_CLASSIFICACAO",       0,  64,  0, "",         5},
                    {"CODIGO_SITUACAO_TRIBUTARIA", 0,  70},
                    {"CODIGO_UNIDADE_MEDIDA",      0,  75,  0, "",         3},
                    {"PESO_LIQUIDO",               0,  79, 10, "#####.00", 0, 0, "", Quando::SemUnidadeFaturamento},
                    {"QUANTIDADE",                 0,  79,  8, "00#.###",  0, 0, "", Quando::ComUnidadeFaturamento},
                    {"VALOR_UNITARIO",             0,  88, 10, kValor},
                    {"TOTAL_ITEM",                 0, 110, 10, kValor},
                    {"ALIQUOTA_ICMS",              0, 132,  0, "#0.0",     0, 0, "", Quando::SemSuframa},
                },
                .descricao = {
                    {"DESCRICAO",                  0,  10,  0, "",        50},
                    {"TOTAL_ITEM",                 0, 140, 10, kValor,     0, 0, "", Quando::Positivo},
                },
                .colunaTexto = 11,
                .descontoObservacao = {
                    {"DESCONTO_SUFRAMA",           0, 140, 10, kValor,     0, 0, "", Quando::NaoZero},
                },
                .pecaObservacao = 143,
            },
            .totais = {
                {"BASE_ICMS",                  53,  18, 0, kValor},
                {"IMPOSTO_ICMS",               53,  45, 0, kValor},
                {"BASE_ICMS_SUBSTITUICAO",     53,  80, 0, kValor},
                {"IMPOSTO_ICMS_SUBSTITUICAO",  53, 110, 0, kValor},
                {"total_produtos",             53, 145, 0, kValor},
                {"@FRETE_TOTAIS",              56,  19, 0, kValor},
                {"",                           56,  45, 0, "",        0,  0, "0,00"},
                {"despesas_acessorias",        56,  80, 0, kValor},
                {"VALOR_TOTAL_IPI",            56, 110, 0, kValor},
                {"valor_total",                56, 145, 0, kValor},
                {"razao_social_transportadora",60,   3},
                {"tipo_frete",                 60,  92},
                {"PLACA_VEICULO",              60,  98, 0, "",        0, 32},
                {"cgc_transportadora",         60, 133},
                {"endereco_transportadora",    62,   3},
                {"cidade_transportadora",      62,  80},
                {"uf_transportadora",          62, 119},
                {"inscricao_estadual_transp",  62, 133},
                {"quantidade_volumes",         65,  11, 0, "",        0,  0, "", Quando::NaoZero},
                {"especie_volumes",            65,  23},
                {"marca",                      65,  55},
                {"peso_bruto",                 65, 117, 10, "###.00"},
                {"peso_liquido",               65, 145, 10, "###.00"},
                {"Numero_Pedido",              67,  23, 0, "",        0,  0, "Pedido No. - "},
            },
            .produtor = {68, 3, 0},
            .suframa = {"SUFRAMA",             69,   3, 0, "",        0,  0, "CADASTRO SUFRAMA Nº "},
            .resumo = {
                .linhaAntes = 70,
                .colunas = {
                    {"CODIGO_NATUREZA_OPERACAO", 0,   3,   7},
                    {"BASE_CALCULO",             0,  10,  12, "#,###,##0.00"},
                    {"OBSERVACAO",               0,  26, -22},
                    {"IMPOSTO_DEBITADO",         0,  44,  12, "#,###,##0.00"},
                    {"Aliquota",                 0,  60,   0, "##0.00"},
                },
            },
            .pauta = U_Formulario_Cumbrel::kSemPautas,
            //                 linha  colunas (uma por linha)  sem limite
            .classificacoes = {73,    {3},                     0},
            .motorista = {"@MOTORISTA",        76,   2, 0, "",       80,  0, "Motorista: "},
            .canhoto = {
                {"NOME_CLIENTE",               84,   2, 0, "",       60,  0, "Cliente: "},
                {"valor_total",                84,  68, 0, kValor,    0,  0, "Valor Total: "},
            },
            .rodape = {},
        },
        .limitePagina = 24,
        .mascaras = {
            {53, 18}, {53, 45}, {53, 80}, {53, 110}, {53, 145},
            {56, 19}, {56, 45}, {56, 80}, {56, 110}, {56, 145},
            {60, 2},  {60, 92, "*"},  {60, 98}, {60, 133},
            {62, 3},  {62, 80}, {62, 119, "**"}, {62, 133},
            {65, 5},  {65, 23}, {65, 117}, {65, 145},
        },
        .linhaExtenso = 0,
        .colunaObservacao = 10,
        .linhaAntesObservacoes = false,
        .frete = LinhaFrete::Nenhuma,
    };
    // What the form does without is stated by value: linhaExtenso at 0 for the amount in words,
    // LinhaFrete::Nenhuma for the freight line and kSemPautas for the guideline prices. The empty
    // antesDasParcelas and rodape likewise add nothing to the sheet.
    return formulario;
}

}  // namespace

// The function's name is shorter than that of its namespace, and callers have to use it in that
// form. The hand-over to another plant's layout happens inside the shared Imprime, as nothing is
// tested here before the call, so this table is passed even for an invoice that ends up on the
// other form.
void impressao_nota_saida_perudal(hostabi::TF_Nota_Faturada& tela) {
    U_Formulario_Cumbrel_Continuo::Imprime(tela, Formulario());
}

}  // namespace U_Impressao_Nota_Saida_Cumbrel_Perudal
