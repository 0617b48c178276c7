/*
 * Prints a return invoice whose items may fill several pages, leaving the page loop to
 * U_Formulario_Devolucao_Transporte. Compoe prints the first header, opens the item query and
 * passes ImprimeItens three callbacks: one prints an item, one fills in the foot of a page that
 * continues, and one prints the next header. When ImprimeItens returns, the last page is still
 * open, and Compoe adds the totals, the page number and the references to it. The callbacks share
 * the Corrida, so its values have to be ready before the first print.
 */
#include "U_Impressao_Nota_Devolucao_Trovesa.h"

#include "U_Formulario_Devolucao_Transporte.h"
#include "U_Impressao_Nota_Devolucao.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/print/TextPrinter.h"
#include "platform/text/NumberFormat.h"

namespace U_Impressao_Nota_Devolucao_Trovesa {

namespace {

using namespace U_Impressao_Nota_Devolucao;
using U_Posicoes::Quando;

const char* const kValor = "###,###,##0.00";
// Without a 0 before the point, a weight below one has no leading zero in this kind of mask.
const char* const kPeso = "##,###.000";
constexpr int kPorPagina = 15;

// campo                        linha col larg mascara            corte fonte prefixo
const U_Posicoes::Tabela kCabecalho{
    {"",                             4, 125, 0, "",                 0,  0, "XX"},
    {"NOTA_ENTRADA",                 4, 155, 0, "000000"},
    {"DESCRICAO_NATUREZA_OPERACAO", 11,   2, 0, "",                40},
    {"@NATUREZA",                   11,  62},
    {"RAZAO_SOCIAL_CLIENTE",        15,   2},
    {"@CGC",                        15, 110},
    {"DATA_EMISSAO",                15, 151},
    {"ENDERECO_CLIENTE",            17,   2},
    {"BAIRRO_CLIENTE",              17,  90},
    {"CEP_CLIENTE",                 17, 130},
    {"DATA_ENTRADA",                17, 151},
    {"CIDADE_CLIENTE",              20,   2},
    {"FONE_CLIENTE",                20,  75},
    {"UF_CLIENTE",                  20, 103},
    {"@INSCRICAO",                  20, 115},
};

// Columns are absolute, so the order of the entries need not follow the form: PESO at column 69
// stands after the unit at 100. The description is cut to 27 characters and so covers columns 11
// to 37.
const U_Posicoes::Tabela kProduto{
    {"CODIGO_PRODUTO",               0,   1,  5, "#####"},
    {"DESCRICAO_PRODUTO",            0,  11,  0, "",                27},
    {"CLASSIFICACAO_FISCAL",         0,  87,  0, "",                 4},
    {"CODIGO_SITUACAO_TRIBUTARIA",   0,  93},
    {"CODIGO_UNIDADE_MEDIDA",        0, 100,  0, "",                 2},
    {"PESO",                         0,  69, 12, kPeso},
    {"QUANTIDADE",                   0, 103, 12, kPeso},
    {"VALOR_UNITARIO",               0, 122,  9, kValor},
    {"VALOR_TOTAL_PRODUTO",          0, 145, 10, kValor},
    {"ALIQUOTA_ICMS",                0, 160,  0, "#0",               0,  0, "", Quando::SemSuframa},
};

// Discount and free-trade-zone rows.
const U_Posicoes::Tabela kSemProduto{
    {"DESCRICAO_PRODUTO",            0,  11,  0, "",                50},
    {"CLASSIFICACAO_FISCAL",         0,  87,  0, "",                 4},
    {"CODIGO_SITUACAO_TRIBUTARIA",   0,  93},
    {"CODIGO_UNIDADE_MEDIDA",        0, 100,  0, "",                 2},
    {"VALOR_TOTAL_PRODUTO",          0, 145, 10, kValor},
};

// The boxes of a page that continues.
const U_Posicoes::Tabela kAsteriscos{
    {"", 60,   3, 0, "", 0, 0, "**********"}, {"", 60,  40, 0, "", 0, 0, "**********"},
    {"", 60,  77, 0, "", 0, 0, "**********"}, {"", 60, 115, 0, "", 0, 0, "**********"},
    {"", 60, 145, 0, "", 0, 0, "**********"},
    {"", 63,   3, 0, "", 0, 0, "**********"}, {"", 63,  40, 0, "", 0, 0, "**********"},
    {"", 63,  77, 0, "", 0, 0, "**********"}, {"", 63, 115, 0, "", 0, 0, "**********"},
    {"", 63, 145, 0, "", 0, 0, "**********"},
    {"", 67,   3, 0, "", 0, 0, "********************"}, {"", 67,  89, 0, "", 0, 0, "**"},
    {"", 67, 105, 0, "", 0, 0, "**********"}, {"", 67, 124, 0, "", 0, 0, "**"},
    {"", 67, 135, 0, "", 0, 0, "**********"},
    {"", 69,   3, 0, "", 0, 0, "********************"}, {"", 69,  75, 0, "", 0, 0, "********************"},
    {"", 69, 124, 0, "", 0, 0, "**"}, {"", 69, 135, 0, "", 0, 0, "**********"},
    {"", 72,   3, 0, "", 0, 0, "**"}, {"", 72,  30, 0, "", 0, 0, "**********"},
    {"", 72,  45, 0, "", 0, 0, "**********"}, {"", 72,  75, 0, "", 0, 0, "**********"},
    {"", 72, 105, 0, "", 0, 0, "**********"}, {"", 72, 150, 0, "", 0, 0, "**********"},
};

const U_Posicoes::Tabela kRodape{
    {"BASE_ICMS",                   60,   3, 10, kValor},
    {"IMPOSTO_ICMS",                60,  40, 10, kValor},
    {"TOTAL_PRODUTOS",              60, 145, 10, kValor},
    {"FRETE",                       63,   3, 10, kValor},
    {"DESPESAS_ACESSORIAS",         63,  40, 10, kValor},
    {"VALOR_TOTAL_IPI",             63, 110, 10, kValor},
    {"VALOR_TOTAL",                 63, 145, 10, kValor},
    {"RAZAO_SOCIAL_TRANSPORTADORA", 67,   2},
    {"TIPO_FRETE",                  67,  89},
    {"PLACA_VEICULO",               67, 105},
    {"@CGC_TRANSPORTADORA",         67, 135},
    {"ENDERECO_TRANSPORTADORA",     69,   2},
    {"CIDADE_TRANSPORTADORA",       69,  75},
    {"UF_TRANSPORTADORA",           69, 124},
    {"INSCRICAO_ESTADUAL_TRANSP",   69, 135},
    {"QUANTIDADE_VOLUMES",          72,   6},
    {"ESPECIE_VOLUMES",             72,  30},
    {"@PESO_BRUTO",                 72,  90, 10, "###.00"},
    {"PESO_LIQUIDO",                72, 150, 10, "###.00"},
};

void Numero(const Corrida& corrida) {
    corrida.rd.Imp(90, 151, text::FormatFloat(QStringLiteral("000000"), corrida.numero));
}

void Compoe(Corrida& corrida) {
    // Has to run before the header, which prints "@" names such as @CGC and @NATUREZA that are not
    // set anywhere in this function.
    U_Formulario_Devolucao_Transporte::ValoresPorPessoa(corrida);
    corrida.Imprime(kCabecalho);
    // Worked out once per invoice, as it depends on the customer and not on the item. It goes into
    // the source of each row, where the Quando::SemSuframa condition on ALIQUOTA_ICMS needs it.
    const bool suframa = !corrida.Campo(QStringLiteral("SUFRAMA")).AsString().isEmpty();
    db::Query itens(Data_Base());
    U_Formulario_Devolucao_Transporte::AbreItens(itens, corrida, false);
    // The lambdas hold corrida by reference, so this object must not be kept beyond Compoe;
    // suframa is copied.
    const U_Formulario_Devolucao_Transporte::Transporte transporte{
        .linhaItens = 31,
        .porPagina = kPorPagina,
        .imprimeItem =
            [&corrida, suframa](const db::Query& item, int linha) {
                // A null product code marks a row that is not a product, and it takes the shorter
                // table without code, weight, quantity, unit price or rate.
                const bool produto = !item.FieldByName(QStringLiteral("CODIGO_PRODUTO")).IsNull();
                U_Posicoes::Imprime(corrida.rd, produto ? kProduto : kSemProduto, {&item, &corrida.valores, suframa}, linha);
            },
        .continua =
            [&corrida](int pagina, int paginas) {
                // Everything here belongs to the page being closed; the header of the next one has
                // its own callback.
                corrida.Imprime(kAsteriscos);
                corrida.rd.Imp(89, 153, U_Formulario_Devolucao_Transporte::PaginaDe(pagina, paginas));
                Numero(corrida);
            },
        .cabecalho = [&corrida] { corrida.Imprime(kCabecalho); },
    };
    const int paginas = U_Formulario_Devolucao_Transporte::ImprimeItens(corrida, itens, transporte);
    corrida.Imprime(kRodape);
    // The return value is the number of pages, so the last page shows it twice, as in page 3 of 3.
    // An invoice of one page gets no page number.
    if (paginas > 1) corrida.rd.Imp(89, 153, U_Formulario_Devolucao_Transporte::PaginaDe(paginas, paginas));
    corrida.ImprimeReferencias(50, 56, 2);
    Numero(corrida);
}

}  // namespace

void impressao_nota_devolucao_trovesa(hostabi::TF_Devolucao_Nota_Saida& tela, print::TextPrinter& rd) {
    // Built on the first call and reused. Compoe receives all that changes through its Corrida, so
    // nothing of one invoice stays in the layout.
    static const Layout layout{
        .pagina = {96, 175, print::TamanhoLPP::Oito, print::FonteTamanho::S20cpp, false, true},
        .dialogoSetup = true,
        .numeracao = Numeracao::Entrada,
        .marca = Marca::EntradaOuDevolucaoIouC,
        .documento = Documento({
            .volumes = kSomaQuantidades,
            .depoisIpi = {QStringLiteral("CLIENTE.DATA_VALIDADE_SUFRAMA")},
        }),
        .compoe = Compoe,
    };
    Executa(tela, rd, layout);
}

}  // namespace U_Impressao_Nota_Devolucao_Trovesa
