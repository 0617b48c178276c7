/*
 * Prints a plant's outgoing invoice on a form of 96 lines by 150 columns, driven almost wholly by
 * a table of positions. The entry point hands the run settings and a composing function to the
 * shared run, which comes back through that function with a Corrida. The shared form code then
 * lays the invoice out from the table built here. The table ends in a function of its own,
 * Romaneio, which adds the packing list under the stub. Corrida carries the printer, the screen
 * with its queries, and the prepared values whose names begin with '@'.
 */
#include "U_Impressao_Nota_Saida_Cumbrel_Monsaro.h"

#include "U_Formulario_Cumbrel.h"
#include "host/abi/TF_Nota_Faturada.h"
#include "platform/db/Query.h"
#include "platform/print/TextPrinter.h"
#include "platform/text/NumberFormat.h"

namespace U_Impressao_Nota_Saida_Cumbrel_Monsaro {

namespace {

using U_Formulario_Cumbrel::Corrida;
using U_Posicoes::Quando;

// One mask for the unit prices, the line totals and the money boxes of the totals, so that they
// change together.
const char* const kValor = "###,###,##0.00";

// The packing list at the foot of the page: the client and load list, then one
// line per item row, product rows only (other rows leave their line empty).
void Romaneio(Corrida& c) {
    // The value has to be stored before the Imprime call below, because the table there asks for
    // it by its '@' name. Load list 12 with invoice 345 on the run gives "12/000345": the invoice
    // number is filled to six digits, the list number is left as it is.
    c.valores[QStringLiteral("@ROMANEIO")] = c.Campo(QStringLiteral("SEQUENCIAL_ROMANEIO")).AsString() + u'/' +
                                             text::FormatFloat(QStringLiteral("000000"), c.tela.NumeroAtual);
    c.Imprime({
        {"NOME_CLIENTE",   70,  11, 0, "", 52},
        {"@ROMANEIO",      70,  75, 0, "", 52},
        {"DATA_EMISSAO",   70, 114},
    });
    // A line of 0 in these rows stands for the line passed to Imprime, so one table serves each
    // item row. It is static because its contents do not depend on the invoice.
    static const U_Posicoes::Tabela produto{
        {"CODIGO_PRODUTO",  0,   9,  7, "#######"},
        {"DESCRICAO",       0,  17,  0, "",        70},
        {"PESO_LIQUIDO",    0, 101,  7, "#####.00"},
        {"VALOR_UNITARIO",  0, 108, 10, kValor},
        {"TOTAL_ITEM",      0, 122, 10, kValor},
    };
    // This is the screen's own item query, not a copy. The loop rewinds it with First and leaves
    // it at the end, so code that reads the items afterwards has to rewind it as well.
    db::Query& itens = c.tela.Q_Item_Nota();
    int linha = 71;
    for (itens.First(); !itens.Eof(); itens.Next()) {
        // The line advances before the product test, which keeps a row's place even when nothing
        // is printed. With a product, a text row and another product, the lines are 72, 73 (left
        // empty) and 74. Moving the increment below the test would close the gaps.
        ++linha;
        if (itens.FieldByName(QStringLiteral("codigo_produto")).IsNull()) continue;
        U_Posicoes::Imprime(c.rd, produto, {&itens, &c.valores, c.suframa}, linha);
    }
}

// Gives the positions of the whole form, built at the first call and returned by reference to the
// same object afterwards. It must therefore hold nothing that belongs to one invoice; such values
// go through the Corrida.
const U_Formulario_Cumbrel::Formulario& Formulario() {
    static const U_Formulario_Cumbrel::Formulario formulario{
        // campo                        linha col larg mascara     corte fonte prefixo
        .cabecalho = {
            {"",                             3,  87, 0, "",          0,  0, "XX"},
            {"@NUMERO",                      3, 120, 0, "000000",    0,  8},
            {"DESCRICAO_NATUREZA_OPERACAO",  8,   5, 0, "",         40},
            {"@NATUREZA",                    8,  48},
            {"NOME_CLIENTE",                11,   5},
            {"@CNPJ",                       11,  92},
            {"DATA_EMISSAO",                11, 123},
            {"ENDERECO_CLIENTE",            13,   5},
            {"BAIRRO_CLIENTE",              13,  81},
            {"CEP_CLIENTE",                 13, 104},
            {"DATA_SAIDA",                  13, 123},
            {"CIDADE_CLIENTE",              15,   5},
            {"FONE_CLIENTE",                15,  61},
            {"UF_CLIENTE",                  15,  83},
            {"@INSCRICAO",                  15,  92},
            {"HORA_SAIDA",                  15, 123},
        },
        .antesDasParcelas = {},
        .linhaParcelas = 17,
        //            linhas abaixo  numero vencimento valor
        .parcelas = {{0, 12, 38, 57}, {0, 79, 104, 123}, {1, 12, 38, 57}, {1, 79, 104, 123}, {2, 79, 104, 123}},
        .itens = U_Formulario_Cumbrel::ItensDaPlanta(21, {
            {"CODIGO_PRODUTO",             0,   6,  7, "#######"},
            {"DESCRICAO",                  0,  16,  0, "",        40},
            {"QUANTIDADE",                 0,  68,  7, "00#.###",  0, 0, "", Quando::NaoZero},
            {"CODIGO_SITUACAO_TRIBUTARIA", 0,  78},
            {"CODIGO_UNIDADE_MEDIDA",      0,  82,  0, "",         3},
            {"PESO_LIQUIDO",               0,  91,  7, "#####.00", 0, 0, "", Quando::SemUnidadeFaturamento},
            {"QUANTIDADE",                 0,  91,  7, "00#.###",  0, 0, "", Quando::ComUnidadeFaturamento},
            {"VALOR_UNITARIO",             0, 104, 10, kValor},
            {"TOTAL_ITEM",                 0, 122, 10, kValor},
            {"ALIQUOTA_ICMS",              0, 134,  0, "#0.0",     0, 0, "", Quando::SemSuframa},
        }),
        .totais = {
            {"BASE_ICMS",                  43,  21, 0, kValor},
            {"IMPOSTO_ICMS",               43,  46, 0, kValor},
            {"",                           43,  75, 0, "",       0,  0, "0,00"},
            {"",                           43, 101, 0, "",       0,  0, "0,00"},
            {"total_produtos",             43, 126, 0, kValor},
            {"@FRETE_TOTAIS",              45,  21, 0, kValor},
            {"",                           45,  46, 0, "",       0,  0, "0,00"},
            {"despesas_acessorias",        45,  75, 0, kValor},
            {"VALOR_TOTAL_IPI",            45, 101, 0, kValor},
            {"valor_total",                45, 126, 0, kValor},
            {"razao_social_transportadora",48,   5},
            {"tipo_frete",                 48,  89},
            {"PLACA_VEICULO",              48,  92},
            {"cgc_transportadora",         48, 120},
            {"endereco_transportadora",    50,   5},
            {"cidade_transportadora",      50,  74},
            {"uf_transportadora",          50, 102},
            {"inscricao_estadual_transp",  50, 120},
            {"quantidade_volumes",         52,  11, 0, "",       0,  0, "", Quando::NaoZero},
            {"especie_volumes",            52,  32},
            {"marca",                      52,  52},
            {"peso_bruto",                 52, 100, 0, "###.00"},
            {"peso_liquido",               52, 120, 0, "###.00"},
            {"Numero_Pedido",              54,  30, 0, "",       0,  0, "Pedido No. - "},
        },
        .produtor = {55, 5, 48},
        .suframa = {"SUFRAMA",             55,   5, 0, "",       0,  0, "CADASTRO SUFRAMA Nº "},
        .resumo = U_Formulario_Cumbrel::ResumoDaPlanta(54),
        //         titulo   inicial retorno final  produto preco deslocamento
        .pauta = {56, 5,    57,     57,     61,    5,      14,   27},
        .classificacoes = U_Formulario_Cumbrel::ClassificacoesDaPlanta(62),
        .motorista = {"@MOTORISTA",        63,   5, 0, "",     100,  0, "Motorista: "},
        .canhoto = {
            {"DATA_EMISSAO",               66,  20},
            {"NOME_CLIENTE",               66,  36, 0, "",      52,  0, "Cliente: "},
            {"valor_total",                66,  90, 0, kValor,   0,  0, "Valor Total: "},
            {"@NUMERO",                    66, 118, 0, "000000", 0,  8},
        },
        .rodape = Romaneio,
    };
    return formulario;
}

}  // namespace

void impressao_nota_saida_cumbrel_monsaro(hostabi::TF_Nota_Faturada& tela) {
    // At eight lines per inch the 96 lines make a 12 inch sheet, so the line count and the pitch
    // have to change together. The lambda captures nothing and fetches the table when the run
    // calls it.
    U_Impressao_Nota_Saida::Executa(
        tela, {.pagina = {96, 150, print::TamanhoLPP::Oito, print::FonteTamanho::S20cpp, true},
               .programa = QStringLiteral("PRG#7889"),
               .programaNaTrava = false,
               .compoe = [](Corrida& c) { U_Formulario_Cumbrel::Compoe(c, Formulario()); }});
}

}  // namespace U_Impressao_Nota_Saida_Cumbrel_Monsaro
