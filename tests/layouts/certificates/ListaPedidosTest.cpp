// The order-list certificates (Quelvar, Dumarel, Kavori) on a screen of the test's
// own, printed into a capture: frames, page breaks, observation and filler lines,
// the data block and its "DIVERSOS" rule.
#include "ListaPedidosConfere.h"
#include "Posicoes.h"
#include "Rotinas.h"
#include "U_ImpressaoCertificadoSanitarioDumarel.h"
#include "U_ImpressaoCertificadoSanitarioKavori.h"
#include "U_ImpressaoCertificadoSanitarioQuelvar.h"

namespace certificadofixture {
namespace {

// The three entry points share the Layout signature, so tests can put them in tables and run the
// same order through more than one of them. A test seeds the order and its report rows, sets the
// fields of tela, and only then prints, because the checks that follow read the pages that print
// captured.
const Layout Quelvar = U_ImpressaoCertificadoSanitarioQuelvar::impressao_certificado_sanitario_quelvar;
const Layout Dumarel = U_ImpressaoCertificadoSanitarioDumarel::impressao_certificado_sanitario_dumarel;
const Layout Kavori = U_ImpressaoCertificadoSanitarioKavori::impressao_certificado_sanitario_kavori;

// Adds nothing to the base; it only gives these tests a suite name of their own.
class ListaPedidosTest : public ListaPedidosFixture {};

TEST_F(ListaPedidosTest, QuelvarEdibleFrameShiftsTheRowsAndPrintsTheWholeDataBlock) {
    Pedido(1, {1});
    Linhas(2);
    tela->horaLacre = 0.5;
    // ASSERT rather than EXPECT, so the test stops here instead of checking a capture from a print
    // that did not return false.
    ASSERT_FALSE(Imprime(Quelvar));
    EXPECT_EQ(Paginas(), 1);
    Confere({
        {15, 4, QStringLiteral("PRODUTO 1")}, {15, 72, Peso(10)}, {15, 92, Quantidade(2, 9)}, {15, 109, QStringLiteral("CAIXA")},
        {16, 4, QStringLiteral("PRODUTO 2")}, {17, 4, Asteriscos(132)}, {24, 4, Asteriscos(132)},
        {25, 22, QStringLiteral("501 a 502")}, {25, 55, QStringLiteral("0")}, {25, 72, Peso(20)},
        {25, 92, QuantidadeTotal(4, 9)}, {25, 109, QStringLiteral("0 GRAUS")},
        {27, 33, QStringLiteral("SINOP - MT")}, {27, 89, QStringLiteral("QUELVAR ALIMENTOS")},
        {28, 33, QStringLiteral("QUELVAR")}, {28, 89, QStringLiteral("MERCADO A")},
        {29, 33, QStringLiteral("QUELVAR - S.I.F 1234")}, {29, 89, QStringLiteral("QUELVAR EMBARQUE")},
        {30, 33, QStringLiteral("RODOVIARIO - ABC1234")}, {30, 89, QStringLiteral("CUIABA - MT")},
        {31, 33, QStringLiteral("12:00:00")}, {31, 89, QStringLiteral("L-77")}, {33, 71, QStringLiteral("03")},
        {35, 62, Rotinas::PreencheEsquerda(QStringLiteral("SINOP - MT,"), 30)},
        {35, 94, QStringLiteral("05"), 16}, {35, 107, QStringLiteral("Março"), 16}, {35, 130, QStringLiteral("24"), 16},
    });
}

// The first row the products check returns decides Quelvar's frame; an order of
// both kinds reads the edible one first.
TEST_F(ListaPedidosTest, QuelvarFrameFollowsTheProducts) {
    // colunaPeso serves both the row's weight and the block's total, because the two are printed
    // in the same column within a frame. itensEsquerda tells whether the left half of the block,
    // the number of copies and the place before the date are printed.
    const struct {
        std::initializer_list<int> comestiveis;
        int primeiraLinha, colunaPeso, colunaDia;
        bool itensEsquerda;
    } casos[] = {
        {{1}, 15, 72, 94, true},
        {{0}, 12, 76, 75, false},
        {{0, 1}, 15, 72, 94, true},
    };
    for (const auto& c : casos) {
        // Each case calls Pedido again on the same database, so the products of the case before
        // must go first; an edible one left behind would decide the frame of the {0} case.
        db.Exec(QStringLiteral("DELETE FROM \"TARVO.CLAUSULA_IN\""));
        Pedido(1, c.comestiveis);
        // The rows are cleared too, so that Linhas(1) leaves a single row and the filler starts on
        // the very next line.
        db.Exec(QStringLiteral("DELETE FROM RELATORIO_TESTE"));
        Linhas(1);
        ASSERT_FALSE(Imprime(Quelvar));
        EXPECT_EQ(At(c.primeiraLinha, 4), QStringLiteral("PRODUTO 1"));
        EXPECT_EQ(At(c.primeiraLinha, c.colunaPeso), Peso(10));
        EXPECT_EQ(At(c.primeiraLinha + 1, 4), Asteriscos(132)) << "the filler follows the rows";
        EXPECT_EQ(At(25, c.colunaPeso), Peso(10)) << "the block starts on line 25 in both frames";
        EXPECT_EQ(At(35, c.colunaDia), QStringLiteral("05"));
        // At gives an empty text where nothing was printed, so each of these three lines expects
        // text in the edible frame and none in the other.
        EXPECT_EQ(At(27, 33).isEmpty(), !c.itensEsquerda);
        EXPECT_EQ(At(33, 71).isEmpty(), !c.itensEsquerda);
        EXPECT_EQ(At(35, 62).isEmpty(), !c.itensEsquerda);
        // Without the left items the date also moves: month and year stand at columns 103 and 121
        // instead of 107 and 130.
        if (!c.itensEsquerda) {
            EXPECT_EQ(At(35, 103), QStringLiteral("Março"));
            EXPECT_EQ(At(35, 121), QStringLiteral("24"));
        }
    }
}

TEST_F(ListaPedidosTest, ExactlyAPageOfRowsLeavesNoMarkerAndNoFiller) {
    Pedido(1, {1});
    Linhas(10);
    ASSERT_FALSE(Imprime(Quelvar));
    EXPECT_EQ(Paginas(), 1);
    EXPECT_EQ(At(24, 4), QStringLiteral("PRODUTO 10"));
    EXPECT_EQ(At(25, 72), Peso(100));
    for (const QString& linha : Pagina(1)) {
        EXPECT_FALSE(linha.contains(u"CONTINUA")) << linha.toStdString();
        EXPECT_FALSE(linha.contains(u'*')) << linha.toStdString();
    }
}

// Page 1 totals its ten rows, 100 and 20. The eleventh row has values unlike the others, 7.5 and
// 1, so page 2 shows that its totals start again from zero: a running sum would print 107.5 and
// 21.
TEST_F(ListaPedidosTest, OneRowMoreBreaksThePageWithItsOwnTotals) {
    Pedido(1, {1});
    Linhas(10);
    Linha(11, {{"DESTINO", u"SORRISO - MT"}, {"PESO", 7.5}, {"QUANTIDADE", 1.0}});
    ASSERT_FALSE(Imprime(Quelvar));
    ASSERT_EQ(Paginas(), 2);
    // The first page's block reads the row that opens the next page.
    Confere({{25, 72, Peso(100)}, {25, 92, QuantidadeTotal(20, 9)}, {25, 124, QStringLiteral("CONTINUA...")},
             {30, 89, QStringLiteral("SORRISO - MT")}});
    Confere({{15, 4, QStringLiteral("PRODUTO 11")}, {16, 4, Asteriscos(132)}, {24, 4, Asteriscos(132)},
             {25, 72, Peso(7.5)}, {25, 92, QuantidadeTotal(1, 9)}, {25, 124, QString()}},
            2);
}

// W characters, "OBS: " included, fill one line; one more spills a character
// onto a line of asterisks.
TEST_F(ListaPedidosTest, ObservationsFillLinesOfTheMembersWidth) {
    // largura is the full line width, and linha is the line right after the single row: 15 + 1 for
    // Quelvar and 12 + 1 for Kavori.
    const struct {
        Layout layout;
        int largura, linha, coluna;
    } casos[] = {{Quelvar, 132, 16, 4}, {Kavori, 130, 13, 7}};
    Pedido(1, {1});
    Linhas(1);
    for (const auto& c : casos) {
        // "OBS: " takes 5 characters, so at width 132 a text of 127 fills the line exactly and the
        // next line is all asterisks. With 128 the last "a" moves down and is followed by 131
        // asterisks.
        for (int extra : {0, 1}) {
            tela->obsGeral = QString(c.largura - 5 + extra, u'a');
            ASSERT_FALSE(Imprime(c.layout));
            const QString inteira = QStringLiteral("OBS: ") + QString(c.largura - 5, u'a');
            EXPECT_EQ(At(c.linha, c.coluna), inteira);
            EXPECT_EQ(At(c.linha + 1, c.coluna), extra ? QStringLiteral("a") + Asteriscos(c.largura - 1) : Asteriscos(c.largura));
        }
    }
}

// The same two parts give "OBS: AB" on Quelvar and "OBS: A B" on Dumarel. The blanks around A and
// the line end after B must not reach the paper on either, and asterisks complete the line to 132
// characters, 125 of them for Quelvar.
TEST_F(ListaPedidosTest, QuelvarJoinsTheObservationPartsWithoutABlank) {
    const struct {
        Layout layout;
        int linha, coluna;
        QString texto;
    } casos[] = {{Quelvar, 16, 4, QStringLiteral("OBS: AB")}, {Dumarel, 15, 5, QStringLiteral("OBS: A B")}};
    Pedido(1, {1});
    Linhas(1);
    tela->obsGeral = QStringLiteral(" A ");
    tela->memo1.texto = QStringLiteral("B\r\n");
    for (const auto& c : casos) {
        ASSERT_FALSE(Imprime(c.layout));
        EXPECT_EQ(At(c.linha, c.coluna), c.texto + Asteriscos(132 - c.texto.size()));
    }
}

// Under METODO_C the starting pair is the reference; "DIVERSOS" only when the
// second row changes both, and a typed value still wins.
TEST_F(ListaPedidosTest, DiversosOnlyWhenConsigneeAndDestinationBothDiffer) {
    // An empty digitado means nothing was typed. The last case types two blanks: they still count
    // as a typed value and are printed as they are, while the destination, which has no typed
    // value here, stays "DIVERSOS".
    const struct {
        const char* consignatario;
        const char* destino;
        const char* digitado;
        QString consignatarioImpresso, destinoImpresso;
    } casos[] = {
        {"MERCADO B", "SORRISO - MT", "", QStringLiteral("DIVERSOS"), QStringLiteral("DIVERSOS")},
        {"MERCADO B", "CUIABA - MT", "", QStringLiteral("MERCADO A"), QStringLiteral("CUIABA - MT")},
        {"MERCADO B", "SORRISO - MT", "  ", QStringLiteral("  "), QStringLiteral("DIVERSOS")},
    };
    Configuracao(u"METODO_C");
    Pedido(1, {1});
    // Set by hand to match the two rows every case inserts.
    tela->QuantidadeRegistros = 2;
    for (const auto& c : casos) {
        db.Exec(QStringLiteral("DELETE FROM RELATORIO_TESTE"));
        // Row 1 keeps the fixture's own values, MERCADO A and CUIABA - MT, which are the pair
        // printed when only one of the two fields differs.
        Linha(1);
        Linha(2, {{"CONSIGNATARIO", QString::fromLatin1(c.consignatario)}, {"DESTINO", QString::fromLatin1(c.destino)}});
        tela->consignatario = QString::fromLatin1(c.digitado);
        ASSERT_FALSE(Imprime(Dumarel));
        EXPECT_EQ(At(26, 94), c.consignatarioImpresso) << c.consignatario << c.destino;
        EXPECT_EQ(At(28, 92), c.destinoImpresso) << c.consignatario << c.destino;
    }
}

// The text has 45 characters and its first 34 end at "DO". The cut applies to the printed text and
// to the reference kept on the screen, while ConsignatarioAtual keeps the full name, so the two
// fields differ here even though they come from the same row.
TEST_F(ListaPedidosTest, KavoriCutsTheConsigneeTo34Characters) {
    const QString longo = QStringLiteral("FRIGORIFICO E MERCADO BOA VISTA DO NORTE LTDA");
    Configuracao(u"METODO_C");
    Pedido(1, {1});
    Linha(1, {{"CONSIGNATARIO", longo}});
    ASSERT_FALSE(Imprime(Kavori));
    EXPECT_EQ(At(26, 89), longo.left(34));
    EXPECT_EQ(tela->ConsignatarioReferencia, longo.left(34));
    EXPECT_EQ(tela->ConsignatarioAtual, longo);

    // A typed consignee goes through the same cut; it is not printed in full just because it was
    // typed.
    tela->consignatario = longo;
    ASSERT_FALSE(Imprime(Kavori));
    EXPECT_EQ(At(26, 89), longo.left(34));
}

// Twelve rows are one more than Kavori's page of eleven, which brings the marker onto page 1. The
// temperature has 17 characters and covers columns 120 to 136; the marker covers 125 to 135.
TEST_F(ListaPedidosTest, KavorisTemperatureRunsIntoTheMarker) {
    Pedido(1, {1});
    Linhas(12);
    tela->grau1 = QStringLiteral("-18");
    tela->grau2 = QStringLiteral("GRAUS CELSIUS");
    ASSERT_FALSE(Imprime(Kavori));
    ASSERT_EQ(Paginas(), 2);
    EXPECT_EQ(At(24, 120), QStringLiteral("-18 GRAUS CELSIUS"));
    EXPECT_EQ(At(24, 125), QStringLiteral("CONTINUA..."));
    EXPECT_EQ(Pagina(1).at(23).mid(119), QStringLiteral("-18 GCONTINUA...S"));
}

TEST_F(ListaPedidosTest, AnEmptyReportPrintsFillerAndOneEmptyBlock) {
    const double pedido = Pedido(1, {1});
    const double lote = Lote(pedido, QStringLiteral("1234"));
    ASSERT_FALSE(Imprime(Quelvar));
    EXPECT_EQ(Paginas(), 1);
    EXPECT_EQ(At(15, 4), Asteriscos(132));
    EXPECT_EQ(At(24, 4), Asteriscos(132));
    Confere({{25, 72, Peso(0)}, {25, 92, QuantidadeTotal(0, 9)}, {25, 22, QString()}, {28, 89, QString()},
             {30, 33, QStringLiteral("RODOVIARIO - ")}});
    db::Params p;
    p.Add(QStringLiteral("L"), lote);
    // The lot must come out of the print with its document type still null.
    EXPECT_TRUE(db.Scalar(QStringLiteral("SELECT TIPO_DOCUMENTO FROM \"TARVO_PCP.LOTE_ENTRADA\" WHERE ID_LOTE_ENTRADA = :L"), p)
                    .IsNull());
}

TEST_F(ListaPedidosTest, NoCopiesPrintZeroOnQuelvarAndNothingOnDumarel) {
    Pedido(1, {1});
    Linhas(1);
    tela->vias = 0;
    ASSERT_FALSE(Imprime(Quelvar));
    EXPECT_EQ(At(33, 71), QStringLiteral("00"));
    ASSERT_FALSE(Imprime(Dumarel));
    EXPECT_EQ(At(30, 61), QString());
    tela->vias = 2;
    ASSERT_FALSE(Imprime(Dumarel));
    EXPECT_EQ(At(30, 61), QStringLiteral("02"));
}

// The whole form of each member on two pages: the first full of rows and closed by
// its block and "CONTINUA...", the second with one row, the observation, the
// filler and the final block.
struct Membro {
    // Printed with a failure, to tell which member of the table broke.
    const char* nome;
    Layout layout;
    // comestivel goes to Pedido as the order's only product kind, primeira is the line of a page's
    // first row, and porPagina is how many rows fit before the page breaks.
    int comestivel, primeira, porPagina;
    // The columns of the row's texts and of the observation, followed by the width to which
    // observation and filler lines are completed.
    int descricao, peso, quantidade, natureza, obs, largura;
    QString obsTexto;
    int linhaBloco, colunaContinua;
    // The data block of a page from its first line, with the page's totals.
    posicoes::Tabela (*bloco)(int pagina, int l, const QString& peso, const QString& quantidade);
};

using posicoes::Direita;
using posicoes::Junta;

posicoes::Tabela BlocoQuelvarComestivel(int p, int l, const QString& peso, const QString& quantidade) {
    return {{p, l, 22, QStringLiteral("501 a 502")}, {p, l, 55, QStringLiteral("7")}, {p, l, 72, peso},
            {p, l, 92, quantidade}, {p, l, 109, QStringLiteral("-2 C")},
            {p, l + 2, 33, QStringLiteral("SINOP - MT")}, {p, l + 2, 89, QStringLiteral("QUELVAR ALIMENTOS")},
            {p, l + 3, 33, QStringLiteral("QUELVAR")}, {p, l + 3, 89, QStringLiteral("MERCADO A")},
            {p, l + 4, 33, QStringLiteral("QUELVAR - S.I.F 1234")}, {p, l + 4, 89, QStringLiteral("QUELVAR EMBARQUE")},
            {p, l + 5, 33, QStringLiteral("RODOVIARIO - ABC1234")}, {p, l + 5, 89, QStringLiteral("CUIABA - MT")},
            {p, l + 6, 33, QStringLiteral("12:00:00")}, {p, l + 6, 89, QStringLiteral("L-77")},
            {p, l + 8, 71, QStringLiteral("03")}, {p, l + 10, 62, Direita(QStringLiteral("SINOP - MT,"), 30)},
            {p, l + 10, 94, QStringLiteral("05")}, {p, l + 10, 107, QStringLiteral("Março")},
            {p, l + 10, 130, QStringLiteral("24")}};
}

// Weight, quantity and temperature stand four columns further right than in the edible block. The
// blank entries claim the places this frame must leave empty: 88 columns end just before the texts
// at 89, and 74 just before the day at 75. The time at column 33 is still printed, so line l + 6
// has no blank entry.
posicoes::Tabela BlocoQuelvarNaoComestivel(int p, int l, const QString& peso, const QString& quantidade) {
    return {{p, l, 22, QStringLiteral("501 a 502")}, {p, l, 55, QStringLiteral("7")}, {p, l, 76, peso},
            {p, l, 96, quantidade}, {p, l, 113, QStringLiteral("-2 C")},
            {p, l + 2, 1, posicoes::Branco(88)}, {p, l + 2, 89, QStringLiteral("QUELVAR ALIMENTOS")},
            {p, l + 3, 1, posicoes::Branco(88)}, {p, l + 3, 89, QStringLiteral("MERCADO A")},
            {p, l + 4, 1, posicoes::Branco(88)}, {p, l + 4, 89, QStringLiteral("QUELVAR EMBARQUE")},
            {p, l + 5, 1, posicoes::Branco(88)}, {p, l + 5, 89, QStringLiteral("CUIABA - MT")},
            {p, l + 6, 33, QStringLiteral("12:00:00")}, {p, l + 6, 89, QStringLiteral("L-77")},
            {p, l + 8, 1, posicoes::Branco(136)}, {p, l + 10, 1, posicoes::Branco(74)},
            {p, l + 10, 75, QStringLiteral("05")}, {p, l + 10, 103, QStringLiteral("Março")},
            {p, l + 10, 121, QStringLiteral("24")}};
}

posicoes::Tabela BlocoDumarel(int p, int l, const QString& peso, const QString& quantidade) {
    return {{p, l, 20, QStringLiteral("501 a 502")}, {p, l, 54, QStringLiteral("7")}, {p, l, 78, peso},
            {p, l, 95, quantidade}, {p, l, 111, QStringLiteral("-2 C")},
            {p, l + 1, 25, QStringLiteral("SINOP - MT")}, {p, l + 1, 93, QStringLiteral("QUELVAR ALIMENTOS")},
            {p, l + 2, 24, QStringLiteral("QUELVAR")}, {p, l + 2, 94, QStringLiteral("MERCADO A")},
            {p, l + 3, 28, QStringLiteral("QUELVAR - S.I.F 1234")}, {p, l + 3, 93, QStringLiteral("QUELVAR EMBARQUE")},
            {p, l + 4, 25, QStringLiteral("RODOVIARIO - ABC1234")}, {p, l + 4, 92, QStringLiteral("CUIABA - MT")},
            {p, l + 5, 29, QStringLiteral("12:00:00")}, {p, l + 5, 93, QStringLiteral("L-77")},
            {p, l + 6, 61, QStringLiteral("03")}, {p, l + 8, 95, QStringLiteral("05")},
            {p, l + 8, 105, QStringLiteral("Março")}, {p, l + 8, 134, QStringLiteral("24")}};
}

// The date stands at l + 9, one line lower than Dumarel's. The short "-2 C" ends at column 123 and
// so stays clear of the marker at 125, which lets both be checked as plain texts here.
posicoes::Tabela BlocoKavori(int p, int l, const QString& peso, const QString& quantidade) {
    return {{p, l, 25, QStringLiteral("501 a 502")}, {p, l, 55, QStringLiteral("7")}, {p, l, 75, peso},
            {p, l, 95, quantidade}, {p, l, 120, QStringLiteral("-2 C")},
            {p, l + 1, 25, QStringLiteral("SINOP - MT")}, {p, l + 1, 87, QStringLiteral("QUELVAR ALIMENTOS")},
            {p, l + 2, 23, QStringLiteral("QUELVAR")}, {p, l + 2, 89, QStringLiteral("MERCADO A")},
            {p, l + 3, 32, QStringLiteral("QUELVAR - S.I.F 1234")}, {p, l + 3, 88, QStringLiteral("QUELVAR EMBARQUE")},
            {p, l + 4, 25, QStringLiteral("RODOVIARIO - ABC1234")}, {p, l + 4, 84, QStringLiteral("CUIABA - MT")},
            {p, l + 5, 32, QStringLiteral("12:00:00")}, {p, l + 5, 87, QStringLiteral("L-77")},
            {p, l + 6, 64, QStringLiteral("03")}, {p, l + 9, 87, QStringLiteral("05")},
            {p, l + 9, 95, QStringLiteral("Março")}, {p, l + 9, 132, QStringLiteral("24")}};
}

// Builds the complete list of expected texts for two pages and compares it with the capture in one
// step. A change to any column or line of a layout has to be matched in its Membro entry or its
// block function.
TEST_F(ListaPedidosTest, EveryTextOfEachMemberStandsAtItsPlace) {
    const Membro membros[] = {
        {"Quelvar edible", Quelvar, 1, 15, 10, 4, 72, 92, 109, 4, 132, QStringLiteral("OBS: AB"), 25, 124, BlocoQuelvarComestivel},
        {"Quelvar not edible", Quelvar, 0, 12, 12, 4, 76, 96, 113, 4, 132, QStringLiteral("OBS: AB"), 25, 124, BlocoQuelvarNaoComestivel},
        {"Dumarel", Dumarel, 1, 14, 10, 5, 78, 95, 111, 5, 132, QStringLiteral("OBS: A B"), 24, 125, BlocoDumarel},
        {"Kavori", Kavori, 1, 12, 11, 7, 75, 95, 120, 7, 130, QStringLiteral("OBS: A B"), 24, 125, BlocoKavori},
    };
    // The blocks expect the values this call leaves on the screen, such as 7 and "-2 C"; the first
    // test, which does not call it, finds "0" and "0 GRAUS" in those places.
    tela->PreencheImpressao();
    tela->obsGeral = QStringLiteral("A");
    tela->memo1.texto = QStringLiteral("B");
    for (const Membro& m : membros) {
        // Products and rows of the member before are removed, so that its frame and its row count
        // do not carry over.
        db.Exec(QStringLiteral("DELETE FROM \"TARVO.CLAUSULA_IN\""));
        db.Exec(QStringLiteral("DELETE FROM RELATORIO_TESTE"));
        Pedido(1, {m.comestivel});
        // One row more than a page holds is the smallest report that has both a full page and a
        // final one with room for observation and filler.
        Linhas(m.porPagina + 1);
        ASSERT_FALSE(Imprime(m.layout)) << m.nome;
        posicoes::Tabela tabela;
        for (int n = 1; n <= m.porPagina + 1; ++n) {
            const int pagina = n > m.porPagina ? 2 : 1;
            const int linha = m.primeira + (n - 1) % m.porPagina;
            Junta(tabela, {{pagina, linha, m.descricao, QStringLiteral("PRODUTO %1").arg(n)},
                           {pagina, linha, m.peso, Direita(QStringLiteral("10,000"), 15)},
                           {pagina, linha, m.quantidade, Direita(QStringLiteral("2,00"), 9)},
                           {pagina, linha, m.natureza, QStringLiteral("CAIXA")}});
        }
        const int l = m.linhaBloco;
        // The totals follow from the rows of 10 and 2: a page of ten gives 100,000 and 20,000, and
        // a page of twelve 120,000 and 24,000. Quantities have two decimals in the rows but three
        // in the totals.
        Junta(tabela, m.bloco(1, l, Direita(QStringLiteral("%1,000").arg(10 * m.porPagina), 15),
                              Direita(QStringLiteral("%1,000").arg(2 * m.porPagina), 9)));
        tabela.push_back({1, l, m.colunaContinua, QStringLiteral("CONTINUA...")});
        // Page 2 has its single row on the first line, so the observation comes on the second.
        tabela.push_back({2, m.primeira + 1, m.obs, m.obsTexto + Asteriscos(m.largura - m.obsTexto.size())});
        // Starts after the observation and stops at the last row line of the page: 17 to 24 for
        // Quelvar edible, 14 to 22 for Kavori.
        for (int linha = m.primeira + 2; linha < m.primeira + m.porPagina; ++linha)
            tabela.push_back({2, linha, m.obs, Asteriscos(m.largura)});
        Junta(tabela, m.bloco(2, l, Direita(QStringLiteral("10,000"), 15), Direita(QStringLiteral("2,000"), 9)));
        // Eleven blanks, the length of "CONTINUA...", so a marker printed on the last page fails
        // the comparison.
        tabela.push_back({2, l, m.colunaContinua, posicoes::Branco(11)});
        EXPECT_TRUE(posicoes::NosLugares(*saida, tabela)) << m.nome;
    }
}

}  // namespace
}  // namespace certificadofixture
