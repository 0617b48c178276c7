// The Perudal and Rosteiro return forms: item rows over several pages with the
// amounts carried and brought forward, the discounts among the products by
// description, the last row moved with the observation, the plants' hand-off.
#include "PlantasFixture.h"
#include "U_Impressao_Nota_Devolucao_Cumbrel_Perudal.h"
#include "U_Impressao_Nota_Devolucao_Cumbrel_Rosteiro.h"
#include "platform/db/oracle/functions/SessionSettings.h"

namespace {

using devolucaofixture::Layout;
using U_Impressao_Nota_Devolucao_Cumbrel_Perudal::impressao_nota_devolucao_cumbrel_perudal;
using U_Impressao_Nota_Devolucao_Cumbrel_Rosteiro::impressao_nota_devolucao_cumbrel_rosteiro;

// The amount is appended directly to these texts, so the blanks at the end belong to the expected
// print and must not be trimmed.
const QString kCarregado = QStringLiteral("A TRANSPORTAR....           ");
const QString kTrazido = QStringLiteral("DE TRANSPORTE....           ");

// Needs nothing beyond the plants' fixture; the differences between the two forms are kept in the
// tables below.
class CumbrelTransporte : public devolucaofixture::PlantasFixture {};

const struct Forma {
    const char* nome;
    Layout layout;
    // Also serves to tell the forms apart: the tests compare it with 24 or 25 to choose lines and
    // columns. A changed row count would have to be followed in those comparisons.
    int porPagina;
    int colunaCodigo;
    int linhaTotais;  // first totals line
} kFormas[] = {
    {"Perudal", impressao_nota_devolucao_cumbrel_perudal, 24, 1, 53},
    {"Rosteiro", impressao_nota_devolucao_cumbrel_rosteiro, 25, 2, 52},
};

// Tests both sides of the page limit: exactly as many products as fit stay on one page, and one
// more opens a second page.
TEST_F(CumbrelTransporte, PageFullCarriesTheProductTotalToTheNextPage) {
    for (const Forma& forma : kFormas) {
        SCOPED_TRACE(forma.nome);
        const double cabe = Devolucao(1);
        Itens(cabe, forma.porPagina);
        const double excede = Devolucao(1);
        // One row too many, with codes from 200 so that its rows cannot be mistaken for those of
        // the first return, which start at 100.
        Itens(excede, forma.porPagina + 1, 200);
        // The key list outlives each run, so it is emptied before each selection; otherwise the
        // earlier return would be printed too and the page counts would be wrong.
        db.Connection().ExecuteNative(QStringLiteral(R"(DELETE FROM "TARVO.CLAUSULA_IN")"), {});
        Seleciona({cabe});
        Atual(cabe);
        ASSERT_FALSE(Imprime(forma.layout));
        EXPECT_EQ(Paginas(), 1);
        EXPECT_EQ(At(51, forma.colunaCodigo), QStringLiteral("%1").arg(100 + forma.porPagina - 1, 7));

        db.Connection().ExecuteNative(QStringLiteral(R"(DELETE FROM "TARVO.CLAUSULA_IN")"), {});
        Seleciona({excede});
        Atual(excede);
        ASSERT_FALSE(Imprime(forma.layout));
        ASSERT_EQ(Paginas(), 2);
        // Each product of the fixture amounts to 125,00. The first page carries 24 x 125 =
        // 3.000,00 on Perudal's form and 25 x 125 = 3.125,00 on Rosteiro's; the row that moved is
        // not yet in it.
        const QString total = forma.porPagina == 24 ? QStringLiteral("3.000,00") : QStringLiteral("3.125,00");
        EXPECT_EQ(At(52, 10), kCarregado + total);
        // A page that is continued shows asterisks in place of the totals. The real values come on
        // the last page only.
        EXPECT_EQ(At(forma.linhaTotais, 145), u"********");
        EXPECT_EQ(At(51, forma.colunaCodigo), QStringLiteral("%1").arg(200 + forma.porPagina - 1, 7));
        // the next page: its header, the amount brought forward, the last row, the totals
        const int trazido = forma.porPagina == 24 ? 28 : 27;
        // The header is printed again on the second page, with the same entry number.
        EXPECT_EQ(At(forma.porPagina == 24 ? 1 : 3, 147, 2), QStringLiteral("%1").arg(5000 + excede - 1000, 6, 'f', 0, u'0'));
        EXPECT_EQ(At(trazido, 10, 2), kTrazido + total);
        EXPECT_EQ(At(trazido + 1, forma.colunaCodigo, 2), QStringLiteral("%1").arg(200 + forma.porPagina, 7));
        EXPECT_EQ(At(forma.linhaTotais, 145, 2), u"1.234,50");
        EXPECT_EQ(Situacao(excede), u"I");
    }
}

// The discounts sort among the products by description and stay out of the
// amount carried.
TEST_F(CumbrelTransporte, DiscountsSortAmongProductsAndAreNotCarried) {
    const double d = Devolucao(1);
    Itens(d, 24);
    Desconto(d, {{"TIPO", u"PR"}, {"PERCENTUAL", 10.0}, {"VALOR", 5.0}});
    Seleciona({d});
    Atual(d);
    ASSERT_FALSE(Imprime(impressao_nota_devolucao_cumbrel_perudal));
    EXPECT_EQ(At(28, 10), u"DESCONTO PROMOCIONAL.....:  10.00%");
    EXPECT_EQ(At(28, 135), u"      5,00");
    EXPECT_EQ(At(29, 10), u"PRODUTO 100");
    // Page one holds the discount and 23 products: 23 x 125 = 2.875,00. The discount's 5,00 is
    // neither added nor taken off.
    EXPECT_EQ(At(52, 10), kCarregado + QStringLiteral("2.875,00"));
    EXPECT_EQ(At(29, 10, 2), u"PRODUTO 123");
}

// The last row goes over with the observation when both would not fit, even
// though the row alone would.
TEST_F(CumbrelTransporte, LastRowMovesWithTheObservationThatWouldNotFit) {
    // At 141 characters a line, 700 make four full lines and one of 136.
    const double d = Devolucao(1, {{"OBSERVACOES", QString(u'O').repeated(700)}});  // 5 lines
    Itens(d, 20);
    Seleciona({d});
    Atual(d);
    ASSERT_FALSE(Imprime(impressao_nota_devolucao_cumbrel_perudal));
    ASSERT_EQ(Paginas(), 2);
    EXPECT_EQ(At(46, 10), u"PRODUTO 118");
    EXPECT_EQ(At(47, 10), kCarregado + QStringLiteral("2.375,00"));
    EXPECT_EQ(At(28, 10, 2), kTrazido + QStringLiteral("2.375,00"));
    EXPECT_EQ(At(29, 10, 2), u"PRODUTO 119");
    EXPECT_EQ(At(30, 10, 2), QString(u'O').repeated(141));
    EXPECT_EQ(At(34, 10, 2), QString(u'O').repeated(700 - 4 * 141));
}

TEST_F(CumbrelTransporte, ReturnWithoutItemsPrintsNoObservationAndListsTheFormsReferences) {
    const struct {
        Forma forma;
        int titulo;
        int listadas;
    } casos[] = {{kFormas[0], 68, 9}, {kFormas[1], 64, 13}};
    // Declared outside the loop because the check after it needs the key of the last return, the
    // one printed on Rosteiro's form.
    double d = 0;
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.forma.nome);
        db.Connection().ExecuteNative(QStringLiteral(R"(DELETE FROM "TARVO.CLAUSULA_IN")"), {});
        d = Devolucao(1, {{"OBSERVACOES", u"SEM ITENS"}});
        // Fifteen sold invoices with the one Devolucao links, more than either form lists, so the
        // line after the last place must stay empty.
        for (int i = 0; i < 14; ++i) OutraNotaSaida(d);
        Seleciona({d});
        Atual(d);
        ASSERT_FALSE(Imprime(caso.forma.layout));
        // The first row position is empty: without an item the observation is not printed, not
        // even in the place of the rows. The totals are printed all the same.
        EXPECT_EQ(At(caso.forma.porPagina == 24 ? 28 : 27, caso.forma.porPagina == 24 ? 10 : 11), u"");
        EXPECT_EQ(At(caso.forma.linhaTotais, 145), u"1.234,50");
        EXPECT_EQ(At(caso.titulo, 3), u"ENTRADA DEVOLUCAO REFERENTE A:");
        EXPECT_TRUE(At(caso.titulo + caso.listadas, 3).startsWith(u"NOTA FISCAL Nro. "));
        EXPECT_EQ(At(caso.titulo + caso.listadas + 1, 3), u"");
    }
    EXPECT_EQ(At(69, 108), QStringLiteral("%1").arg(5000 + d - 1000, 6, 'f', 0, u'0'));  // Rosteiro's second number
}

TEST_F(CumbrelTransporte, PlantsOfTheCurrentReturnTakeTheRunAndAFailedLookUpPrintsHere) {
    const double d = Devolucao(1);
    Seleciona({d});
    dialogs.ExpectMessage(QStringLiteral("Nota Fiscal não encontrada para impressão.")).Caption(QStringLiteral(".:: Advertência ::."));
    // After the warning the form goes on by itself, here with the number at Rosteiro's own
    // position (3, 147), instead of passing the run to a plant.
    ASSERT_FALSE(Imprime(impressao_nota_devolucao_cumbrel_rosteiro));  // the screen stands on no return
    EXPECT_EQ(At(3, 147), u"005001");

    // From here the same return is printed again with a current one set. Company 4 moves the run
    // to Monsaro's form and company 5 to Calveno's, whichever of the two layouts was called, and
    // the caller ends with "Abort".
    EmpresaVendida(d, 4);
    Atual(d);
    EXPECT_EQ(Imprime(impressao_nota_devolucao_cumbrel_perudal), QStringLiteral("Abort"));
    EXPECT_EQ(At(3, 120), u"005001");  // the Monsaro form
    EmpresaVendida(d, 5);
    EXPECT_EQ(Imprime(impressao_nota_devolucao_cumbrel_rosteiro), QStringLiteral("Abort"));
    EXPECT_EQ(At(2, 120), u"005001");  // the Calveno form
}

TEST_F(CumbrelTransporte, PrintedReturnIsNotMarkedAgainAndCancelledSetupMarksNothing) {
    const double impressa = Devolucao(1, {}, {}, {{"SITUACAO", u"I"}, {"NUMERO_NOTA_ENTRADA", 77}});
    const double nova = Devolucao(1);
    Seleciona({impressa, nova});
    Atual(impressa);
    // The cancel comes first, while the new return is still unmarked, so that status A afterwards
    // proves the cancelled run left it alone.
    printDialogs.onSetup = [](print::SetupChoices&) { return false; };
    EXPECT_EQ(Imprime(impressao_nota_devolucao_cumbrel_perudal), QStringLiteral("Abort"));
    EXPECT_EQ(Situacao(nova), u"A");
    // Takes the cancel away again so that the second run goes through. Both returns are then
    // printed, but only the new one gets a number, 5002 for key 1002; the other keeps 77.
    printDialogs.onSetup = {};
    ASSERT_FALSE(Imprime(impressao_nota_devolucao_cumbrel_perudal));
    EXPECT_EQ(Paginas(), 2);
    EXPECT_EQ(NumeroMarcado(impressa).AsFloat(), 77);
    EXPECT_EQ(NumeroMarcado(nova).AsFloat(), 5000 + nova - 1000);
}


// Where one of the two forms places each thing, as (line, column).
struct Lc {
    int linha, coluna;
};
// The masks have their own positions because they do not always start where the value does: on
// Perudal's form the carrier's name starts in column 3, its mask in column 2.
struct Mascara {
    Lc lc;
    const char* texto;
};
// One form's positions as data, parallel by index to the texts in the test below. There is no
// skipping of column 0 here: both forms print all these fields.
struct Tabelas {
    // Refers to the entry of kFormas instead of copying it, so kFormas must be defined before the
    // table that uses it.
    const Forma& forma;
    Lc cabecalho[17];  // in the order of the header's texts
    int primeiraLinha, linhaTrazido;
    int produto[10];  // the product row's columns
    int desconto, observacao;
    Lc totais[10], transporte[12];
    std::vector<Mascara> mascaras;
    Lc referencia;
    // Perudal's first page has the discount and 23 products, 2.875,00; Rosteiro's has room for one
    // more product, 3.000,00.
    const char* levado;  // the products of the first page: all but the discount
};

const Tabelas kTabelas[] = {
    {kFormas[0],
     {{3, 112}, {1, 147}, {81, 147}, {9, 2}, {9, 48}, {13, 3}, {13, 104}, {13, 150}, {16, 150}, {16, 3}, {16, 90},
      {16, 119}, {19, 3}, {19, 66}, {19, 95}, {19, 103}, {19, 150}},
     28, 28, {1, 10, 53, 64, 70, 75, 79, 88, 110, 132}, 10, 10,
     {{53, 18}, {53, 45}, {53, 80}, {53, 110}, {53, 145}, {56, 19}, {56, 45}, {56, 80}, {56, 110}, {56, 145}},
     {{60, 3}, {60, 92}, {60, 98}, {60, 133}, {62, 3}, {62, 80}, {62, 119}, {62, 133}, {65, 11}, {65, 23},
      {65, 117}, {65, 145}},
     {{{53, 18}, "********"}, {{53, 45}, "********"}, {{53, 80}, "********"}, {{53, 110}, "********"},
      {{53, 145}, "********"}, {{56, 19}, "********"}, {{56, 45}, "********"}, {{56, 80}, "********"},
      {{56, 110}, "********"}, {{56, 145}, "********"}, {{60, 2}, "********"}, {{60, 92}, "*"},
      {{60, 98}, "********"}, {{60, 133}, "********"}, {{62, 3}, "********"}, {{62, 80}, "********"},
      {{62, 119}, "**"}, {{62, 133}, "********"}, {{65, 5}, "********"}, {{65, 23}, "********"},
      {{65, 117}, "********"}, {{65, 145}, "********"}},
     {68, 3}, "2.875,00"},
    {kFormas[1],
     {{2, 115}, {3, 147}, {83, 147}, {9, 3}, {9, 55}, {12, 3}, {12, 104}, {12, 150}, {14, 150}, {14, 3}, {14, 90},
      {14, 119}, {16, 3}, {16, 64}, {16, 93}, {16, 103}, {16, 150}},
     27, 27, {2, 14, 61, 71, 79, 89, 100, 120, 140, 153}, 14, 11,
     {{52, 19}, {52, 50}, {52, 85}, {52, 115}, {52, 145}, {54, 19}, {54, 50}, {54, 85}, {54, 115}, {54, 145}},
     {{58, 3}, {58, 99}, {58, 107}, {58, 133}, {60, 3}, {60, 96}, {60, 126}, {60, 133}, {62, 11}, {62, 23},
      {62, 125}, {62, 149}},
     {{{52, 19}, "********"}, {{52, 50}, "********"}, {{52, 85}, "********"}, {{52, 115}, "********"},
      {{52, 145}, "********"}, {{54, 19}, "********"}, {{54, 50}, "********"}, {{54, 85}, "********"},
      {{54, 115}, "********"}, {{54, 145}, "********"}, {{58, 3}, "********"}, {{58, 99}, "*"},
      {{58, 107}, "********"}, {{58, 133}, "********"}, {{60, 3}, "********"}, {{60, 96}, "********"},
      {{60, 126}, "**"}, {{60, 133}, "********"}, {{62, 11}, "*****"}, {{62, 23}, "*****"},
      {{62, 125}, "********"}, {{62, 149}, "********"}},
     {64, 3}, "3.000,00"},
};

// Every placement of each form on one return of 26 rows that runs onto a second
// page: a discount (first by description), 24 products and product 5 (last),
// every total and carrier field filled in and an observation.
TEST_F(CumbrelTransporte, EachFormPlacesEveryFieldOfItsTables) {
    oracle::SessionSettings::Of(db.Connection().Handle())->fixedNow = QDateTime(QDate(2026, 12, 2), QTime(14, 35, 20));
    const double d = Devolucao(1, {{"OBSERVACOES", u"DEVOLUCAO POR AVARIA"}});
    // Entered first but printed last: rows are sorted by description as text, and "PRODUTO 5"
    // comes after "PRODUTO 123".
    Item(d, 5, {{"QUANTIDADE", 2.0}, {"PESO", 8.0}, {"VALOR_UNITARIO", 2.5}});
    Itens(d, 24);
    Desconto(d, {{"TIPO", u"PR"}, {"PERCENTUAL", 2.5}, {"VALOR", 12.3}});
    Tributacao(d, {{"BASE_CALCULO", 80.0}, {"IMPOSTO_CREDITADO", 9.6}});
    Tributacao(d, {{"CODIGO_TIPO_TRIBUTACAO", 4}, {"BASE_CALCULO", 50.0}, {"IMPOSTO_CREDITADO", 8.5}});
    Tributacao(d, {{"CODIGO_TIPO_IMPOSTO", 2}, {"IMPOSTO_CREDITADO", 3.3}});
    Seleciona({d});
    Atual(d);
    const QString numero = u"005001"_qs;
    const QString cabecalho[17] = {u"XX"_qs, numero, numero, u"DEVOLUCAO DE VENDA DE PRODUCAO DO ESTABE"_qs, u"1.202"_qs,
                                   u"1 - MERCADO BOA VISTA LTDA"_qs, u"11.222.333/0001-81"_qs, u"01/12/2026"_qs,
                                   u"02/12/2026"_qs, u"RUA DAS FLORES 10"_qs, u"CENTRO"_qs, u"78000000"_qs, u"CUIABA"_qs,
                                   u"6533330000"_qs, u"MT"_qs, u"131234567"_qs, u"14:35:20"_qs};
    const QString produto[10] = {u"      5"_qs, u"PRODUTO 5"_qs, u"     002"_qs, u"02013"_qs, u"000"_qs,
                                 u"KG"_qs, u"     8,000"_qs, u"      2,50"_qs, u"     20,00"_qs, u"12,0"_qs};
    const QString totais[10] = {u"80,00"_qs, u"9,60"_qs, u"50,00"_qs, u"8,50"_qs, u"1.234,50"_qs,
                                u"40,00"_qs, u"0,00"_qs, u"25,75"_qs, u"3,30"_qs, u"1.300,25"_qs};
    // The quantity 74 agrees with 2 units of product 5 and 3 of each of the 24 others: 2 + 24 x 3.
    const QString transporte[12] = {u"TRANSPORTES RIO VERDE"_qs, u"1"_qs, u"QBE1A23"_qs, u"99888777000166"_qs,
                                    u"RODOVIA BR 163 KM 5"_qs, u"SINOP"_qs, u"MT"_qs, u"132000111"_qs, u"74"_qs,
                                    u"CAIXA"_qs, u"  120,500"_qs, u"  100,250"_qs};
    for (const Tabelas& f : kTabelas) {
        SCOPED_TRACE(f.forma.nome);
        ASSERT_FALSE(Imprime(f.forma.layout));
        ASSERT_EQ(Paginas(), 2);
        const QString total = QString::fromLatin1(f.levado);
        std::vector<positions::Placement> tabela;
        const auto poe = [&](int pagina, Lc lc, const QString& texto) {
            tabela.push_back({pagina, lc.linha, lc.coluna, texto});
        };
        // The whole header is expected on both pages, the totals and the carrier only on the
        // second, with masks in their place on the first.
        for (int pagina : {1, 2})
            for (int i = 0; i < 17; ++i) poe(pagina, f.cabecalho[i], cabecalho[i]);
        poe(1, {f.primeiraLinha, f.desconto}, u"DESCONTO PROMOCIONAL.....:  2.50%"_qs);
        poe(1, {f.primeiraLinha, 135}, u"     12,30"_qs);
        poe(1, {f.primeiraLinha + 1, f.produto[0]}, u"    100"_qs);
        poe(1, {52, 10}, kCarregado + total);  // on Rosteiro's form under the first totals line's masks
        for (const Mascara& m : f.mascaras) poe(1, m.lc, QString::fromLatin1(m.texto));
        poe(2, {f.linhaTrazido, 10}, kTrazido + total);
        const int linha5 = f.linhaTrazido + (f.forma.porPagina == 24 ? 2 : 1);
        // Perudal's weight, ten wide from 79, ends on the unit value's first column 88
        for (int i = 0; i < 10; ++i) poe(2, {linha5, f.produto[i]}, produto[i]);
        poe(2, {linha5 + 1, f.observacao}, u"DEVOLUCAO POR AVARIA"_qs);
        for (int i = 0; i < 10; ++i) poe(2, f.totais[i], totais[i]);
        for (int i = 0; i < 12; ++i) poe(2, f.transporte[i], transporte[i]);
        // Only Rosteiro's form has this second number, and only the last page shows it.
        if (f.forma.porPagina == 25) poe(2, {69, 108}, numero);
        poe(2, f.referencia, u"ENTRADA DEVOLUCAO REFERENTE A:"_qs);
        poe(2, {f.referencia.linha + 1, 3}, u"NOTA FISCAL Nro. 2 EMITIDA EM: 20/11/2026"_qs);
        EXPECT_EQ(ForaSobrepostos(tabela), QStringList());
    }
}

}  // namespace
