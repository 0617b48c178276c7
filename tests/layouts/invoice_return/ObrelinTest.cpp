// The Obrelin return form: its number by form control, its own printed mark made
// permanent, 18 lines a page with carry-over, the references and the volumes.
#include <QTime>

#include "DevolucaoFixture.h"
#include "U_Impressao_Nota_Devolucao_Obrelin.h"
#include "platform/db/Params.h"

namespace {

using devolucaofixture::DevolucaoFixture;
using U_Impressao_Nota_Devolucao_Obrelin::impressao_nota_devolucao_obrelin;

// One expected text at a line and column, both counted from 1; the page is given to Confere for
// the whole list.
struct Esperado {
    int linha, coluna;
    const char16_t* texto;
};

// Adds a page-aware comparison to the shared fixture. Most of these tests call
// ControlaFormulario(0) first, which makes the form print the entry invoice's own number; without
// it a number is drawn from the sequence.
class Obrelin : public DevolucaoFixture {
protected:
    // Uses EXPECT, so one run reports the mismatches of the whole list, with page, line and column
    // in the message. The texts must include their padding.
    void Confere(std::initializer_list<Esperado> esperado, int pagina = 1) {
        for (const auto& e : esperado)
            EXPECT_EQ(At(e.linha, e.coluna, pagina), QString::fromUtf16(e.texto))
                << "page " << pagina << " line " << e.linha << " column " << e.coluna;
    }
};

TEST_F(Obrelin, UnderFormControlPrintsTheEntryNumberAtTheFormsPositionsAndCommitsTheMark) {
    ControlaFormulario(0);
    // Seven digits on purpose: this form prints the last six, 234567, at the head and at the foot.
    const double d = Devolucao(1, {{"NOTA_ENTRADA", 1234567}});
    Item(d, 77, {{"QUANTIDADE", 3.0}, {"VALOR_UNITARIO", 10.0}});
    // Its ICMS group brings a remark, "ISENTO", which takes a line of its own under the item,
    // while the rate column shows a bare percent sign.
    Item(d, 78, {}, {{"SEQUENCIAL_GRUPO_ICMS", 2}});
    db.Insert(QStringLiteral("TARVO_VEN.GRUPO_ICMS"), {{"SEQUENCIAL_GRUPO_ICMS", 2}});
    db.Insert(QStringLiteral("TARVO_VEN.ITEM_GRUPO_ICMS"), {{"SEQUENCIAL_GRUPO_ICMS", 2}, {"DESTINO", 5},
                                                            {"SEQUENCIAL_CATEGORIA_PEDIDO", 1}, {"OBSERVACAO", u"ISENTO"}});
    db.Connection().ExecuteNative(QStringLiteral(R"(UPDATE "TARVO_MAT.NOTA_SAIDA" SET QUANTIDADE_VOLUMES = 4)"));
    Seleciona({d});
    db.Connection().StartTransaction();  // work the host left pending
    ASSERT_FALSE(Imprime(impressao_nota_devolucao_obrelin));
    const auto& setup = sessao->saida->SetupAt(0);
    EXPECT_EQ(setup.lines, 66);
    EXPECT_EQ(setup.columns, 140);
    // Here the value is quantity times price even for a KG item, 3 x 10.00 = 30.00, unlike the
    // Nevalto and LorventoNorte forms, which go by weight.
    Confere({
        {2, 109, u"X"},
        {3, 124, u"234567"},
        {7, 2, u"DEVOLUCAO DE VENDA DE PRO"},
        {10, 2, u"MERCADO BOA VISTA LTDA"},
        {10, 90, u"11.222.333/0001-81"},
        {12, 104, u"78000000"},
        {12, 125, u"02/12/2026"},
        {14, 84, u"MT"},
        {14, 90, u"131234567"},
        {21, 1, u"      77"},
        {21, 10, u"PRODUTO 77"},
        {21, 67, u"000"},
        {21, 74, u"KG"},
        {21, 84, u"     3,000"},
        {21, 95, u"     10,00"},
        {21, 115, u"      30,00"},
        {21, 132, u"  12%"},
        {22, 1, u"      78"},
        {22, 132, u"    %"},
        {23, 15, u"ISENTO"},
        {42, 114, u"             1.234,50"},
        {51, 4, u"4"},
        {51, 103, u"  120,500"},
        {53, 23, u"ENTRADA DEVOLUCAO REFERENTE A:"},
        {54, 23, u"NOTA FISCAL Nro. 2 EMITIDA EM: 20/11/2026"},
        {62, 124, u"234567"},
    });
    EXPECT_EQ(Situacao(d), u"I");
    // The print commits its mark even when a transaction was already open, and so ends that
    // transaction together with the host's pending work.
    EXPECT_FALSE(db.Connection().InTransaction());
    // Unchanged, since under form control the number comes from the entry invoice.
    EXPECT_EQ(Sequencia(1).AsFloat(), 100);
}

// The first print draws 101 after the sequence's 100 and stores it on the return. The second finds
// the stored number and prints it again, so the sequence must still be at 101 afterwards.
TEST_F(Obrelin, WithoutFormControlDrawsOnceAndPrintsThatNumberAgain) {
    const double d = Devolucao(1);
    Seleciona({d});
    ASSERT_FALSE(Imprime(impressao_nota_devolucao_obrelin));
    EXPECT_EQ(At(3, 124), u"101");
    EXPECT_EQ(NumeroMarcado(d).AsFloat(), 101);
    EXPECT_EQ(Sequencia(1).AsFloat(), 101);
    ASSERT_FALSE(Imprime(impressao_nota_devolucao_obrelin));
    EXPECT_EQ(At(3, 124, 1), u"101");
    EXPECT_EQ(Sequencia(1).AsFloat(), 101);
}

TEST_F(Obrelin, CancelledEntryIsPrintedButNotMarked) {
    ControlaFormulario(0);
    // The "C" is on the entry invoice, not on the return. The page still comes out with its
    // number, but the return has to stay at "A".
    const double d = Devolucao(1, {{"SITUACAO", u"C"}});
    Seleciona({d});
    ASSERT_FALSE(Imprime(impressao_nota_devolucao_obrelin));
    EXPECT_EQ(At(3, 124), u"5001");
    EXPECT_EQ(Situacao(d), u"A");
}

TEST_F(Obrelin, EighteenRowsFillAPageAndTheClosingGoesToTheNext) {
    ControlaFormulario(0);
    const double d = Devolucao(1);
    for (int i = 1; i <= 18; ++i) Item(d, i, {{"QUANTIDADE", 1.0}, {"VALOR_UNITARIO", 10.0}});
    Seleciona({d});
    ASSERT_FALSE(Imprime(impressao_nota_devolucao_obrelin));
    ASSERT_EQ(Paginas(), 2);
    Confere({
        {38, 10, u"PRODUTO 18"},
        {39, 28, u"A TRANSPORTAR....    180,00"},
        {42, 14, u"******"},
        {51, 127, u"*******"},
        {63, 124, u"5001"},
    });
    EXPECT_EQ(At(62, 124), QString());
    Confere({{12, 104, u"78000-000"}, {42, 114, u"             1.234,50"}, {62, 124, u"5001"}}, 2);
    // With no rows left over, the closing page does not open with the carried amount.
    EXPECT_EQ(At(21, 10, 2), QString());
}

TEST_F(Obrelin, FifthSoldInvoiceIsNotListedAndNoneGivesNoHeading) {
    ControlaFormulario(0);
    const double muitas = Devolucao(1, {{"NOTA_ENTRADA", 1}});
    for (int i = 0; i < 4; ++i) OutraNotaSaida(muitas);
    db.Connection().ExecuteNative(QStringLiteral(R"(DELETE FROM "TARVO_VEN.DEVOLUCAO_CLIENTE_NOTA" WHERE ID_DEVOLUCAO_CLIENTE <> :d)"),
                                  [&] { db::Params p; p.Add(QStringLiteral("d"), muitas); return p; }());
    // Created after the DELETE above, which would otherwise remove its reference too; the next
    // statement then takes away exactly that one.
    const double nenhuma = Devolucao(1, {{"NOTA_ENTRADA", 2}});
    db::Params p;
    p.Add(QStringLiteral("d"), nenhuma);
    db.Connection().ExecuteNative(QStringLiteral(R"(DELETE FROM "TARVO_VEN.DEVOLUCAO_CLIENTE_NOTA" WHERE ID_DEVOLUCAO_CLIENTE = :d)"), p);
    Seleciona({muitas, nenhuma});
    ASSERT_FALSE(Imprime(impressao_nota_devolucao_obrelin));
    ASSERT_EQ(Paginas(), 2);
    EXPECT_EQ(At(53, 23), u"ENTRADA DEVOLUCAO REFERENTE A:");
    EXPECT_FALSE(At(57, 23).isEmpty());
    EXPECT_EQ(At(58, 23), QString());
    EXPECT_EQ(At(53, 23, 2), QString());
}


// Every placement of the form on one return of 19 rows (20 lines with an item's
// observation) that runs onto a second page, with a return observation of three
// lines and every total and carrier field filled in.
TEST_F(Obrelin, PlacesEveryFieldOfItsTables) {
    ControlaFormulario(0);
    db.Insert(QStringLiteral("TARVO_FIS.CLASSIFICACAO_FISCAL"),
              {{"ID_CLASSIFICACAO_FISCAL", 1}, {"CODIGO_CLASSIFICACAO", u"0201"}});
    db.Insert(QStringLiteral("TARVO_VEN.GRUPO_ICMS"), {{"SEQUENCIAL_GRUPO_ICMS", 2}});
    db.Insert(QStringLiteral("TARVO_VEN.ITEM_GRUPO_ICMS"), {{"SEQUENCIAL_GRUPO_ICMS", 2}, {"DESTINO", 5},
                                                            {"SEQUENCIAL_CATEGORIA_PEDIDO", 1}, {"OBSERVACAO", u"ISENTO"}});
    // Breaks into lines of 80, 80 and 5 characters; a different letter for each part shows where a
    // line was cut.
    const QString observacao = QString(80, u'O') + QString(80, u'P') + QString(5, u'Q');
    const double d = Devolucao(1, {}, {}, {{"OBSERVACAO", observacao}});
    Item(d, 77, {}, {{"ID_CLASSIFICACAO_FISCAL", 1}});
    Item(d, 78, {}, {{"SEQUENCIAL_GRUPO_ICMS", 2}});
    // With items 77 and 78 this makes 19 products, or 20 lines with the "ISENTO" remark. Page 1
    // holds 18 of them: 77, 78, the remark and 100 to 114. Its 17 products at 30.00 give the
    // 510,00 carried over, and 115 and 116 follow on page 2.
    for (int i = 0; i < 17; ++i) Item(d, 100 + i);
    Tributacao(d, {{"BASE_CALCULO", 80.0}, {"IMPOSTO_CREDITADO", 9.6}});
    Tributacao(d, {{"CODIGO_TIPO_IMPOSTO", 2}, {"IMPOSTO_CREDITADO", 3.3}});
    db.Connection().ExecuteNative(QStringLiteral(R"(UPDATE "TARVO_MAT.NOTA_SAIDA" SET QUANTIDADE_VOLUMES = 4)"));
    Seleciona({d});
    ASSERT_FALSE(Imprime(impressao_nota_devolucao_obrelin));
    ASSERT_EQ(Paginas(), 2);
    std::vector<positions::Placement> tabela;
    // The header is repeated on both pages with one difference: the postal code is plain on the
    // first and has its hyphen on the second.
    for (int pagina : {1, 2}) {
        const std::vector<positions::Placement> cabecalho{
            {pagina, 2, 109, u"X"_qs}, {pagina, 3, 124, u"5001"_qs}, {pagina, 7, 2, u"DEVOLUCAO DE VENDA DE PRO"_qs},
            {pagina, 7, 47, u"1.202"_qs}, {pagina, 10, 2, u"MERCADO BOA VISTA LTDA"_qs},
            {pagina, 10, 90, u"11.222.333/0001-81"_qs}, {pagina, 10, 125, u"01/12/2026"_qs},
            {pagina, 12, 2, u"RUA DAS FLORES 10"_qs}, {pagina, 12, 65, u"CENTRO"_qs},
            {pagina, 12, 104, pagina == 1 ? u"78000000"_qs : u"78000-000"_qs}, {pagina, 12, 125, u"02/12/2026"_qs},
            {pagina, 14, 2, u"CUIABA"_qs}, {pagina, 14, 84, u"MT"_qs}, {pagina, 14, 90, u"131234567"_qs}};
        tabela.insert(tabela.end(), cabecalho.begin(), cabecalho.end());
    }
    // the first page's time box holds the time of printing
    EXPECT_TRUE(QTime::fromString(At(14, 126), u"hh:mm:ss"_qs).isValid()) << At(14, 126).toStdString();
    // Page 1 is not the closing page, so its totals and carrier boxes are filled with runs of
    // asterisks of the widths listed here.
    const QString seis(6, u'*'), dezesseis(16, u'*');
    const std::vector<positions::Placement> resto{
        {1, 21, 1, u"      77"_qs}, {1, 21, 10, u"PRODUTO 77"_qs}, {1, 21, 62, u"0201"_qs}, {1, 21, 67, u"000"_qs},
        {1, 21, 74, u"KG"_qs}, {1, 21, 84, u"     3,000"_qs}, {1, 21, 95, u"     10,00"_qs},
        {1, 21, 115, u"      30,00"_qs}, {1, 21, 132, u"  12%"_qs},
        {1, 22, 1, u"      78"_qs}, {1, 23, 15, u"ISENTO"_qs}, {1, 38, 1, u"     114"_qs},
        {1, 39, 28, u"A TRANSPORTAR....    510,00"_qs},
        {1, 42, 14, seis}, {1, 42, 40, seis}, {1, 42, 63, seis}, {1, 42, 93, seis}, {1, 42, 123, seis},
        {1, 44, 14, seis}, {1, 44, 40, seis}, {1, 44, 63, seis}, {1, 44, 93, seis}, {1, 44, 123, seis},
        {1, 47, 6, dezesseis}, {1, 47, 82, u"***"_qs}, {1, 47, 87, u"********"_qs}, {1, 47, 102, u"***"_qs},
        {1, 47, 114, u"********"_qs}, {1, 49, 6, dezesseis}, {1, 49, 65, dezesseis}, {1, 49, 102, u"***"_qs},
        {1, 49, 114, u"*********"_qs}, {1, 51, 6, u"***"_qs}, {1, 51, 28, u"*****"_qs}, {1, 51, 103, u"*******"_qs},
        {1, 51, 127, u"*******"_qs}, {1, 63, 124, u"5001"_qs},
        {2, 21, 10, u"DE TRANSPORTE .....  510,00"_qs}, {2, 22, 1, u"     115"_qs}, {2, 23, 1, u"     116"_qs},
        {2, 36, 30, QString(80, u'O')}, {2, 37, 30, QString(80, u'P')}, {2, 38, 30, QString(5, u'Q')},
        {2, 42, 10, u"          80,00"_qs}, {2, 42, 35, u"           9,60"_qs}, {2, 42, 72, u"0,00"_qs},
        {2, 42, 99, u"0,00"_qs}, {2, 42, 114, u"             1.234,50"_qs}, {2, 44, 10, u"          40,00"_qs},
        {2, 44, 72, u"0,00"_qs}, {2, 44, 91, u"           3,30"_qs}, {2, 44, 114, u"             1.300,25"_qs},
        {2, 47, 2, u"TRANSPORTES RIO VERDE"_qs}, {2, 47, 81, u"1"_qs}, {2, 47, 85, u"QBE1A23"_qs},
        {2, 47, 107, u"99888777000166"_qs}, {2, 49, 2, u"RODOVIA BR 163 KM 5"_qs}, {2, 49, 64, u"SINOP"_qs},
        {2, 49, 101, u"MT"_qs}, {2, 49, 107, u"132000111"_qs}, {2, 51, 4, u"4"_qs}, {2, 51, 21, u"CAIXA"_qs},
        {2, 51, 103, u"  120,500"_qs}, {2, 51, 126, u"  100,250"_qs},
        {2, 53, 23, u"ENTRADA DEVOLUCAO REFERENTE A:"_qs}, {2, 54, 23, u"NOTA FISCAL Nro. 2 EMITIDA EM: 20/11/2026"_qs},
        {2, 62, 124, u"5001"_qs}};
    tabela.insert(tabela.end(), resto.begin(), resto.end());
    EXPECT_EQ(Fora(tabela), QStringList());
}

}  // namespace
