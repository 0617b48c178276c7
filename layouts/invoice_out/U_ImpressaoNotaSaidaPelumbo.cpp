/*
 * Prints one firm's outgoing invoices by pairing a fixed page geometry with a table of print
 * positions. The table is pure data: which field goes on which line and column, with its width,
 * mask, cut, font and prefix. The shared run calls back for each invoice, and the callback hands
 * the table to the composer of the form family. Nothing here carries state from one invoice to the
 * next, so a moved box on the paper form means new coordinates in the table.
 */
#include "U_ImpressaoNotaSaidaPelumbo.h"

#include "U_Formulario_Zenquil.h"

namespace U_ImpressaoNotaSaidaPelumbo {

namespace {

using U_Posicoes::Quando;

// In the mask a zero is a digit that must appear and a # one that may, so an amount below 1 keeps
// its leading zero and two decimals.
const char* const kValor = "###,###,##0.00";

// A name starting with @ is looked up among the values computed for the invoice, and a row with an
// empty name prints just its prefix, as the fixed 0,00 amounts do. Cuts keep neighbours apart: the
// operation description starts at column 12 and is cut at 40 characters, so it ends at column 51,
// ahead of the code at 58.
const U_Formulario_Zenquil::Formulario& Formulario() {
    // Built on the first call and shared by later ones. Designated initializers require the
    // members to stay in the order their struct declares them.
    static const U_Formulario_Zenquil::Formulario formulario{
        .base = {
            // campo                        linha col larg mascara     corte fonte prefixo
            .cabecalho = {
                {"@NUMERO",                      1, 127, 0, "000000",    0,  8},
                {"DESCRICAO_NATUREZA_OPERACAO", 11,  12, 0, "",         40},
                {"@NATUREZA",                   11,  58},
                {"NOME_CLIENTE",                15,  12},
                {"@CNPJ",                       15, 110},
                {"DATA_EMISSAO",                15, 149},
                {"ENDERECO_CLIENTE",            18,  12},
                {"BAIRRO_CLIENTE",              18,  86},
                {"CEP_CLIENTE",                 18, 120},
                {"DATA_SAIDA",                  18, 149},
                {"CIDADE_CLIENTE",              20,  12},
                {"FONE_CLIENTE",                20,  66},
                {"UF_CLIENTE",                  20,  97},
                {"@INSCRICAO",                  20, 104},
            },
            .antesDasParcelas = {},
            .linhaParcelas = 0,
            .parcelas = {},
            //                                    codigo unidade unitario total aliquota
            .itens = U_Formulario_Zenquil::Itens(31, {11,    99,     124,     145,  157}),
            .totais = {
                {"BASE_ICMS",                  58,  23, 0, kValor},
                {"IMPOSTO_ICMS",               58,  52, 0, kValor},
                {"",                           58,  83, 0, "",       0,  0, "0,00"},
                {"",                           58, 111, 0, "",       0,  0, "0,00"},
                {"total_produtos",             58, 141, 0, kValor},
                {"@FRETE_TOTAIS",              61,  23, 0, kValor},
                {"",                           61,  52, 0, "",       0,  0, "0,00"},
                {"despesas_acessorias",        61,  83, 0, kValor},
                {"VALOR_TOTAL_IPI",            61, 111, 0, kValor},
                {"valor_total",                61, 141, 0, kValor},
                {"razao_social_transportadora",65,  12},
                {"tipo_frete",                 65, 102},
                {"PLACA_VEICULO",              65, 107, 0, "",       0, 32},
                {"cgc_transportadora",         65, 133},
                {"endereco_transportadora",    67,  12},
                {"cidade_transportadora",      67,  87},
                {"uf_transportadora",          67, 127},
                {"inscricao_estadual_transp",  67, 133},
                {"quantidade_volumes",         70,  15, 0, "",       0,  0, "", Quando::NaoZero},
                {"especie_volumes",            70,  28},
                {"marca",                      70,  59},
                {"peso_bruto",                 70, 120, 0, "###.00"},
                {"peso_liquido",               70, 141, 0, "###.00"},
                {"Numero_Pedido",              71,  43, 0, "",       0,  0, "Pedido No. - "},
            },
            .produtor = {},
            .suframa = {"SUFRAMA",             76,  12, 0, "",       0,  0, "CADASTRO SUFRAMA Nº "},
            .resumo = U_Formulario_Zenquil::Resumo(75),
            //         titulo   inicial retorno final  produto preco deslocamento
            .pauta = {75, 12,   76,     77,     82,    12,     21,   24},
            .classificacoes = {82, {97, 113, 129, 145}},
            .motorista = {},
            .canhoto = {},
            .rodape = {},
        },
        //             linha vencimento valor
        .parcelas = {23,   1,         3},
        .motorista = {},
    };
    return formulario;
}

}  // namespace

void ImpressaoNotaSaidaPelumbo(hostabi::TF_Nota_Faturada& tela) {
    // With programaNaTrava false the number lock gets an empty tag. The callback runs after the
    // number is settled and before the invoice is marked, so the form can print the final number.
    U_Impressao_Nota_Saida::Executa(
        tela, {.pagina = {100, 165, print::TamanhoLPP::Oito, print::FonteTamanho::S20cpp, true},
               .programa = QStringLiteral("PRG#7869"),
               .programaNaTrava = false,
               .compoe = [](U_Impressao_Nota_Saida::Corrida& c) { U_Formulario_Zenquil::Compoe(c, Formulario()); }});
}

}  // namespace U_ImpressaoNotaSaidaPelumbo
