/*
 * Sets out another plant's continuous invoice as a table for the shared continuous layout, which
 * does the printing. It takes the item columns from the firm's common definition and states the
 * rest itself: header, receivables, totals, masks and stub. The one piece of logic is the list of
 * producers, made by extending a copy of the common list while the table is being built. After
 * that first build the same table serves each invoice, so nothing in it may depend on the invoice
 * at hand.
 */
#include "U_Impressao_Nota_Saida_Cumbrel_Rosteiro.h"

#include "U_Formulario_Cumbrel_Continuo.h"

namespace U_Impressao_Nota_Saida_Cumbrel_Rosteiro {

namespace {

using U_Formulario_Cumbrel_Continuo::LinhaFrete;
using U_Posicoes::Quando;

// Used for the totals and the stub here; the item columns come with whatever masks ItensDaFirma
// gives them, so a change of this mask does not reach the item lines.
const char* const kValor = "###,###,##0.00";

// Called from inside the static table's initialiser, so it runs once and the result lives as long
// as the table.
std::vector<U_Formulario_Cumbrel::NomeProdutor> Produtores() {
    // The common list is copied before it is extended. Taking a reference instead would not
    // compile against a constant list, and with a changeable one it would add the entry for the
    // other layouts that read it.
    std::vector<U_Formulario_Cumbrel::NomeProdutor> nomes = U_Formulario_Cumbrel::kProdutores;
    nomes.push_back({9, "QUENDRA IND. COM. ALIM. LTDA."});
    return nomes;
}

// Builds the table on the first call, when a print is asked for, and returns the same object from
// then on. The common producer list and kSemPautas are therefore read at that time and not during
// program start, when constants of other units might not be ready.
const U_Formulario_Cumbrel_Continuo::Formulario& Formulario() {
    static const U_Formulario_Cumbrel_Continuo::Formulario formulario{
        .folha = {
            // campo                        linha col larg mascara     corte fonte prefixo
            .cabecalho = {
                {"",                             2, 102, 0, "",          0,  0, "XX"},
                {"@NUMERO",                      3, 145, 0, "000000",    0,  8},
                {"DESCRICAO_NATUREZA_OPERACAO",  9,   3, 0, "",         40, 64},
                {"@NATUREZA",                    9,  55},
                {"NOME_CLIENTE",                12,   3},
                {"@CNPJ",                       12, 104},
                {"DATA_EMISSAO",                12, 150},
                {"ENDERECO_CLIENTE",            14,   3},
                {"BAIRRO_CLIENTE",              14,  90},
                {"CEP_CLIENTE",                 14, 119},
                {"DATA_SAIDA",                  14, 150},
                {"CIDADE_CLIENTE",              16,   3},
                {"FONE_CLIENTE",                16,  64},
                {"UF_CLIENTE",                  16,  93},
                {"@INSCRICAO",                  16, 103},
                {"HORA_SAIDA",                  16, 150},
                {"@NUMERO",                     83, 145, 0, "000000",    0,  8},
            },
            .antesDasParcelas = {},
            .linhaParcelas = 19,
            //            linhas abaixo  numero vencimento valor
            .parcelas = {{0, 107, 130, 149}, {1, 107, 130, 149}, {2, 107, 130, 149},
                         {3, 107, 130, 149}, {4, 107, 130, 149}, {5, 107, 130, 149}},
            .itens = U_Formulario_Cumbrel_Continuo::ItensDaFirma(26),
            .totais = {
                {"BASE_ICMS",                  52,  19, 0, kValor},
                {"IMPOSTO_ICMS",               52,  50, 0, kValor},
                {"BASE_ICMS_SUBSTITUICAO",     52,  85, 0, kValor},
                {"IMPOSTO_ICMS_SUBSTITUICAO",  52, 115, 0, kValor},
                {"total_produtos",             52, 145, 0, kValor},
                {"@FRETE_TOTAIS",              54,  19, 0, kValor},
                {"",                           54,  50, 0, "",        0,  0, "0,00"},
                {"despesas_acessorias",        54,  85, 0, kValor},
                {"VALOR_TOTAL_IPI",            54, 115, 0, kValor},
                {"valor_total",                54, 145, 0, kValor},
                {"razao_social_transportadora",58,   3},
                {"tipo_frete",                 58,  99},
                {"PLACA_VEICULO",              58, 107, 0, "",        0, 32},
                {"cgc_transportadora",         58, 133},
                {"endereco_transportadora",    60,   3},
                {"cidade_transportadora",      60,  96},
                {"uf_transportadora",          60, 126},
                {"inscricao_estadual_transp",  60, 133},
                {"quantidade_volumes",         62,  11, 0, "",        0,  0, "", Quando::NaoZero},
                {"especie_volumes",            62,  23},
                {"marca",                      62,  55},
                {"peso_bruto",                 62, 125, 10, "###.00"},
                {"peso_liquido",               62, 149, 10, "###.00"},
                {"Numero_Pedido",              65,   3, 0, "",        0,  0, "Pedido No. - "},
            },
            .produtor = {66, 3, 0, Produtores()},
            .suframa = {"SUFRAMA",             67,   3, 0, "",        0,  0, "CADASTRO SUFRAMA Nº "},
            .resumo = {
                .linhaAntes = 68,
                .colunas = {
                    {"CODIGO_NATUREZA_OPERACAO", 0,   3,   7},
                    {"BASE_CALCULO",             0,  12,  12, "#,###,##0.00"},
                    {"OBSERVACAO",               0,  26, -22},
                    {"IMPOSTO_DEBITADO",         0,  46,  12, "#,###,##0.00"},
                    {"Aliquota",                 0,  65,   0, "##0.00"},
                },
            },
            .pauta = U_Formulario_Cumbrel::kSemPautas,
            //                 linha  colunas (uma por linha)  sem limite
            .classificacoes = {70,    {3},                     0},
            .motorista = {"@MOTORISTA",        75,   2, 0, "",       80,  0, "Motorista: "},
            .canhoto = {
                {"NOME_CLIENTE",               84,  40, 0, "",       60,  0, "Cliente: "},
                {"valor_total",                84, 108, 0, kValor,    0,  0, "Valor Total: "},
                {"@NUMERO",                    69, 108, 0, "000000"},  // the number a third time
            },
            .rodape = {},
        },
        .limitePagina = 25,
        .mascaras = {
            {52, 19}, {52, 50}, {52, 85}, {52, 115}, {52, 145},
            {54, 19}, {54, 50}, {54, 85}, {54, 115}, {54, 145},
            {58, 2},  {58, 99, "*"},  {58, 107}, {58, 133},
            {60, 3},  {60, 96}, {60, 126, "**"}, {60, 133},
            {62, 5},  {62, 23}, {62, 125}, {62, 149},
        },
        .linhaExtenso = 18,
        .colunaObservacao = 14,
        .linhaAntesObservacoes = true,
        .frete = LinhaFrete::Cif,
    };
    return formulario;
}

}  // namespace

// Just the table tells this plant apart: the same shared Imprime receives it together with the
// screen, and the hand-over to another plant's layout is decided there.
void impressao_nota_saida_cumbrel_rosteiro(hostabi::TF_Nota_Faturada& tela) {
    U_Formulario_Cumbrel_Continuo::Imprime(tela, Formulario());
}

}  // namespace U_Impressao_Nota_Saida_Cumbrel_Rosteiro
