// The small transit guides (Hexando, Selvono, HexandoBormeira, Quebral,
// Pristano) on the certificates' test screen: bodies and their breaks, the
// closing line, the memo's lines, the block each page gets, and the batch stamp.
#include <QDate>

#include "PequenosFixture.h"
#include "Posicoes.h"
#include "Rotinas.h"
#include "U_ImpressaoGuiaTransitoHexando.h"
#include "U_ImpressaoGuiaTransitoHexandoBormeira.h"
#include "U_ImpressaoGuiaTransitoPristano.h"
#include "U_Impressao_Guia_Transito_Quebral.h"
#include "U_Impressao_Guia_Transito_Selvono.h"

namespace certificadofixture {
namespace {

// The layouts are held as plain function values, so a test can pass one to ImprimePequeno or keep
// several in a table of cases. A test fills RELATORIO_PEQUENO through Produtos, sets the screen's
// fields and memo, runs a layout, then reads the printed page back by line, column and page, page
// 1 when none is given. Rows, screen fields and parameters stay as they are between runs in one
// test, so a second run starts from what the first left, while the printed pages start afresh.
const Layout Hexando = U_ImpressaoGuiaTransitoHexando::ImpressaoGuiaTransitoHexando;
const Layout Bormeira = U_ImpressaoGuiaTransitoHexandoBormeira::impressao_guia_transito_hexando_bormeira;
const Layout Quebral = U_Impressao_Guia_Transito_Quebral::impressao_guia_transito_quebral;
const Layout Pristano = U_ImpressaoGuiaTransitoPristano::impressao_guia_transito_pristano;
const Layout Selvono = U_Impressao_Guia_Transito_Selvono::impressao_guia_transito_selvono;

// Holds the start values shared by the tests below; a test that needs another document type, total
// or memo sets it on tela before it prints.
class GuiasPequenasTest : public PequenosFixture {
protected:
    // Type 0 makes the stamp a guide's, and the two numbers are the ones the blocks are expected
    // to print, with a comma or a blank before them.
    GuiasPequenasTest() {
        tela->tipoDocumento = 0;
        // A row weighs 10, so a sum of rows is a multiple of ten and 77 can't be one: a block
        // showing 77 took the total handed over by the screen, not the sum of its rows.
        tela->TotalPeso = 77;
        Sifs({QStringLiteral("2150"), QStringLiteral("3317")});
    }
    // Joins the page's texts into one string, so an asterisk counts wherever it was printed, not
    // just on the line where the closing line is expected.
    bool TemAsterisco(int pagina) const { return Pagina(pagina).join(u'\n').contains(u'*'); }
};

// No rows: no stamp, no item or closing line; the memo from line 11, then one
// block on values of no row.
TEST_F(GuiasPequenasTest, HexandoWithAnEmptyReport) {
    // The batch has to exist before the run: without it the empty stamp checked at the end would
    // prove nothing.
    const double lote = Lote(Pedido(1), QStringLiteral("1234"));
    Tela().memo.texto = QStringLiteral("PRIMEIRA\r\nSEGUNDA");
    ASSERT_FALSE(ImprimePequeno(Hexando));
    EXPECT_EQ(Paginas(), 1);
    // The weight comes from the screen and so prints even here, while the numbers at column 25 and
    // the origin at column 31 come out empty.
    Confere({{11, 6, QStringLiteral("OBS : "), 16}, {23, 71, Peso(77)}, {23, 25, QString()}, {24, 31, QString()}});
    // At gives the text printed from that very position, here the label; Grade gives the
    // characters standing on the paper from there, label and memo line together.
    EXPECT_EQ(Grade(11, 6, 14), QStringLiteral("OBS : PRIMEIRA")) << "the line over its label, which the paper keeps";
    // Six blanks take the width of "OBS : ", so the second memo line starts under the text of the
    // first.
    EXPECT_EQ(At(12, 6), QStringLiteral("      SEGUNDA"));
    EXPECT_FALSE(TemAsterisco(1));
    EXPECT_EQ(Carimbo(lote), QString());
}

TEST_F(GuiasPequenasTest, HexandoBodyClosingLineAndPages) {
    Produtos(3);
    ASSERT_FALSE(ImprimePequeno(Hexando));
    Confere({{11, 10, QStringLiteral("PRODUTO 1")}, {11, 68, Peso(10)}, {11, 92, Quantidade(2, 9)}, {11, 108, QStringLiteral("CAIXA")},
             {13, 10, QStringLiteral("PRODUTO 3")}, {14, 8, Asteriscos(73), 16}});

    // Twelve rows fill the body exactly: row 12 stands on 11 + 12 - 1 = 22 and the block begins on
    // 23. With no line left, the closing line is dropped instead of opening a page for itself.
    Produtos(12);
    ASSERT_FALSE(ImprimePequeno(Hexando));
    EXPECT_EQ(Paginas(), 1);
    EXPECT_EQ(At(22, 10), QStringLiteral("PRODUTO 12"));
    EXPECT_FALSE(TemAsterisco(1));

    // The same twelve rows are still in the table. A memo, unlike the closing line, does open a
    // second page, and the block is printed on both.
    Tela().memo.texto = QStringLiteral("LACRE CONFERIDO");
    ASSERT_FALSE(ImprimePequeno(Hexando));
    ASSERT_EQ(Paginas(), 2);
    EXPECT_EQ(At(23, 25), QStringLiteral("501 a 502"));
    EXPECT_EQ(At(11, 6, 2), QStringLiteral("OBS : "));
    EXPECT_EQ(Grade(11, 6, 21, 2), QStringLiteral("OBS : LACRE CONFERIDO"));
    EXPECT_EQ(At(23, 25, 2), QStringLiteral("501 a 502"));
    EXPECT_FALSE(TemAsterisco(1) || TemAsterisco(2));
}

// The short block when the company prints the certificate data and adds no
// freight to the invoice; the guide's full one otherwise.
TEST_F(GuiasPequenasTest, HexandoAndSelvonoChooseTheirBlockByThePrintParameters) {
    // One row is enough, since the block stands at a fixed place whatever the body holds.
    Produtos(1);
    // Only the pair 1 and 0 gives the short block; the other three pairs show that neither
    // parameter decides it alone.
    const struct {
        int imprimeDados, somaFrete;
        bool resumido;
    } casos[] = {{1, 0, true}, {1, 1, false}, {0, 0, false}, {0, 1, false}};
    for (const auto& c : casos) {
        Parametros(c.imprimeDados, c.somaFrete);
        for (Layout guia : {Hexando, Selvono}) {
            ASSERT_FALSE(ImprimePequeno(guia));
            EXPECT_EQ(At(22, 25), c.resumido ? QStringLiteral("501 a 502") : QString()) << c.imprimeDados << c.somaFrete;
            EXPECT_EQ(At(23, 25), c.resumido ? QString() : QStringLiteral("501 a 502")) << c.imprimeDados << c.somaFrete;
        }
    }
    Parametros(0, 0);
    ASSERT_FALSE(ImprimePequeno(Selvono));
    Confere({{28, 52, QStringLiteral(",2150")}, {28, 57, QStringLiteral(",3317")}, {13, 71, Peso(10)}});
}

TEST_F(GuiasPequenasTest, SelvonoNineRowsAPage) {
    Produtos(10);
    // The leading blank is deliberate: it has to survive both on the paper and in
    // ConsignatarioInicial, so trimming anywhere along the way would show.
    tela->consignatario = QStringLiteral(" DIGITADO");
    ASSERT_FALSE(ImprimePequeno(Selvono));
    ASSERT_EQ(Paginas(), 2);
    // Page 1 holds nine rows, which weigh 90, yet its block shows 77: Selvono prints the screen's
    // total on a page instead of adding up its rows.
    Confere({{13, 10, QStringLiteral("PRODUTO 1")}, {21, 10, QStringLiteral("PRODUTO 9")}, {22, 10, QString()}, {23, 71, Peso(77)}}, 1);
    Confere({{13, 10, QStringLiteral("PRODUTO 10")}, {14, 8, Asteriscos(73), 16}, {27, 98, QStringLiteral(" DIGITADO")}}, 2);
    EXPECT_EQ(tela->ConsignatarioInicial, QStringLiteral(" DIGITADO"));
}

// One page whatever the rows: from the 13th on they print over the block; past
// nine rows an empty memo leaves out the closing line.
TEST_F(GuiasPequenasTest, QuebralIsAlwaysOnePage) {
    Produtos(15);
    ASSERT_FALSE(ImprimePequeno(Quebral));
    EXPECT_EQ(Paginas(), 1);
    Confere({{15, 7, QStringLiteral("PRODUTO 1")}, {15, 80, Peso(10)}, {15, 101, Quantidade(2, 9)}, {15, 117, QStringLiteral("CAIXA")},
             {27, 7, QStringLiteral("PRODUTO 13")}, {29, 7, QStringLiteral("PRODUTO 15")}, {30, 6, QString()},
             {27, 80, Peso(10)}, {27, 26, QStringLiteral("501 a 502")}});
}

// The first order's observation joins the memo for the run; the memo is then
// left with its own lines joined into one.
TEST_F(GuiasPequenasTest, QuebralMemoLines) {
    // The second memo line is the one that changes: the observation is added at the end of the
    // memo, after a blank, and doesn't get a line of its own.
    const struct {
        const char* observacao;
        const char* segunda;
    } casos[] = {{nullptr, "SEGUNDA"}, {"DA ORDEM", "SEGUNDA DA ORDEM"}};
    for (const auto& c : casos) {
        // Refilling the table also clears an observation set by an earlier case, so the order of
        // the cases doesn't matter.
        Produtos(2);
        if (c.observacao) db.Exec(QStringLiteral("UPDATE RELATORIO_PEQUENO SET OBSERVACAO_CERTIFICADO = '%1'").arg(QLatin1String(c.observacao)));
        // The memo must be typed again for each case, because the previous run left it as the
        // single line "PRIMEIRA SEGUNDA".
        Tela().memo.texto = QStringLiteral("PRIMEIRA\r\nSEGUNDA");
        ASSERT_FALSE(ImprimePequeno(Quebral));
        Confere({{17, 6, Asteriscos(73), 16}, {18, 6, QStringLiteral("OBS : "), 16}});
        EXPECT_EQ(Grade(18, 6, 14), QStringLiteral("OBS : PRIMEIRA"));
        // The length read is the six blanks of the label's width plus the expected text, 6 + 16 =
        // 22 for "SEGUNDA DA ORDEM". strlen counts bytes, which are characters here because the
        // texts are plain ASCII.
        EXPECT_EQ(Grade(19, 6, 6 + int(strlen(c.segunda))), QStringLiteral("      ") + QLatin1String(c.segunda));
        // The expected memo is the same in both cases: the observation serves the print and must
        // not stay in the screen's memo, where the next run would add it again.
        EXPECT_EQ(Tela().memo.texto, QStringLiteral("PRIMEIRA SEGUNDA"));
    }
}

TEST_F(GuiasPequenasTest, PristanoBodyBreaks) {
    Produtos(21);
    ASSERT_FALSE(ImprimePequeno(Pristano));
    EXPECT_EQ(Paginas(), 1);
    Confere({{35, 7, QStringLiteral("PRODUTO 21")}, {36, 7, Asteriscos(150)}, {38, 93, Peso(210)}});

    Produtos(22);
    ASSERT_FALSE(ImprimePequeno(Pristano));
    ASSERT_EQ(Paginas(), 2);
    Confere({{35, 7, QStringLiteral("PRODUTO 21")}, {36, 135, QStringLiteral("CONTINUA...")}, {36, 7, QString()}}, 1);
    Confere({{15, 7, QStringLiteral("PRODUTO 22")}, {16, 7, Asteriscos(150)}, {38, 93, Peso(10)}}, 2);

    // A row on line 35 with a validity line: the next row starts a page.
    Produtos(22);
    db.Exec(QStringLiteral("UPDATE RELATORIO_PEQUENO SET PRODUCAO_VALIDADE_PRODUTO = 'VAL 2025' WHERE ORDEM = 21"));
    ASSERT_FALSE(ImprimePequeno(Pristano));
    ASSERT_EQ(Paginas(), 2);
    // The validity text is filled up with asterisks to the width of a closing line: 8 characters
    // and 142 asterisks make 150.
    Confere({{36, 7, QStringLiteral("VAL 2025") + Asteriscos(142)}, {37, 135, QStringLiteral("CONTINUA...")}}, 1);
    EXPECT_EQ(At(15, 7, 2), QStringLiteral("PRODUTO 22"));

    Tela().validade = false;
    ASSERT_FALSE(ImprimePequeno(Pristano));
    EXPECT_EQ(At(36, 135), QStringLiteral("CONTINUA..."));
}

TEST_F(GuiasPequenasTest, PristanoObservationAndBlock) {
    Produtos(1);
    Tela().memo.texto = QString(145, u'm');
    db.Exec(QStringLiteral("UPDATE RELATORIO_PEQUENO SET ESTABELECIMENTO_ORIGEM = NULL"));
    for (const char* variante : {"METODO_A", "METODO_C"}) {
        Configuracao(QString::fromLatin1(variante));
        ASSERT_FALSE(ImprimePequeno(Pristano));
        Confere({{16, 7, QStringLiteral("OBS: ") + QString(145, u'm')}, {17, 7, Asteriscos(150)}, {38, 113, QString()}},
                1, variante);
        // Index 7 is the letter after "METODO_", the one character in which the two names differ.
        EXPECT_EQ(At(43, 35), QString::fromLatin1(variante[7] == 'C' ? "SELVONO - S.I.F 1234" : "")) << variante;
    }
}

// No typed date: today's; under METODO_C a two-digit year, the totals last
// handed over (on a page of memo lines only, the previous page's), the
// report's origin and the numbers after commas.
TEST_F(GuiasPequenasTest, HexandoBormeiraBlockInBothVariants) {
    Produtos(12);
    Tela().memo.texto = QStringLiteral("UMA LINHA");
    db.Exec(QStringLiteral("UPDATE RELATORIO_PEQUENO SET ESTABELECIMENTO_ORIGEM = NULL, OBSERVACAO_CERTIFICADO = 'OBS DA ORDEM'"));
    tela->remetente = QStringLiteral("REMETENTE DIGITADO");
    Configuracao(u"METODO_C");
    ASSERT_FALSE(ImprimePequeno(Bormeira));
    ASSERT_EQ(Paginas(), 2);
    // Twelve rows of 10 and of 2 give 120 and 24. Page 2 repeats both figures under METODO_C,
    // which is how the test tells a carried total from a new one.
    Confere({{11, 2, QStringLiteral("PRODUTO 1")}, {11, 68, Peso(10)}, {24, 68, Peso(120)}, {24, 91, Quantidade(24, 9)}}, 1);
    // The empty text at 28, 28 matters too: METODO_A prints "S.I.F." there, and this variant
    // starts its numbers at column 47 instead.
    Confere({{11, 6, QStringLiteral("OBS : "), 16}, {24, 20, QStringLiteral("501 a 502")}, {24, 50, QStringLiteral("0")},
             {24, 68, Peso(120)}, {24, 91, Quantidade(24, 9)}, {24, 107, QStringLiteral("0 GRAUS")},
             {26, 21, QStringLiteral("SINOP - MT")}, {26, 84, QStringLiteral("REMETENTE DIGITADO")},
             {27, 20, QStringLiteral("SELVONO")}, {27, 85, QStringLiteral("MERCADO A")},
             {28, 22, QStringLiteral("SELVONO - S.I.F 1234")}, {28, 47, QStringLiteral(",2150")}, {28, 52, QStringLiteral(",3317")},
             {28, 28, QString()}, {28, 84, QStringLiteral("SELVONO EMBARQUE")},
             {29, 20, QStringLiteral("RODOVIARIO - PLACA: ABC1234")}, {29, 79, QStringLiteral("CUIABA - MT")},
             {30, 83, QStringLiteral("L-77")}, {31, 55, QStringLiteral("03")}, {32, 10, QStringLiteral("OBS DA ORDEM")},
             {34, 20, Rotinas::PreencheEsquerda(QStringLiteral("SINOP"), 24), 16}, {34, 70, QStringLiteral("05"), 16},
             {34, 90, QStringLiteral("Março"), 16}, {34, 115, QStringLiteral("24"), 16}},
            2);

    Configuracao(u"METODO_A");
    // A typed date replaces today's. The day and month differ from those of the first run, so a
    // date left over from it would show.
    tela->dataEmissao = Dias(QDate(2025, 1, 31));
    ASSERT_FALSE(ImprimePequeno(Bormeira));
    // METODO_A adds up the page's own rows, so the memo page shows 0. The order's observation
    // isn't printed at 32, 10, and the year has four digits on a line of its own.
    Confere({{24, 68, Peso(0)}, {28, 22, QString()}, {28, 28, QStringLiteral("S.I.F.")}, {28, 33, QStringLiteral(" 2150")},
             {28, 38, QStringLiteral(" 3317")}, {31, 59, QStringLiteral("03")}, {32, 10, QString()},
             {35, 40, Rotinas::PreencheEsquerda(QStringLiteral("SINOP"), 24), 16}, {35, 81, QStringLiteral("31"), 16},
             {35, 91, QStringLiteral("Janeiro"), 16}, {36, 120, QStringLiteral("2025"), 16}},
            2);
    // Page 1 keeps its 120, so the zero on page 2 is that page's own total and not a sum that was
    // lost.
    EXPECT_EQ(At(24, 68), Peso(120));
}

TEST_F(GuiasPequenasTest, TheStampSaysGuideOrCertificate) {
    // The same batch is stamped by both runs, so the second stamp has to replace the first: "G41"
    // becomes "C41".
    const double lote = Lote(Pedido(1), QStringLiteral("1234"));
    Produtos(1);
    tela->NumeroDocumento = 41;
    for (int tipo : {0, 1}) {
        tela->tipoDocumento = tipo;
        ASSERT_FALSE(ImprimePequeno(Hexando));
        EXPECT_EQ(Carimbo(lote), QString::fromLatin1(tipo == 0 ? "G41" : "C41"));
    }
}

// Each small guide's whole form: its rows, closing line and memo line, and the
// data block it prints, Hexando's and Selvono's on two pages.
using posicoes::Direita;

posicoes::Tabela Corpo(int p, int primeira, int de, int ate, const int (&colunas)[4]) {
    posicoes::Tabela t;
    for (int n = de; n <= ate; ++n) {
        const int linha = primeira + n - de;
        posicoes::Junta(t, {{p, linha, colunas[0], QStringLiteral("PRODUTO %1").arg(n)},
                            {p, linha, colunas[1], Direita(QStringLiteral("10,000"), 15)},
                            {p, linha, colunas[2], Direita(QStringLiteral("2,00"), 9)}, {p, linha, colunas[3], QStringLiteral("CAIXA")}});
    }
    return t;
}

// The certificate form's full guide block, standard variant: Hexando's lines, or
// Selvono's.
posicoes::Tabela BlocoCompleto(int p, bool selvono) {
    // Selvono's lines from the origin down to the series stand two lower than Hexando's. The shift
    // doesn't hold below them: the seal time and the "03" are three lower, 31 and 32 against 28
    // and 29, and the place and date on 33 and 34 are shared, so those lines don't use d.
    const int d = selvono ? 2 : 0;
    return {{p, 23, 25, QStringLiteral("501 a 502")}, {p, 23, selvono ? 49 : 55, QStringLiteral("7")},
            {p, 23, 71, Direita(QStringLiteral("77,000"), 15)}, {p, 23, 92, Direita(QStringLiteral("7,00"), 9)},
            {p, 23, 107, QStringLiteral("-2 C")}, {p, 24 + d, 31, QStringLiteral("SINOP - MT")},
            {p, 24 + d, 95, QStringLiteral("SELVONO ALIMENTOS")}, {p, 25 + d, 28, QStringLiteral("SELVONO")},
            {p, 25 + d, 98, QStringLiteral("REFERENCIA")}, {p, 26 + d, 39, QStringLiteral("FRIG")},
            {p, 26 + d, 52, QStringLiteral(",2150")}, {p, 26 + d, 57, QStringLiteral(",3317")},
            {p, 26 + d, 97, QStringLiteral("SELVONO EMBARQUE")}, {p, 27 + d, 30, QStringLiteral("RODOVIARIO - PLACA: ABC1234")},
            {p, 27 + d, 92, QStringLiteral("CUIABA - MT")}, {p, 28 + d, 96, QStringLiteral("L-77")},
            {p, selvono ? 31 : 28, 40, QStringLiteral("12:00:00")}, {p, selvono ? 32 : 29, 75, QStringLiteral("03")},
            {p, 33, 45, Direita(QStringLiteral("SINOP"), 24)}, {p, 33, 86, QStringLiteral("05")},
            {p, 33, 96, QStringLiteral("Março")}, {p, 34, 125, QStringLiteral("2024")}};
}

TEST_F(GuiasPequenasTest, EveryTextOfEachLayoutStandsAtItsPlace) {
    // The assignments come after PreencheImpressao, so that the values the tables below expect are
    // the ones in place when the layouts run.
    tela->PreencheImpressao();
    tela->TotalQuantidade = 7;
    // The rows name the consignee MERCADO A, so this text shows the source: Hexando, Selvono and
    // Quebral print the screen's reference, HexandoBormeira and Pristano the row's consignee.
    tela->ConsignatarioReferencia = QStringLiteral("REFERENCIA");
    Tela().validade = false;
    // Sets rows, origin and memo anew before each layout, since a run may leave the memo changed,
    // as Quebral does.
    auto relatorio = [&](int linhas) {
        Produtos(linhas);
        db.Exec(QStringLiteral("UPDATE RELATORIO_PEQUENO SET ESTABELECIMENTO_ORIGEM = 'FRIG'"));
        Tela().memo.texto = QStringLiteral("LACRADO");
    };

    const struct {
        const char* nome;
        Layout layout;
        int primeira, porPagina;
        int colunas[4];
        bool selvono;
    } completos[] = {{"Hexando", Hexando, 11, 12, {10, 68, 92, 108}, false},
                     {"Selvono", Selvono, 13, 9, {10, 71, 92, 108}, true}};
    for (const auto& c : completos) {
        // One row more than a page holds gives a full first page and a second page with that row,
        // the closing line and the memo under it.
        relatorio(c.porPagina + 1);
        ASSERT_FALSE(ImprimePequeno(c.layout)) << c.nome;
        posicoes::Tabela tabela = Corpo(1, c.primeira, 1, c.porPagina, c.colunas);
        posicoes::Junta(tabela, BlocoCompleto(1, c.selvono));
        posicoes::Junta(tabela, Corpo(2, c.primeira, c.porPagina + 1, c.porPagina + 1, c.colunas));
        posicoes::Junta(tabela, {{2, c.primeira + 1, 8, Asteriscos(73)}, {2, c.primeira + 2, 6, QStringLiteral("OBS : LACRADO")}});
        // The block is the same on both pages, totals included, as both layouts print the screen's
        // 77 and 7.
        posicoes::Junta(tabela, BlocoCompleto(2, c.selvono));
        EXPECT_TRUE(posicoes::NosLugares(*saida, tabela)) << c.nome;
    }

    relatorio(2);
    ASSERT_FALSE(ImprimePequeno(Bormeira));
    posicoes::Tabela bormeira = Corpo(1, 11, 1, 2, {2, 68, 92, 108});
    posicoes::Junta(bormeira, {
        {1, 13, 2, Asteriscos(76)}, {1, 14, 6, QStringLiteral("OBS : LACRADO")},
        {1, 24, 20, QStringLiteral("501 a 502")}, {1, 24, 50, QStringLiteral("7")}, {1, 24, 68, Direita(QStringLiteral("20,000"), 15)},
        {1, 24, 91, Direita(QStringLiteral("4,00"), 9)}, {1, 24, 107, QStringLiteral("-2 C")},
        {1, 26, 21, QStringLiteral("SINOP - MT")}, {1, 26, 84, QStringLiteral("SELVONO ALIMENTOS")},
        {1, 27, 20, QStringLiteral("SELVONO")}, {1, 27, 85, QStringLiteral("MERCADO A")},
        // The first number's leading blank falls on the dot of "S.I.F.", which stays.
        {1, 28, 22, posicoes::Branco(6)}, {1, 28, 28, QStringLiteral("S.I.F.2150 3317")},
        {1, 28, 84, QStringLiteral("SELVONO EMBARQUE")},
        {1, 29, 20, QStringLiteral("RODOVIARIO - PLACA: ABC1234")}, {1, 29, 79, QStringLiteral("CUIABA - MT")},
        {1, 30, 83, QStringLiteral("L-77")}, {1, 30, 31, QStringLiteral("12:00:00")}, {1, 31, 59, QStringLiteral("03")},
        {1, 35, 40, Direita(QStringLiteral("SINOP"), 24)}, {1, 35, 81, QStringLiteral("05")}, {1, 35, 91, QStringLiteral("Março")},
        {1, 36, 120, QStringLiteral("2024")}});
    EXPECT_TRUE(posicoes::NosLugares(*saida, bormeira)) << "HexandoBormeira";

    relatorio(2);
    ASSERT_FALSE(ImprimePequeno(Quebral));
    posicoes::Tabela quebral = Corpo(1, 15, 1, 2, {7, 80, 101, 117});
    // Quebral goes back to the screen's totals, 77 and 7, and gives the year in two digits.
    posicoes::Junta(quebral, {
        {1, 17, 6, Asteriscos(73)}, {1, 18, 6, QStringLiteral("OBS : LACRADO")},
        {1, 27, 26, QStringLiteral("501 a 502")}, {1, 27, 53, QStringLiteral("7")}, {1, 27, 80, Direita(QStringLiteral("77,000"), 15)},
        {1, 27, 101, Direita(QStringLiteral("7,00"), 9)}, {1, 27, 116, QStringLiteral("-2 C")},
        {1, 29, 40, QStringLiteral("SINOP - MT")}, {1, 29, 104, QStringLiteral("SELVONO ALIMENTOS")},
        {1, 30, 40, QStringLiteral("SELVONO")}, {1, 30, 104, QStringLiteral("REFERENCIA")},
        {1, 31, 40, QStringLiteral("FRIG")}, {1, 31, 104, QStringLiteral("SELVONO EMBARQUE")},
        {1, 32, 39, QStringLiteral("RODOVIARIO - PLACA: ABC1234")}, {1, 32, 104, QStringLiteral("CUIABA - MT")},
        {1, 33, 49, QStringLiteral("12:00:00")},  // the screen's seal time over the report's
        {1, 33, 105, QStringLiteral("L-77 / S.I.F 1234")}, {1, 34, 89, QStringLiteral("03")},
        {1, 40, 49, Direita(QStringLiteral("SINOP"), 24)}, {1, 40, 99, QStringLiteral("05")}, {1, 40, 113, QStringLiteral("Março")},
        {1, 40, 143, QStringLiteral("24")}});
    EXPECT_TRUE(posicoes::NosLugares(*saida, quebral)) << "Quebral";

    relatorio(2);
    ASSERT_FALSE(ImprimePequeno(Pristano));
    posicoes::Tabela pristano = Corpo(1, 15, 1, 2, {7, 93, 113, 130});
    // The memo line is filled up to 150 like a closing line: 12 characters and 138 asterisks.
    pristano.push_back({1, 17, 7, QStringLiteral("OBS: LACRADO") + Asteriscos(138)});
    for (int linha = 18; linha <= 36; ++linha) pristano.push_back({1, linha, 7, Asteriscos(150)});
    // The weight is the rows' 20, but the quantity's place holds nine blanks, the width a quantity
    // has elsewhere.
    posicoes::Junta(pristano, {
        {1, 38, 20, QStringLiteral("501 a 502")}, {1, 38, 78, QStringLiteral("7")}, {1, 38, 93, Direita(QStringLiteral("20,000"), 15)},
        {1, 38, 113, posicoes::Branco(9)}, {1, 38, 130, QStringLiteral("-2 C")},
        {1, 41, 29, QStringLiteral("SINOP - MT")}, {1, 41, 96, QStringLiteral("SELVONO ALIMENTOS")},
        {1, 42, 28, QStringLiteral("SELVONO")}, {1, 42, 98, QStringLiteral("MERCADO A")},
        {1, 43, 35, posicoes::Branco(4)}, {1, 43, 95, QStringLiteral("SELVONO EMBARQUE")},
        {1, 44, 28, QStringLiteral("RODOVIARIO - PLACA: ABC1234")}, {1, 44, 93, QStringLiteral("CUIABA - MT")},
        {1, 45, 43, QStringLiteral("12:00:00")}, {1, 46, 25, QStringLiteral("L-77")}, {1, 47, 94, QStringLiteral("03")},
        {1, 51, 67, Direita(QStringLiteral("SINOP"), 24)}, {1, 51, 115, QStringLiteral("05")}, {1, 51, 124, QStringLiteral("Março")},
        {1, 51, 152, QStringLiteral("2024")}});
    EXPECT_TRUE(posicoes::NosLugares(*saida, pristano)) << "Pristano";
}

}  // namespace
}  // namespace certificadofixture
