// The Perudal and Rosteiro return forms: item rows over several pages with the
// amounts carried and brought forward, the discounts among the products by
// description, the last row moved with the observation, the plants' hand-off.
#include "PlantasFixture.h"
#include "U_Impressao_Nota_Devolucao_Cumbrel_Perudal.h"
#include "U_Impressao_Nota_Devolucao_Cumbrel_Rosteiro.h"

namespace {

using devolucaofixture::Layout;
using U_Impressao_Nota_Devolucao_Cumbrel_Perudal::impressao_nota_devolucao_cumbrel_perudal;
using U_Impressao_Nota_Devolucao_Cumbrel_Rosteiro::impressao_nota_devolucao_cumbrel_rosteiro;

const QString kCarregado = QStringLiteral("A TRANSPORTAR....           ");
const QString kTrazido = QStringLiteral("DE TRANSPORTE....           ");

class CumbrelTransporte : public devolucaofixture::PlantasFixture {};

const struct Forma {
    const char* nome;
    Layout layout;
    int porPagina;
    int colunaCodigo;
    int linhaTotais;  // first totals line
} kFormas[] = {
    {"Perudal", impressao_nota_devolucao_cumbrel_perudal, 24, 1, 53},
    {"Rosteiro", impressao_nota_devolucao_cumbrel_rosteiro, 25, 2, 52},
};

TEST_F(CumbrelTransporte, PageFullCarriesTheProductTotalToTheNextPage) {
    for (const Forma& forma : kFormas) {
        SCOPED_TRACE(forma.nome);
        const double cabe = Devolucao(1);
        Itens(cabe, forma.porPagina);
        const double excede = Devolucao(1);
        Itens(excede, forma.porPagina + 1, 200);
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
        const QString total = forma.porPagina == 24 ? QStringLiteral("3.000,00") : QStringLiteral("3.125,00");
        EXPECT_EQ(At(52, 10), kCarregado + total);
        EXPECT_EQ(At(forma.linhaTotais, 145), u"********");
        EXPECT_EQ(At(51, forma.colunaCodigo), QStringLiteral("%1").arg(200 + forma.porPagina - 1, 7));
        // the next page: its header, the amount brought forward, the last row, the totals
        const int trazido = forma.porPagina == 24 ? 28 : 27;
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
    EXPECT_EQ(At(52, 10), kCarregado + QStringLiteral("2.875,00"));
    EXPECT_EQ(At(29, 10, 2), u"PRODUTO 123");
}

// The last row goes over with the observation when both would not fit, even
// though the row alone would.
TEST_F(CumbrelTransporte, LastRowMovesWithTheObservationThatWouldNotFit) {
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
    double d = 0;
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.forma.nome);
        db.Connection().ExecuteNative(QStringLiteral(R"(DELETE FROM "TARVO.CLAUSULA_IN")"), {});
        d = Devolucao(1, {{"OBSERVACOES", u"SEM ITENS"}});
        for (int i = 0; i < 14; ++i) OutraNotaSaida(d);
        Seleciona({d});
        Atual(d);
        ASSERT_FALSE(Imprime(caso.forma.layout));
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
    ASSERT_FALSE(Imprime(impressao_nota_devolucao_cumbrel_rosteiro));  // the screen stands on no return
    EXPECT_EQ(At(3, 147), u"005001");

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
    printDialogs.onSetup = [](print::SetupChoices&) { return false; };
    EXPECT_EQ(Imprime(impressao_nota_devolucao_cumbrel_perudal), QStringLiteral("Abort"));
    EXPECT_EQ(Situacao(nova), u"A");
    printDialogs.onSetup = {};
    ASSERT_FALSE(Imprime(impressao_nota_devolucao_cumbrel_perudal));
    EXPECT_EQ(Paginas(), 2);
    EXPECT_EQ(NumeroMarcado(impressa).AsFloat(), 77);
    EXPECT_EQ(NumeroMarcado(nova).AsFloat(), 5000 + nova - 1000);
}

}  // namespace
