// The large sanitary certificates and the Lorvento transit guide of stand-alone
// invoices: page breaks, the closing line and observation, the observation block
// of Mirandel and the guide, and what each footer takes from which row.
#include <algorithm>

#include "../../certificates/Posicoes.h"
#include "TelaAvulsaFalsa.h"
#include "platform/print/ScriptedDialogs.h"
#include "layouts/standalone_docs/U_CertificadoAvulsoGrande.h"
#include "layouts/standalone_docs/U_Impressao_Certificado_Avulso_Astomar.h"
#include "layouts/standalone_docs/U_Impressao_Certificado_Avulso_Ferlanda.h"
#include "layouts/standalone_docs/U_Impressao_Certificado_Avulso_Lorvento.h"
#include "layouts/standalone_docs/U_Impressao_Certificado_Avulso_LorventoNorte.h"
#include "layouts/standalone_docs/U_Impressao_Certificado_Avulso_Mirandel.h"
#include "layouts/standalone_docs/U_Impressao_Guia_Transito_Avulso_Lorvento.h"

namespace certificadoavulso {
namespace {

// Short names for the layout functions, so that a test or a table of cases can hand any of them to
// Imprime as a plain function pointer.
const auto kLorvento = U_Impressao_Certificado_Avulso_Lorvento::impressao_certificado_sanitario_lorvento;
const auto kNorte = U_Impressao_Certificado_Avulso_LorventoNorte::impressao_certificado_sanitario_lorventonorte;
const auto kMirandel = U_Impressao_Certificado_Avulso_Mirandel::impressao_certificado_sanitario_mirandel;
const auto kAstomar = U_Impressao_Certificado_Avulso_Astomar::impressao_certificado_sanitario_astomar;
const auto kFerlanda = U_Impressao_Certificado_Avulso_Ferlanda::impressao_certificado_sanitario_ferlanda;
const auto kGuia = U_Impressao_Guia_Transito_Avulso_Lorvento::impressao_guia_transito_lorvento;

// Asterisks make the closing line under the last item; the "X" fills what is left of an
// observation line and the unused lines below it.
QString Estrelas(int n) { return QString(n, u'*'); }
QString Xs(int n) { return QString(n, u'X'); }

class GrandesTest : public CertificadoAvulsoFixture {
protected:
    GrandesTest() {
        // The guide sorts the report by PRODUTO, so the column has to exist before a row is
        // inserted with a product code or the guide is run.
        db.Exec(QStringLiteral("ALTER TABLE RELATORIO_TESTE ADD COLUMN PRODUTO NUMBER"));
        // Mirandel's preview is printed from its window.
        previews.onPreview = [](const print::PreviewRequest& pedido) { pedido.imprimir(); };
    }
    // Weights and quantities are right-aligned in fixed-width fields, so their text starts with
    // blanks. Trimming lets a test compare the number alone; the whole-form tests check the
    // padding.
    QString Aparado(int linha, int coluna, int pagina = 1) const { return At(linha, coluna, pagina).trimmed(); }
    print::ScriptedDialogs previews;
    // Declared after `previews` because it refers to it: members are destroyed in reverse order,
    // so the scope ends while the dialogs still exist.
    print::ScopedDialogs escopo{previews};

    // Rows whose product codes follow their order, for the guide's re-read.
    void Produtos(int quantos) {
        for (int n = 1; n <= quantos; ++n) Linha(n, {{"PRODUTO", n}});
    }
};

TEST_F(GrandesTest, TwelveRowsFillOnePageWithoutCarryingOver) {
    Linhas(12);
    ASSERT_FALSE(Imprime(kLorvento));
    EXPECT_EQ(Paginas(), 1);
    EXPECT_EQ(At(22, 9), u"PRODUTO 12");
    EXPECT_EQ(At(22, 124), QString());
    // Each row weighs 10,000 and counts 2,00, so twelve rows give 120,000 and 24,00.
    EXPECT_EQ(Aparado(24, 76), u"120,000");
    EXPECT_EQ(Aparado(24, 97), u"24,00");
    EXPECT_EQ(At(34, 76), u"05");
    EXPECT_EQ(At(34, 86), u"Março");
    EXPECT_EQ(At(34, 126), u"24");
}

TEST_F(GrandesTest, AThirteenthRowCarriesOverWithItsOwnTotals) {
    Linhas(13);
    ASSERT_FALSE(Imprime(kLorvento));
    EXPECT_EQ(Paginas(), 2);
    EXPECT_EQ(At(22, 124), u"CONTINUA...");
    EXPECT_EQ(Aparado(24, 76, 1), u"120,000");
    EXPECT_EQ(At(11, 9, 2), u"PRODUTO 13");
    EXPECT_EQ(At(12, 9, 2), Estrelas(73));
    // The totals start again on each page: the second page shows the 10,000 of its single row and
    // not a running 130,000.
    EXPECT_EQ(Aparado(24, 76, 2), u"10,000");
    EXPECT_EQ(Aparado(24, 97, 2), u"2,00");
}

// A memo that holds a line breaks a full page; the last page holds only the
// observation (none when the memo is blank) and zero totals.
TEST_F(GrandesTest, AMemoAfterAFullPageGoesToAPageOfItsOwn) {
    Linhas(12);
    // The memo of three blanks shows that the break depends on the memo having a line, not on that
    // line having visible text: it still costs a page, on which nothing is printed at the
    // observation's place.
    for (const QString& memo : {QStringLiteral("PRODUTO INSPECIONADO"), QStringLiteral("   ")}) {
        tela->memo1.texto = memo;
        ASSERT_FALSE(Imprime(kLorvento));
        EXPECT_EQ(Paginas(), 2);
        EXPECT_EQ(At(22, 124), u"CONTINUA...");
        EXPECT_EQ(At(11, 9, 2), memo.trimmed());
        // The page has no items of its own, so no closing line of asterisks follows the
        // observation.
        EXPECT_EQ(At(12, 9, 2), QString());
        EXPECT_EQ(Aparado(24, 76, 2), u"0,000");
        EXPECT_EQ(Aparado(24, 97, 2), u"0,00");
    }
}

// After one row the closing line takes line 12 (Ferlanda: 13) and the slices follow.
TEST_F(GrandesTest, TheMemoPrintsInAtMostThreeSlices) {
    Linha(1);
    // The lengths sit around the slice limits. 253 is two slices of 126 and one character over;
    // 400 exceeds three slices (378), so the last 22 characters are not printed. Ferlanda's slices
    // are 86 wide, so of 300 characters 258 are printed.
    const struct {
        decltype(kLorvento) layout;
        int largura, linha, coluna;
        qsizetype tamanho;
        QStringList fatias;
    } casos[] = {
        {kLorvento, 126, 13, 9, 1, {QStringLiteral("A")}},
        {kLorvento, 126, 13, 9, 200, {QString(126, u'A'), QString(74, u'A')}},
        {kLorvento, 126, 13, 9, 253, {QString(126, u'A'), QString(126, u'A'), QStringLiteral("A")}},
        {kLorvento, 126, 13, 9, 400, {QString(126, u'A'), QString(126, u'A'), QString(126, u'A')}},
        {kFerlanda, 86, 14, 4, 300, {QString(86, u'A'), QString(86, u'A'), QString(86, u'A')}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tamanho);
        tela->memo1.texto = QString(c.tamanho, u'A');
        ASSERT_FALSE(Imprime(c.layout));
        // Four lines are read for at most three slices. value(i) gives an empty text past the end
        // of the list, so the loop also proves that nothing follows the last slice.
        for (int i = 0; i < 4; ++i) EXPECT_EQ(At(c.linha + i, c.coluna), c.fatias.value(i)) << i;
    }
}

TEST_F(GrandesTest, LineBreaksInTheMemoPrintAsBlanks) {
    Linha(1);
    tela->memo1.texto = QStringLiteral("MANTER\r\nREFRIGERADO");
    ASSERT_FALSE(Imprime(kLorvento));
    // The carriage return and the line feed become one blank each, hence the two blanks between
    // the words.
    EXPECT_EQ(At(13, 9), u"MANTER  REFRIGERADO");
}

TEST_F(GrandesTest, BelmarcoShipsAsCompanyThreeOnEveryPage) {
    db.Insert(QStringLiteral("TARVO_FIS.EMPRESA"), {{"CODIGO_EMPRESA", 3}, {"RAZAO_SOCIAL", u"LORVENTO MATRIZ SA"}});
    // Sixteen rows are enough to take both layouts to a second page: the certificate holds twelve
    // items a page and the guide fifteen. The product codes keep the guide's sorted rows in the
    // order of insertion.
    for (int n = 1; n <= 16; ++n) Linha(n, {{"REMETENTE", u"BELMARCO"}, {"PRODUTO", n}});
    ASSERT_FALSE(Imprime(kLorvento));
    for (int pagina : {1, 2}) {
        EXPECT_EQ(At(26, 86, pagina), u"LORVENTO MATRIZ SA");
        EXPECT_EQ(At(28, 86, pagina), u"FRIGORIFICO LORVENTO LTDA");
    }
    ASSERT_FALSE(Imprime(kGuia));
    for (int pagina : {1, 2}) {
        EXPECT_EQ(At(29, 84, pagina), u"LORVENTO MATRIZ SA");
        EXPECT_EQ(At(32, 86, pagina), u"FRIGORIFICO LORVENTO LTDA");
    }
    // Without company 3 the sender is empty.
    db.Exec(QStringLiteral("DELETE FROM \"TARVO_FIS.EMPRESA\""));
    ASSERT_FALSE(Imprime(kMirandel));
    EXPECT_EQ(At(26, 86), QString());
    EXPECT_EQ(At(28, 86), u"FRIGORIFICO LORVENTO LTDA");
}

TEST_F(GrandesTest, TheConsigneeIsTheFirstRowsButFerlandasIsTheCurrentOne) {
    // A different consignee on each row shows which row a footer was reading when it was printed.
    for (int n = 1; n <= 13; ++n)
        Linha(n, {{"CONSIGNATARIO", QStringLiteral("CLIENTE %1").arg(n)}, {"REMETENTE", u"FRIGORIFICO X"}});
    ASSERT_FALSE(Imprime(kLorvento));
    EXPECT_EQ(At(27, 86, 1), u"CLIENTE 1");
    EXPECT_EQ(At(27, 86, 2), u"CLIENTE 1");
    EXPECT_EQ(At(26, 86, 2), u"FRIGORIFICO X");

    ASSERT_FALSE(Imprime(kFerlanda));
    EXPECT_EQ(At(26, 56, 1), u"CLIENTE 11");  // the row the break stopped at
    // At the end of the report the current row is still the last one, so the final footer reads
    // row 13.
    EXPECT_EQ(At(26, 56, 2), u"CLIENTE 13");
}

// The comparison measures the other rows against the first, so one client with
// one destination is never "DIVERSOS"; a screen that decided otherwise keeps it.
TEST_F(GrandesTest, FerlandaPrintsDiversosOnlyWhenTheScreenDecidedSo) {
    Linhas(2);
    ASSERT_FALSE(Imprime(kFerlanda));
    EXPECT_FALSE(tela->Diversos);
    EXPECT_EQ(At(26, 56), u"MERCADO A");
    EXPECT_EQ(At(29, 53), u"CUIABA - MT");

    // Both flags together stand for a screen that has already made its choice. The two rows still
    // hold one client and one destination, so "DIVERSOS" can come only from the flags.
    tela->Diversos = tela->DiversosDecidido = true;
    ASSERT_FALSE(Imprime(kFerlanda));
    EXPECT_EQ(At(26, 56), u"DIVERSOS");
    EXPECT_EQ(At(29, 53), u"DIVERSOS");
    // The others print the consignee and destination whatever Diversos holds.
    ASSERT_FALSE(Imprime(kLorvento));
    EXPECT_EQ(At(27, 86), u"MERCADO A");
    EXPECT_EQ(At(29, 86), u"CUIABA - MT");
}

TEST_F(GrandesTest, FerlandaSetsItsOwnPageAndLeavesAZeroSealTimeOut) {
    Linha(1, {{"SIF", u"777"}, {"PONTO_EMBARQUE", u"CAMPO GRANDE - MATO GROSSO DO SUL"}});
    ASSERT_FALSE(Imprime(kFerlanda));
    EXPECT_EQ(tela->rd1.TamanhoQteLinhas, 44);
    EXPECT_EQ(tela->rd1.TamanhoQteColunas, 94);
    EXPECT_EQ(tela->rd1.FonteTamanhoPadrao, print::FonteTamanho::S10cpp);
    EXPECT_EQ(At(12, 4), u"PRODUTO 1");
    // The closing line starts one column to the left of the items, which begin at column 4.
    EXPECT_EQ(At(13, 3), Estrelas(90));
    EXPECT_EQ(At(27, 17), u"FERLANDA - SIF 777");
    // The place of loading is cut to 21 characters, which here ends inside the name of the state.
    EXPECT_EQ(At(34, 47), u"CAMPO GRANDE - MATO G");
    EXPECT_EQ(At(30, 24), QString());

    // The time is a fraction of a day, so 0.5 is noon. Zero counts as no time given and not as
    // midnight, which is why the run above left the place empty.
    tela->hora = 0.5;
    ASSERT_FALSE(Imprime(kFerlanda));
    EXPECT_EQ(At(30, 24), u"12:00:00");
}

TEST_F(GrandesTest, AstomarShowsTheBrandOnlyOnPagesCarriedOverBeforeTheObservation) {
    Linhas(11);
    ASSERT_FALSE(Imprime(kAstomar));
    EXPECT_EQ(Paginas(), 2);
    EXPECT_EQ(At(23, 124), u"CONTINUA...");
    EXPECT_EQ(At(27, 35, 1), u"QUELVAR");
    // The second page is closed by the end of the rows and not by a carry-over, so its footer
    // leaves the brand out.
    EXPECT_EQ(At(27, 35, 2), QString());
    EXPECT_EQ(At(14, 6, 2), u"PRODUTO 11");
    EXPECT_EQ(At(24, 110, 2), u"Temp.: 0 GRAUS");
}

TEST_F(GrandesTest, LorventoNortePrintsNoTotalsAndTheDistributorAsSender) {
    Linha(1);
    ASSERT_FALSE(Imprime(kNorte));
    EXPECT_EQ(At(24, 76), QString());
    EXPECT_EQ(At(26, 86), u"JALVIRA DISTRIBUIDORA LTDA");
    EXPECT_EQ(At(28, 86), u"QUELVAR EMBARQUE");
}

// A memo of up to 122 characters makes a block of two lines (K = 2).
TEST_F(GrandesTest, MirandelsBlockFillsTheLastLinesOfEachPage) {
    Linhas(15);
    tela->memo1.texto = QStringLiteral("MANTER CONGELADO");
    const QString obs = QStringLiteral("Obs:MANTER CONGELADO");
    ASSERT_FALSE(Imprime(kMirandel));
    EXPECT_TRUE(tela->rd1.OpcoesPreview.Preview);
    // The two pages belong to one document, so the preview opens once and not once a page.
    EXPECT_EQ(previews.previews.size(), 1u);
    EXPECT_EQ(At(20, 9, 1), u"PRODUTO 10");
    EXPECT_EQ(At(21, 9, 1), Estrelas(126));
    // "Obs:" and the memo make 20 characters, so 106 "X" bring the line to its full 126.
    EXPECT_EQ(At(22, 9, 1), obs + Xs(126 - int(obs.size())));
    EXPECT_EQ(At(23, 124, 1), u"CONTINUA...");
    EXPECT_EQ(At(15, 9, 2), u"PRODUTO 15");
    EXPECT_EQ(At(16, 9, 2), Estrelas(126));
    EXPECT_EQ(At(17, 9, 2), obs + Xs(126 - int(obs.size())));
    for (int linha = 18; linha <= 22; ++linha) EXPECT_EQ(At(linha, 9, 2), Xs(126)) << linha;
}

TEST_F(GrandesTest, MirandelClosesAnUnfilledAreaWithoutMemoWithAsterisks) {
    Linhas(5);
    ASSERT_FALSE(Imprime(kMirandel));
    EXPECT_EQ(At(16, 9), Estrelas(126));
    // Without a memo there is no block: the asterisks stand alone, and neither "Obs:" nor lines of
    // "X" follow.
    EXPECT_EQ(At(17, 9), QString());
    EXPECT_EQ(Aparado(24, 76), u"50,000");
}

TEST_F(GrandesTest, MirandelPrintsACertificatePerInvoiceNumber) {
    // The weights differ between the two invoices so that the totals prove the restart: five rows
    // of 10 give 50,000 and five of 20 give 100,000. One certificate for all ten rows would show
    // 150,000.
    for (int n = 1; n <= 10; ++n) Linha(n, {{"NOTAS", n <= 5 ? u"4201" : u"4202"}, {"PESO", n <= 5 ? 10.0 : 20.0}});
    ASSERT_FALSE(Imprime(kMirandel));
    EXPECT_EQ(Paginas(), 2);
    EXPECT_EQ(At(24, 22, 1), u"4201");
    EXPECT_EQ(Aparado(24, 76, 1), u"50,000");
    EXPECT_EQ(At(16, 124, 1), QString());
    EXPECT_EQ(At(16, 9, 1), QString());  // no closing line on a finished certificate
    EXPECT_EQ(At(11, 9, 2), u"PRODUTO 6");
    EXPECT_EQ(At(24, 22, 2), u"4202");
    EXPECT_EQ(Aparado(24, 76, 2), u"100,000");
}

TEST_F(GrandesTest, TheGuideTakesFifteenItemsAPageWithoutContinuation) {
    Produtos(15);
    ASSERT_FALSE(Imprime(kGuia));
    EXPECT_EQ(Paginas(), 1);
    EXPECT_EQ(At(26, 5), u"PRODUTO 15");
    EXPECT_EQ(Aparado(27, 76), u"150,000");
    EXPECT_EQ(Aparado(27, 96), u"30,00");
    // The guide prints the year with four digits, where the certificates print two.
    EXPECT_EQ(At(39, 128), u"2024");

    // One more row on top of the fifteen already inserted forces the second page, whose totals
    // again cover its own row alone.
    Linha(16, {{"PRODUTO", 16}});
    ASSERT_FALSE(Imprime(kGuia));
    EXPECT_EQ(Paginas(), 2);
    EXPECT_EQ(Aparado(27, 76, 1), u"150,000");
    EXPECT_EQ(At(12, 5, 2), u"PRODUTO 16");
    EXPECT_EQ(At(13, 5, 2), Estrelas(126));
    EXPECT_EQ(Aparado(27, 76, 2), u"10,000");
}

// B = 126 "*" + "Obs:" + 100 characters: 230 characters, two lines.
TEST_F(GrandesTest, TheGuidesBlockOfTwoLinesAfterTwentyRows) {
    Produtos(20);
    tela->memo1.texto = QString(100, u'M');
    const QString obs = QStringLiteral("Obs:") + QString(100, u'M');
    ASSERT_FALSE(Imprime(kGuia));
    // The block needs 230 / 126, rounded up, so two lines. They come off the fifteen of the area,
    // which leaves thirteen items on a page that carries over.
    EXPECT_EQ(At(24, 5, 1), u"PRODUTO 13");
    EXPECT_EQ(At(25, 5, 1), Estrelas(126));
    // "Obs:" and the 100 letters make 104 characters; 22 "X" complete the 126.
    EXPECT_EQ(At(26, 5, 1), obs + Xs(22));
    EXPECT_EQ(At(12, 5, 2), u"PRODUTO 14");
    EXPECT_EQ(At(18, 5, 2), u"PRODUTO 20");
    EXPECT_EQ(At(19, 5, 2), Estrelas(126));
    EXPECT_EQ(At(20, 5, 2), obs + Xs(22));
    for (int linha = 21; linha <= 26; ++linha) EXPECT_EQ(At(linha, 5, 2), Xs(126)) << linha;
}

TEST_F(GrandesTest, TheGuidesOriginFallsBackToTheInspectionNumber) {
    Linha(1, {{"ESTABELECIMENTO_ORIGEM", db::Value()}, {"SIF", u"1234"}});
    tela->lacre = QStringLiteral("L-9");
    ASSERT_FALSE(Imprime(kGuia));
    EXPECT_EQ(At(32, 35), u"S.I.F 1234");
    EXPECT_EQ(At(35, 84), u"L-9 / S.I.F 1234");
    EXPECT_EQ(At(31, 28), u"CARIMBO OFICIAL");
}

// Each run wraps the report once more; the rows keep the product order.
TEST_F(GrandesTest, TheGuideRereadsTheReportInProductOrderOnEveryRun) {
    // The codes fall as the rows are inserted (9, 8, 7), so insertion order and product order are
    // opposite and the last row inserted must be printed first.
    for (int n = 1; n <= 3; ++n) Linha(n, {{"PRODUTO", 10 - n}});
    for (int run = 1; run <= 2; ++run) {
        ASSERT_FALSE(Imprime(kGuia));
        EXPECT_EQ(At(12, 5), u"PRODUTO 3");
        EXPECT_EQ(At(14, 5), u"PRODUTO 1");
        // The report's statement isn't restored after a run: the next run wraps the text the last
        // one left, so the number of ORDER BY clauses equals the number of runs.
        EXPECT_EQ(tela->relatorio.SQL().Text().count(QStringLiteral("ORDER BY PRODUTO")), run);
    }
}

// Each large certificate's whole form on two pages: a page of items closed by its
// footer and "CONTINUA...", then one item, the closing line, the observation and
// the last footer; Mirandel with its observation block on both pages.
using posicoes::Direita;

// Expected footer of page `p`, shared by the Lorvento and LorventoNorte forms. They differ in the
// sender and the totals: `norte` ignores `peso` and `quantidade` and expects 31 blanks from column
// 76 to 106, the span of both total fields (76 to 90 and 97 to 106).
posicoes::Tabela RodapeLorventos(int p, bool norte, const QString& peso, const QString& quantidade) {
    posicoes::Tabela t{{p, 24, 22, QStringLiteral("501")}, {p, 24, 52, QStringLiteral("1")}, {p, 24, 116, QStringLiteral("0 GRAUS")},
                       {p, 26, 86, norte ? QStringLiteral("JALVIRA DISTRIBUIDORA LTDA") : QStringLiteral("QUELVAR ALIMENTOS")},
                       {p, 27, 86, QStringLiteral("MERCADO A")}, {p, 28, 86, QStringLiteral("QUELVAR EMBARQUE")},
                       {p, 29, 29, QStringLiteral("CAMINHAO - ABC1D23")}, {p, 29, 86, QStringLiteral("CUIABA - MT")},
                       {p, 30, 30, QStringLiteral("12:00:00")}, {p, 30, 86, QStringLiteral("L-9")}, {p, 31, 61, QStringLiteral("03")},
                       {p, 34, 76, QStringLiteral("05")}, {p, 34, 86, QStringLiteral("Março")}, {p, 34, 126, QStringLiteral("24")}};
    if (norte)
        posicoes::Junta(t, {{p, 24, 76, posicoes::Branco(31)}});
    else
        posicoes::Junta(t, {{p, 24, 76, Direita(peso, 15)}, {p, 24, 97, Direita(quantidade, 10)}});
    return t;
}

// `marca` tells whether the page carries over to another. Without the brand its place is expected
// as seven blanks, the length of "QUELVAR". The totals are blank on both kinds of page.
posicoes::Tabela RodapeAstomar(int p, bool marca) {
    return {{p, 24, 22, QStringLiteral("501")}, {p, 24, 52, QStringLiteral("1")}, {p, 24, 76, posicoes::Branco(31)},
            {p, 24, 110, QStringLiteral("Temp.: 0 GRAUS")}, {p, 26, 90, QStringLiteral("QUELVAR ALIMENTOS")},
            {p, 27, 35, marca ? QStringLiteral("QUELVAR") : posicoes::Branco(7)}, {p, 27, 90, QStringLiteral("MERCADO A")},
            {p, 28, 90, QStringLiteral("QUELVAR EMBARQUE")}, {p, 29, 50, QStringLiteral("ABC1D23")},
            {p, 29, 90, QStringLiteral("CUIABA - MT")}, {p, 30, 35, QStringLiteral("12:00:00")}, {p, 30, 90, QStringLiteral("L-9")},
            {p, 34, 55, QStringLiteral("SINOP,")}, {p, 34, 88, QStringLiteral("05")}, {p, 34, 102, QStringLiteral("Março")},
            {p, 34, 129, QStringLiteral("24")}};
}

// This footer has no entries for totals. Its places are its own, since the form is 94 columns wide
// and not 142.
posicoes::Tabela RodapeFerlanda(int p) {
    return {{p, 24, 12, QStringLiteral("501")}, {p, 24, 45, QStringLiteral("1")}, {p, 24, 75, QStringLiteral("0 GRAUS")},
            {p, 26, 18, QStringLiteral("QUELVAR ALIMENTOS")}, {p, 26, 56, QStringLiteral("MERCADO A")},
            {p, 27, 17, QStringLiteral("FERLANDA - SIF 1234")}, {p, 28, 23, QStringLiteral("FERLANDA")},
            {p, 28, 56, QStringLiteral("QUELVAR ALIMENTOS")}, {p, 29, 18, QStringLiteral("ABC1D23")},
            {p, 29, 53, QStringLiteral("CUIABA - MT")}, {p, 30, 24, QStringLiteral("12:00:00")}, {p, 31, 13, QStringLiteral("L-9")},
            {p, 32, 55, QStringLiteral("3")}, {p, 34, 47, QStringLiteral("SINOP - MT")}, {p, 34, 66, QStringLiteral("05")},
            {p, 34, 71, QStringLiteral("Março")}, {p, 34, 89, QStringLiteral("24")}};
}

// Expected items `de` to `ate` of page `p`, with `primeira` the line of the first one. `colunas`
// holds the columns of description, weight, quantity and packing; `larguras` holds the widths in
// which weight and quantity are right-aligned.
posicoes::Tabela Itens(int p, int primeira, int de, int ate, const int (&colunas)[4], const int (&larguras)[2]) {
    posicoes::Tabela t;
    for (int n = de; n <= ate; ++n) {
        const int linha = primeira + n - de;
        posicoes::Junta(t, {{p, linha, colunas[0], QStringLiteral("PRODUTO %1").arg(n)},
                            {p, linha, colunas[1], Direita(QStringLiteral("10,000"), larguras[0])},
                            {p, linha, colunas[2], Direita(QStringLiteral("2,00"), larguras[1])},
                            {p, linha, colunas[3], QStringLiteral("CAIXA")}});
    }
    return t;
}

TEST_F(GrandesTest, EveryTextOfEachCertificateStandsAtItsPlace) {
    tela->meio = QStringLiteral("CAMINHAO");
    tela->placa = QStringLiteral("ABC1D23");
    tela->lacre = QStringLiteral("L-9");
    tela->hora = 0.5;
    const int lorvento[4] = {9, 76, 97, 110};
    const int largos[2] = {15, 10};

    posicoes::Tabela l1 = Itens(1, 11, 1, 12, lorvento, largos);
    posicoes::Junta(l1, {{1, 22, 124, QStringLiteral("CONTINUA...")}, {2, 12, 9, Estrelas(73)}, {2, 13, 9, QStringLiteral("LACRADO")}});
    posicoes::Junta(l1, Itens(2, 11, 13, 13, lorvento, largos));
    // Copied before the footers are joined: both Lorvento forms share the items, the closing line
    // and the observation, but not the sender or the totals.
    posicoes::Tabela norte = l1;
    posicoes::Junta(l1, RodapeLorventos(1, false, QStringLiteral("120,000"), QStringLiteral("24,00")));
    posicoes::Junta(l1, RodapeLorventos(2, false, QStringLiteral("10,000"), QStringLiteral("2,00")));
    posicoes::Junta(norte, RodapeLorventos(1, true, {}, {}));
    posicoes::Junta(norte, RodapeLorventos(2, true, {}, {}));

    const int astomar[4] = {6, 70, 83, 102};
    posicoes::Tabela a = Itens(1, 14, 1, 10, astomar, largos);
    posicoes::Junta(a, {{1, 23, 124, QStringLiteral("CONTINUA...")}, {2, 15, 6, Estrelas(73)}, {2, 16, 6, QStringLiteral("LACRADO")}});
    posicoes::Junta(a, Itens(2, 14, 11, 11, astomar, largos));
    // The weight's 15 columns from 70 end at 84, under the quantity's from 83:
    // its blanks leave the weight's last two digits on the paper.
    for (positions::Placement& x : a)
        if (x.column == 83) x.text = QStringLiteral("00") + x.text.mid(2);
    posicoes::Junta(a, RodapeAstomar(1, true));
    posicoes::Junta(a, RodapeAstomar(2, false));

    // Ferlanda's "CONTINUA..." stands on its last item's line, over the description.
    const int ferlanda[4] = {4, 55, 66, 78};
    const int estreitos[2] = {10, 7};
    posicoes::Tabela f = Itens(1, 12, 1, 9, ferlanda, estreitos);
    // The tenth item is built apart from the other nine but lands on the line that follows them,
    // 21. Its description is then taken out, because another text is expected at that place; its
    // weight, quantity and packing stay in the table.
    posicoes::Junta(f, Itens(1, 21, 10, 10, ferlanda, estreitos));
    f.erase(std::remove_if(f.begin(), f.end(), [](const positions::Placement& x) { return x.line == 21 && x.column == 4; }), f.end());
    posicoes::Junta(f, {{1, 21, 4, QStringLiteral("CONTINUA...")}, {2, 13, 3, Estrelas(90)}, {2, 14, 4, QStringLiteral("LACRADO")}});
    posicoes::Junta(f, Itens(2, 12, 11, 11, ferlanda, estreitos));
    posicoes::Junta(f, RodapeFerlanda(1));
    posicoes::Junta(f, RodapeFerlanda(2));

    const QString obs = QStringLiteral("Obs:LACRADO");
    posicoes::Tabela m = Itens(1, 11, 1, 10, lorvento, largos);
    // The memo "LACRADO" gives an observation of 11 characters, so 115 "X" complete the line.
    posicoes::Junta(m, {{1, 21, 9, Estrelas(126)}, {1, 22, 9, obs + Xs(126 - obs.size())}, {1, 23, 124, QStringLiteral("CONTINUA...")}});
    posicoes::Junta(m, Itens(2, 11, 11, 15, lorvento, largos));
    posicoes::Junta(m, {{2, 16, 9, Estrelas(126)}, {2, 17, 9, obs + Xs(126 - obs.size())}});
    for (int linha = 18; linha <= 22; ++linha) m.push_back({2, linha, 9, Xs(126)});
    // Ten rows on the first page and five on the second, at 10,000 and 2,00 each, with no sum over
    // both pages.
    posicoes::Junta(m, RodapeLorventos(1, false, QStringLiteral("100,000"), QStringLiteral("20,00")));
    posicoes::Junta(m, RodapeLorventos(2, false, QStringLiteral("50,000"), QStringLiteral("10,00")));

    // The row counts take each form to a second page: one row past a full page of twelve or ten,
    // and for Mirandel ten items and then five. The tables are held by reference, so they must
    // stay in scope until the loop ends.
    const struct {
        const char* nome;
        void (*layout)(U_Rel_Nota_Avulsa_Certificado_Inspecao::Tela&);
        int linhas;
        const posicoes::Tabela& tabela;
    } casos[] = {{"Lorvento", kLorvento, 13, l1}, {"LorventoNorte", kNorte, 13, norte}, {"Astomar", kAstomar, 11, a},
                 {"Ferlanda", kFerlanda, 11, f}, {"Mirandel", kMirandel, 15, m}};
    for (const auto& c : casos) {
        // The cases share one report table, so the rows of the form before must go or they would
        // add to this one's items and totals.
        db.Exec(QStringLiteral("DELETE FROM RELATORIO_TESTE"));
        Linhas(c.linhas);
        tela->memo1.texto = QStringLiteral("LACRADO");
        // Ferlanda sets the page to 94 columns on this same printer and Mirandel runs after it, so
        // the size is put back before each form.
        tela->rd1.TamanhoQteLinhas = 44;
        tela->rd1.TamanhoQteColunas = 142;
        ASSERT_FALSE(Imprime(c.layout)) << c.nome;
        EXPECT_TRUE(posicoes::NosLugares(*saida, c.tabela)) << c.nome;
    }
}

// The Lorvento guide's whole form: twenty items over two pages, the block closing
// each page's item area, the "X" lines of the last page and both footers.
TEST_F(GrandesTest, EveryTextOfTheGuideStandsAtItsPlace) {
    tela->meio = QStringLiteral("CAMINHAO");
    tela->lacre = QStringLiteral("L-9");
    tela->hora = 0.5;
    Produtos(20);
    tela->memo1.texto = QString(100, u'M');
    ASSERT_FALSE(Imprime(kGuia));
    // Both footers are the same but for the page and its totals. The quantity is right-aligned in
    // 9 columns here, against 10 in the Lorvento certificates.
    auto rodape = [](int p, const QString& peso, const QString& quantidade) {
        return posicoes::Tabela{
            {p, 27, 18, QStringLiteral("501")}, {p, 27, 58, QStringLiteral("1")}, {p, 27, 76, Direita(peso, 15)},
            {p, 27, 96, Direita(quantidade, 9)}, {p, 27, 122, QStringLiteral("0 GRAUS")}, {p, 29, 28, QStringLiteral("SINOP - MT")},
            {p, 29, 84, QStringLiteral("QUELVAR ALIMENTOS")}, {p, 31, 28, QStringLiteral("CARIMBO OFICIAL")},
            {p, 31, 84, QStringLiteral("MERCADO A")}, {p, 32, 35, QStringLiteral("FRIGORIFICO")},
            {p, 32, 86, QStringLiteral("QUELVAR EMBARQUE")}, {p, 34, 33, QStringLiteral("CAMINHAO")},
            {p, 34, 84, QStringLiteral("CUIABA - MT")}, {p, 35, 35, QStringLiteral("12:00:00")},
            {p, 35, 84, QStringLiteral("L-9 / S.I.F 1234")}, {p, 37, 74, QStringLiteral("03")}, {p, 39, 72, QStringLiteral("SINOP")},
            {p, 39, 98, QStringLiteral("05")}, {p, 39, 110, QStringLiteral("Março")}, {p, 39, 128, QStringLiteral("2024")}};
    };
    const int colunas[4] = {5, 76, 96, 115};
    const int larguras[2] = {15, 9};
    const QString obs = QStringLiteral("Obs:") + QString(100, u'M') + Xs(22);
    posicoes::Tabela tabela = Itens(1, 12, 1, 13, colunas, larguras);
    posicoes::Junta(tabela, {{1, 25, 5, Estrelas(126)}, {1, 26, 5, obs}});
    posicoes::Junta(tabela, Itens(2, 12, 14, 20, colunas, larguras));
    posicoes::Junta(tabela, {{2, 19, 5, Estrelas(126)}, {2, 20, 5, obs}});
    for (int linha = 21; linha <= 26; ++linha) tabela.push_back({2, linha, 5, Xs(126)});
    // Thirteen rows give 130,000 and 26,00; the seven of the second page give 70,000 and 14,00.
    posicoes::Junta(tabela, rodape(1, QStringLiteral("130,000"), QStringLiteral("26,00")));
    posicoes::Junta(tabela, rodape(2, QStringLiteral("70,000"), QStringLiteral("14,00")));
    EXPECT_TRUE(posicoes::NosLugares(*saida, tabela));
}

}  // namespace
}  // namespace certificadoavulso
