// The full-page certificates and guides of stand-alone invoices on a screen of the
// test's own: the reserved observation lines and where the observation goes,
// page structures and per-page totals, the footer's rules, the Quebral guide's
// blocks and the printer page the Falquim guide sets.
#include "../../certificates/Posicoes.h"
#include "TelaAvulsaFalsa.h"
#include "layouts/certificates/U_CertificadoBanco.h"
#include "layouts/certificates/U_CertificadoConvencoes.h"
#include "layouts/standalone_docs/U_ImpressaoCertificadoAvulsoCumbrelQuebral.h"
#include "layouts/standalone_docs/U_ImpressaoGuiaTransitoAvulsoCumbrelQuebral.h"
#include "layouts/standalone_docs/U_Impressao_Certificado_Avulso_Cumbrel.h"
#include "layouts/standalone_docs/U_Impressao_Certificado_Avulso_Cumbrel_Perudal.h"
#include "layouts/standalone_docs/U_Impressao_Certificado_Avulso_Cumbrel_Rosteiro.h"
#include "layouts/standalone_docs/U_Impressao_Certificado_Avulso_Sorvanha.h"
#include "layouts/standalone_docs/U_Impressao_Guia_Transito_Avulso_Cumbrel.h"
#include "layouts/standalone_docs/U_Impressao_Guia_Transito_Avulso_Cumbrel_Perudal.h"
#include "layouts/standalone_docs/U_Impressao_Guia_Transito_Avulso_Falquim.h"
#include "layouts/standalone_docs/U_Impressao_Guia_Transito_Avulso_Quebral.h"
#include "platform/print/Document.h"

namespace certificadoavulso {
namespace {

using Layout = void (*)(U_Rel_Nota_Avulsa_Certificado_Inspecao::Tela&);
// One signature for the certificates and the guides, a function taking the screen, lets the tables
// below pair a layout with its expected positions and pass it to Imprime.
const Layout kCumbrel = U_Impressao_Certificado_Avulso_Cumbrel::impressao_certificado_sanitario_cumbrel;
const Layout kPerudal = U_Impressao_Certificado_Avulso_Cumbrel_Perudal::impressao_certificado_sanitario_cumbrel_perudal;
const Layout kRosteiro = U_Impressao_Certificado_Avulso_Cumbrel_Rosteiro::impressao_certificado_sanitario_cumbrel_rosteiro;
const Layout kCumbrelQuebral = U_ImpressaoCertificadoAvulsoCumbrelQuebral::ImpressaoCertificadoSanitarioCumbrelQuebral;
const Layout kSorvanha = U_Impressao_Certificado_Avulso_Sorvanha::impressao_certificado_sanitario_sorvanha;
const Layout kGuiaCumbrel = U_Impressao_Guia_Transito_Avulso_Cumbrel::impressao_guia_transito_cumbrel;
const Layout kGuiaPerudal = U_Impressao_Guia_Transito_Avulso_Cumbrel_Perudal::impressao_guia_transito_cumbrel_perudal;
const Layout kFalquim = U_Impressao_Guia_Transito_Avulso_Falquim::impressao_guia_transito_falquim;
const Layout kGuiaCumbrelQuebral = U_ImpressaoGuiaTransitoAvulsoCumbrelQuebral::ImpressaoGuiaTransitoCumbrelQuebral;
const Layout kQuebral = U_Impressao_Guia_Transito_Avulso_Quebral::impressao_guia_transito_quebral;

using U_CertificadoConvencoes::Peso;
using U_CertificadoConvencoes::Quantidade;

// The observation's slices of `largura`, each of its own letter, so a slice shows which it is.
QString Observacao(int tamanho, int largura = 120) {
    // Character i takes letter i / largura, so 200 characters at 120 give 120 A's and 80 B's. The
    // width has to be the layout's own (131 for Falquim), or the letter changes would not fall on
    // the slice borders. After 26 slices the letters start again at A.
    QString texto;
    for (int i = 0; i < tamanho; ++i) texto += QChar(u'A' + (i / largura) % 26);
    return texto;
}

// The expected counterpart of Observacao: indice counts slices from 0, and tamanho is what that
// slice really holds, so a short last slice needs its own length. Fatia(1, 80) is the second slice
// of Observacao(200).
QString Fatia(int indice, int tamanho) { return QString(tamanho, QChar(u'A' + indice % 26)); }

// Puts two of the screen's inputs behind plain fields, read anew at each call, so a test can
// change them between two runs on the same screen.
class TelaCheia : public TelaAvulsaFalsa {
public:
    using TelaAvulsaFalsa::TelaAvulsaFalsa;
    QString edGrau1() const override { return grau1; }
    QString EdtSif() const override { return sif; }
    // With these defaults the Cumbrel footer leaves its degrees place empty and prints "SIF - 99".
    QString grau1 = QStringLiteral("0"), sif = QStringLiteral("99");
};

// Replaces the fixture's screen by a TelaCheia on a page wide enough for the full-page forms;
// rows, observation and product are left to each test.
class PaginaCheiaAvulsaTest : public CertificadoAvulsoFixture {
protected:
    PaginaCheiaAvulsaTest() {
        // The default puts the code into the rows that Linha and Linhas insert without their
        // having to name the column; the Quebral guide prints it at column 7.
        db.Exec(QStringLiteral("ALTER TABLE RELATORIO_TESTE ADD COLUMN CODIGO_PRODUTO_SIF VARCHAR2(20) DEFAULT '70/1234'"));
        auto cheia = std::make_unique<TelaCheia>(db.Connection());
        // Taken before the move, which leaves cheia empty. From then on tela owns the screen, and
        // telaCheia is a plain view of it that holds only as long as tela is not given another
        // one.
        telaCheia = cheia.get();
        tela = std::move(cheia);
        // variavel has to follow the exchange, or it would not refer to the screen that tela now
        // holds.
        variavel = tela.get();
        // The new screen brings its own rd1, so the capture the tests read and the page size must
        // be set on it again. 153 columns are just enough for a four-digit year at column 150.
        tela->rd1.SetSaida(saida);
        tela->rd1.TamanhoQteLinhas = 53;
        tela->rd1.TamanhoQteColunas = 153;
    }

    // Starts a case afresh: the old rows go first, so row n is again PRODUTO n, and the memo is
    // overwritten even when no observation is given, so none is left from the case before. Product
    // and invoice stay as they are. Each row adds weight 10 and quantity 2 to the expected totals.
    void Novo(int linhas, const QString& observacao = QString()) {
        db.Exec(QStringLiteral("DELETE FROM RELATORIO_TESTE"));
        Linhas(linhas);
        tela->memo1.texto = observacao;
    }

    // Both ends are included, and a range with ate below de checks nothing; the tests use this
    // where no filler line is left, as in ConfereFaixa(28, 27, ...).
    void ConfereFaixa(int de, int ate, int coluna, const QString& texto, int pagina = 1) {
        for (int l = de; l <= ate; ++l) EXPECT_EQ(At(l, coluna, pagina), texto) << "page " << pagina << " line " << l;
    }

    TelaCheia* telaCheia = nullptr;
};

// One row and an observation of L characters: the filler runs from the line
// after the row to the line above the reserve, the slices fill the last k lines.
TEST_F(PaginaCheiaAvulsaTest, TheObservationReservesTheLastLinesOfTheItemArea) {
    Produto(1);
    // The lengths stand on both sides of a slice border: 120 characters need one line and 121 need
    // two, as 131 and 132 do for Falquim. 960 and 1048 are eight full slices, the longest
    // observation that still gets a reserve.
    const struct {
        Layout layout;
        int inicio, linhas, coluna, largura;
        int tamanho, reservadas;
    } casos[] = {
        {kCumbrel, 16, 18, 8, 120, 0, 0},   {kCumbrel, 16, 18, 8, 120, 1, 1},   {kCumbrel, 16, 18, 8, 120, 120, 1},
        {kCumbrel, 16, 18, 8, 120, 121, 2}, {kCumbrel, 16, 18, 8, 120, 960, 8}, {kFalquim, 17, 14, 1, 131, 131, 1},
        {kFalquim, 17, 14, 1, 131, 132, 2}, {kFalquim, 17, 14, 1, 131, 1048, 8},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << "S " << c.inicio << " L " << c.tamanho);
        Novo(1, Observacao(c.tamanho, c.largura));
        // Imprime's result tests false when the layout runs to its end, and carries a name such as
        // "Abort" when it is cut short. The positions mean nothing after a cut, hence ASSERT.
        ASSERT_FALSE(Imprime(c.layout));
        ASSERT_EQ(Paginas(), 1);
        const int fim = c.inicio + c.linhas - 1, limite = fim - c.reservadas;
        EXPECT_EQ(At(c.inicio, c.coluna), u"PRODUTO 1");
        ConfereFaixa(c.inicio + 1, limite, c.coluna, QString(c.largura, u'x'));
        // The minimum gives the last slice its remainder: with 121 characters the slices hold 120
        // and 121 - 120 = 1.
        for (int s = 0; s < c.reservadas; ++s)
            EXPECT_EQ(At(limite + 1 + s, c.coluna), Fatia(s, std::min(c.largura, c.tamanho - c.largura * s))) << s;
        // Catches a filler line or a slice too many, which would land just below the item area.
        EXPECT_EQ(At(fim + 1, c.coluna), QString());
    }
}

TEST_F(PaginaCheiaAvulsaTest, LineBreaksInTheMemoCountAndPrintAsBlanks) {
    Produto(1);
    Novo(1, QString(60, u'A') + QStringLiteral("\r\n") + QString(60, u'C'));
    ASSERT_FALSE(Imprime(kCumbrel));
    EXPECT_EQ(At(32, 8), QString(60, u'A') + QStringLiteral("  ") + QString(58, u'C'));
    EXPECT_EQ(At(33, 8), QStringLiteral("CC"));
}

// Cumbrel_Perudal, 12 lines from 17, a one-line observation (N - k = 11).
TEST_F(PaginaCheiaAvulsaTest, TheRowsAroundTheReserveOfTheFirstPage) {
    Produto(1);
    const struct {
        int linhas, paginas;
        int ultimaLinhaPagina1;  // of the rows
        bool fatiaPagina2;
    } casos[] = {{10, 1, 26, false}, {11, 1, 27, false}, {12, 2, 27, true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.linhas);
        Novo(c.linhas, QStringLiteral("OBS"));
        ASSERT_FALSE(Imprime(kPerudal));
        ASSERT_EQ(Paginas(), c.paginas);
        EXPECT_EQ(At(c.ultimaLinhaPagina1, 8), QStringLiteral("PRODUTO %1").arg(c.ultimaLinhaPagina1 - 16));
        ConfereFaixa(c.ultimaLinhaPagina1 + 1, 27, 8, QString(120, u'x'));
        EXPECT_EQ(At(28, 8), u"OBS");
        // Totals belong to the page. With twelve rows the first page shows 110 and the second only
        // its own 10.
        EXPECT_EQ(At(29, 85), Peso(10.0 * (c.ultimaLinhaPagina1 - 16)));
        if (c.fatiaPagina2) {
            EXPECT_EQ(At(17, 8, 2), u"PRODUTO 12");
            ConfereFaixa(18, 27, 8, QString(120, u'x'), 2);
            EXPECT_EQ(At(28, 8, 2), u"OBS");
            EXPECT_EQ(At(29, 85, 2), Peso(10));
            EXPECT_EQ(At(29, 106, 2), Quantidade(2, 10));
        }
    }
}

// Cumbrel edible, a two-line observation (N - k = 16) and 33 rows: the second
// page's 17 rows reach into the reserve, the first slice follows them and the
// second goes to a third page of filler lines with zero totals.
TEST_F(PaginaCheiaAvulsaTest, ALastPageFullOfRowsSendsTheObservationToAPageOfItsOwn) {
    Produto(1);
    Novo(33, Observacao(200));
    ASSERT_FALSE(Imprime(kCumbrel));
    ASSERT_EQ(Paginas(), 3);
    EXPECT_EQ(At(31, 8, 1), u"PRODUTO 16");
    // A page that is not the last still carries the whole observation in its reserve.
    EXPECT_EQ(At(32, 8, 1), Fatia(0, 120));
    EXPECT_EQ(At(33, 8, 1), Fatia(1, 80));
    EXPECT_EQ(At(35, 80, 1), Peso(160));
    EXPECT_EQ(At(32, 8, 2), u"PRODUTO 33");
    EXPECT_EQ(At(33, 8, 2), Fatia(0, 120));
    EXPECT_EQ(At(35, 80, 2), Peso(170));
    ConfereFaixa(16, 31, 8, QString(120, u'x'), 3);
    EXPECT_EQ(At(32, 8, 3), Fatia(1, 80));
    EXPECT_EQ(At(33, 8, 3), QString());
    // The totals start again with each page, so a page without rows prints zeros, not the sum of
    // the pages before it.
    EXPECT_EQ(At(35, 80, 3), Peso(0));
    EXPECT_EQ(At(35, 103, 3), Quantidade(0, 10));
}

// Beyond eight slices nothing is reserved: the text runs on from the line after
// the last row, and a further page starts with one filler line.
TEST_F(PaginaCheiaAvulsaTest, AnObservationBeyondEightLinesRunsOnAfterTheLastRow) {
    Produto(1);
    // 2500 characters make 21 slices: twenty of 120, numbered 0 to 19, and the last, number 20, of
    // 100.
    Novo(1, Observacao(2500));
    ASSERT_FALSE(Imprime(kCumbrel));
    ASSERT_EQ(Paginas(), 2);
    for (int s = 0; s < 17; ++s) EXPECT_EQ(At(17 + s, 8), Fatia(s, 120)) << s;
    EXPECT_EQ(At(16, 8, 2), QString(120, u'x'));
    for (int s = 17; s < 21; ++s) EXPECT_EQ(At(s, 8, 2), Fatia(s, s == 20 ? 100 : 120)) << s;
    EXPECT_EQ(At(21, 8, 2), QString());
    EXPECT_EQ(At(35, 80, 2), Peso(0));

    // Exactly the rows of the first page: the text starts on the next page.
    Novo(18, Observacao(1000));
    ASSERT_FALSE(Imprime(kGuiaCumbrelQuebral));
    ASSERT_EQ(Paginas(), 2);
    EXPECT_EQ(At(16, 8, 2), QString(120, u'x'));
    EXPECT_EQ(At(17, 8, 2), Fatia(0, 120));
    EXPECT_EQ(At(25, 8, 2), Fatia(8, 40));
}

// Each member's page structure by product class: rows from S, N to a page, the
// (N + 1)-th on a new page, the footer's invoices line and each page's totals.
TEST_F(PaginaCheiaAvulsaTest, PageStructuresByProductClass) {
    // Layouts whose structure depends on the product stand here once per class: Sorvanha has 16
    // item lines from 18 for an edible product but 14 for one that is not. The Quebral guide is
    // listed twice to show that its lines are the same for both.
    const struct {
        const char* nome;
        Layout layout;
        int comestivel;
        int inicio, linhas, coluna;
        int linhaRodape, colunaNotas, colunaPeso;
    } casos[] = {
        {"Cumbrel", kCumbrel, 1, 16, 18, 8, 35, 30, 80},
        {"Cumbrel", kCumbrel, 0, 19, 14, 8, 34, 30, 78},
        {"Perudal", kPerudal, 0, 17, 12, 8, 29, 30, 85},
        {"Rosteiro", kRosteiro, 0, 20, 16, 8, 38, 30, 77},
        {"CumbrelQuebral", kCumbrelQuebral, 0, 16, 18, 8, 35, 30, 80},
        {"Sorvanha", kSorvanha, 1, 18, 16, 12, 35, 34, 84},
        {"Sorvanha", kSorvanha, 0, 18, 14, 8, 34, 30, 78},
        {"guia Cumbrel", kGuiaCumbrel, 1, 17, 18, 8, 36, 30, 80},
        {"guia Cumbrel", kGuiaCumbrel, 0, 17, 17, 8, 35, 30, 80},
        {"guia Perudal", kGuiaPerudal, 1, 17, 12, 8, 29, 30, 85},
        {"Falquim", kFalquim, 0, 17, 14, 1, 33, 18, 68},
        {"guia CumbrelQuebral", kGuiaCumbrelQuebral, 0, 16, 18, 8, 35, 30, 80},
        {"Quebral", kQuebral, 1, 15, 12, 20, 27, 26, 80},
        {"Quebral", kQuebral, 0, 15, 12, 20, 27, 26, 80},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.nome << " COMESTIVEL " << c.comestivel);
        // The old product must go before the next one is entered, or the class of the case before
        // could still decide the structure. The quotes make each dotted name a single table name.
        db.Exec(QStringLiteral("DELETE FROM \"TARVO_MAT.NOTA_SAIDA\"; DELETE FROM \"TARVO_VEN.PRODUTO\";"
                               "DELETE FROM \"TARVO_MAT.ITEM_NOTA_SERVICO\";"));
        Produto(c.comestivel);
        Novo(c.linhas + 1);
        ASSERT_FALSE(Imprime(c.layout));
        ASSERT_EQ(Paginas(), 2);
        EXPECT_EQ(At(c.inicio, c.coluna), u"PRODUTO 1");
        EXPECT_EQ(At(c.inicio + c.linhas - 1, c.coluna), QStringLiteral("PRODUTO %1").arg(c.linhas));
        EXPECT_EQ(At(c.inicio, c.coluna, 2), QStringLiteral("PRODUTO %1").arg(c.linhas + 1));
        EXPECT_EQ(At(c.linhaRodape, c.colunaNotas), u"501");
        EXPECT_EQ(At(c.linhaRodape, c.colunaPeso, 1), Peso(10.0 * c.linhas));
        EXPECT_EQ(At(c.linhaRodape, c.colunaPeso, 2), Peso(10));
    }
}

TEST_F(PaginaCheiaAvulsaTest, FooterTextsOfTheCumbrelCertificate) {
    Produto(1);
    // The two rows differ in each text the footer takes from the report, which shows the row it
    // comes from: consignee and shipper from the first, destination and invoices from the last.
    Linha(1, {{"CONSIGNATARIO", u"MERCADO PRIMEIRO"}, {"EMBARCADOR", u"EMBARQUE PRIMEIRO"}});
    Linha(2, {{"CONSIGNATARIO", u"MERCADO SEGUNDO"}, {"EMBARCADOR", u"EMBARQUE SEGUNDO"},
              {"DESTINO", u"SORRISO - MT"}, {"NOTAS", u"501 a 502"}});
    tela->placa = QStringLiteral("ABC1D23");
    tela->lacre = QStringLiteral("L-9");
    // A SIF of blanks counts as not filled in, and the footer prints 1234 instead of the screen's
    // value.
    telaCheia->sif = QStringLiteral("  ");
    ASSERT_FALSE(Imprime(kCumbrel));
    EXPECT_EQ(At(35, 30), u"501 a 502");  // the last row's
    EXPECT_EQ(At(35, 60), u"1");
    EXPECT_EQ(At(35, 122), QString());    // "0" degrees
    EXPECT_EQ(At(37, 37), u"SINOP - MT");
    EXPECT_EQ(At(37, 106), u"QUELVAR ALIMENTOS");
    EXPECT_EQ(At(39, 37), u"CUMBREL");
    EXPECT_EQ(At(39, 106), u"MERCADO PRIMEIRO");
    EXPECT_EQ(At(41, 49), u"SIF - 1234");  // a blank EdtSif
    EXPECT_EQ(At(41, 106), u"EMBARQUE PRIMEIRO");
    EXPECT_EQ(At(43, 36), u"ROD: ABC1D23");
    EXPECT_EQ(At(43, 106), u"SORRISO - MT");
    EXPECT_EQ(At(45, 49), QString());  // 00:00
    EXPECT_EQ(At(45, 106), u"L-9");
    EXPECT_EQ(At(47, 99), u"03");
    // The city is set to the right in a field of 30 characters; "SINOP - MT" has ten, hence the 20
    // leading blanks.
    EXPECT_EQ(At(50, 64), QString(20, u' ') + QStringLiteral("SINOP - MT"));
    EXPECT_EQ(At(50, 101), u"05");
    EXPECT_EQ(At(50, 115), u"Março");
    EXPECT_EQ(At(50, 150), u"2024");

    // "00" is printed although "0" is not, so the degrees are compared as text and not as a
    // number.
    telaCheia->grau1 = QStringLiteral("00");
    // The value is printed untrimmed, which gives two blanks after the dash; blanks matter only
    // when there is nothing else in the field.
    telaCheia->sif = QStringLiteral(" 7");
    // A meio of blanks still counts as given: it is printed as it stands, and the "ROD:" text with
    // the plate does not take its place.
    tela->meio = QStringLiteral("  ");
    // The time is a fraction of a day, so 0.5 is noon.
    tela->hora = 0.5;
    ASSERT_FALSE(Imprime(kCumbrel));
    EXPECT_EQ(At(35, 122), u"00 GRAUS");
    EXPECT_EQ(At(41, 49), u"SIF -  7");
    EXPECT_EQ(At(43, 36), u"  ");
    EXPECT_TRUE(At(45, 49).startsWith(u"12:00")) << At(45, 49).toStdString();
}

TEST_F(PaginaCheiaAvulsaTest, RosteiroMarksAZeroSealTimeAndPrintsATwoDigitYear) {
    Produto(1);
    // The seal time is left at its zero start value, for which the Cumbrel certificate prints
    // nothing.
    Linha(1);
    ASSERT_FALSE(Imprime(kRosteiro));
    EXPECT_EQ(At(48, 49), u"XXXXXX");
    EXPECT_EQ(At(53, 150), u"24");
    EXPECT_EQ(At(42, 115), u"MERCADO A");
}

TEST_F(PaginaCheiaAvulsaTest, TheGuidesSeriesRule) {
    Produto(1);
    Linha(1);
    // Series "1" turns into "3" on the Cumbrel, Perudal and Quebral guides, while "01" and "2"
    // pass unchanged, so the rule looks for exactly "1". The Falquim and CumbrelQuebral guides and
    // the Cumbrel certificate print "1" as it is.
    const struct {
        Layout layout;
        const char* serie;
        int linha, coluna;
        const char* impressa;
    } casos[] = {
        {kGuiaCumbrel, "1", 36, 60, "3"},  {kGuiaCumbrel, "01", 36, 60, "01"}, {kGuiaPerudal, "1", 29, 60, "3"},
        {kFalquim, "1", 33, 41, "1"},      {kCumbrel, "1", 35, 60, "1"},       {kQuebral, "1", 27, 53, "3"},
        {kQuebral, "2", 27, 53, "2"},      {kGuiaCumbrelQuebral, "1", 35, 60, "1"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.serie);
        tela->serie = QString::fromLatin1(c.serie);
        ASSERT_FALSE(Imprime(c.layout));
        EXPECT_EQ(At(c.linha, c.coluna), QString::fromLatin1(c.impressa));
    }
}

// 12 item lines for both classes; whatever the rows and the observation, only
// the data block prints at or below line 27.
TEST_F(PaginaCheiaAvulsaTest, TheQuebralGuideKeepsItsItemsAboveTheDataBlock) {
    for (const int comestivel : {1, 0}) {
        SCOPED_TRACE(comestivel);
        db.Exec(QStringLiteral("DELETE FROM \"TARVO_MAT.NOTA_SAIDA\"; DELETE FROM \"TARVO_VEN.PRODUTO\";"
                               "DELETE FROM \"TARVO_MAT.ITEM_NOTA_SERVICO\";"));
        Produto(comestivel);
        // No observation, one of three slices with a reserve, and one of ten slices, which is past
        // the limit of eight and runs on after the rows. With 25 rows the items also break across
        // pages of 12 lines.
        for (const int tamanho : {0, 300, 1200}) {
            Novo(25, Observacao(tamanho));
            ASSERT_FALSE(Imprime(kQuebral));
            // The capture keeps the documents of earlier runs, so the loop must look at the last
            // one alone; otherwise a failure would be reported again for each later case.
            const int documento = saida->Count() - 1;
            for (const print::CapturedText& t : saida->Texts()) {
                if (t.document != documento) continue;
                EXPECT_TRUE((t.line >= 15 && t.line <= 34) || t.line == 40) << t.line;
                if (t.line >= 27) {
                    EXPECT_TRUE(t.column != 7 && t.column != 8 && t.column != 20)
                        << t.page << ' ' << t.line << ' ' << t.text.toStdString();
                }
            }
        }
        EXPECT_EQ(At(15, 7), u"70/1234");
        EXPECT_EQ(At(30, 40), u"QUELVAR");
        EXPECT_EQ(At(31, 40), u"SIF - 1234");
    }
}

// The few places where the blocks of a Quebral guide differ by class and by the
// page end they close.
TEST_F(PaginaCheiaAvulsaTest, TheQuebralBlocksByClassAndPageEnd) {
    Produto(1);
    Novo(13, QStringLiteral("OBS"));
    ASSERT_FALSE(Imprime(kQuebral));
    ASSERT_EQ(Paginas(), 2);
    EXPECT_EQ(At(27, 60, 1), u"3");  // the page the items filled
    // The capture's own At takes page, line, column, while the fixture's At takes line, column,
    // page.
    EXPECT_EQ(saida->At(1, 40, 99)->fontSet, 64);
    EXPECT_EQ(At(27, 53, 2), u"3");
    EXPECT_EQ(saida->At(2, 40, 99)->fontSet, 16);
    EXPECT_EQ(At(34, 89, 2), u"03");
    EXPECT_EQ(At(40, 143, 2), u"24");
    EXPECT_EQ(At(17, 7, 2), QString(120, u'x'));  // filler of an edible invoice

    // Only the class changes; rows and observation stay, so a difference from the first run comes
    // from the class. The two font sets change places: 64 closes the filled page of an edible
    // invoice, but the last page of the other kind.
    db.Exec(QStringLiteral("UPDATE \"TARVO_VEN.PRODUTO\" SET COMESTIVEL = 0"));
    ASSERT_FALSE(Imprime(kQuebral));
    EXPECT_EQ(At(27, 53, 1), u"3");
    EXPECT_EQ(saida->At(1, 40, 99)->fontSet, 16);
    EXPECT_EQ(At(34, 89, 1), u"03");
    EXPECT_EQ(At(34, 104, 2), u"03");
    EXPECT_EQ(saida->At(2, 40, 99)->fontSet, 64);
    EXPECT_EQ(At(17, 8, 2), QString(120, u'x'));
}

// The CumbrelQuebral guide's footer of a page its items filled: the consignee
// one column right, and for products that are not edible the sender too.
TEST_F(PaginaCheiaAvulsaTest, TheCumbrelQuebralGuidesFooterOfAFullPage) {
    for (const int comestivel : {1, 0}) {
        SCOPED_TRACE(comestivel);
        db.Exec(QStringLiteral("DELETE FROM \"TARVO_MAT.NOTA_SAIDA\"; DELETE FROM \"TARVO_VEN.PRODUTO\";"
                               "DELETE FROM \"TARVO_MAT.ITEM_NOTA_SERVICO\";"));
        Produto(comestivel);
        // Eighteen rows fill the first page and the nineteenth opens the second, so a single run
        // gives both footers: the shifted one of a filled page and the usual one of the last page.
        Novo(19);
        ASSERT_FALSE(Imprime(kGuiaCumbrelQuebral));
        EXPECT_EQ(At(39, 107, 1), u"MERCADO A");
        // The sender moves to column 107 for products that are not edible and stays at 106 for
        // edible ones; the consignee above moves for both.
        EXPECT_EQ(At(37, comestivel ? 106 : 107, 1), u"QUELVAR ALIMENTOS");
        EXPECT_EQ(At(39, 106, 2), u"MERCADO A");
        EXPECT_EQ(At(37, 106, 2), u"QUELVAR ALIMENTOS");
    }
}

// The guide checks the host's invoice, so an empty report of an invoice with
// products prints one page of filler lines and the block, its report texts empty.
TEST_F(PaginaCheiaAvulsaTest, AnEmptyReportOfAnInvoiceWithProducts) {
    // Only the product is entered and no report row, so the first check, on the invoice, passes
    // and the item loop has nothing to print.
    Produto(1);
    ASSERT_FALSE(Imprime(kGuiaCumbrelQuebral));
    ASSERT_EQ(Paginas(), 1);
    ConfereFaixa(16, 33, 8, QString(120, u'x'));
    EXPECT_EQ(At(35, 30), QString());
    EXPECT_EQ(At(35, 80), Peso(0));
    // The SIF comes from the screen and not from the report, so it is printed even here.
    EXPECT_EQ(At(41, 49), u"SIF - 99");
}

TEST_F(PaginaCheiaAvulsaTest, AnInvoiceWithoutProductsEndsSilentlyBeforePrinting) {
    // The reverse of the empty report: a report row exists, but the invoice has no product, and
    // that alone ends the layout.
    Linha(1);
    for (const Layout layout : {kCumbrel, kSorvanha, kFalquim, kGuiaCumbrelQuebral, kQuebral}) {
        // Announced anew before each run, since each layout shows the message once while it is
        // running.
        dialogs.ExpectMessage(U_CertificadoBanco::kSemProdutos);
        EXPECT_EQ(Imprime(layout), u"Abort");
        EXPECT_EQ(At(16, 8), QString());
    }
}

// Falquim sets its page after the host opened the document; the document is
// delivered on that page, and texts are placed against the columns of the moment.
TEST_F(PaginaCheiaAvulsaTest, TheFalquimPageGovernsTheDocumentTheHostOpened) {
    Produto(1);
    Linha(1);
    // 122 columns leave out exactly the year, which starts at column 123. On the 153 columns of
    // the next test the same layout does print it there.
    tela->rd1.TamanhoQteLinhas = 44;
    tela->rd1.TamanhoQteColunas = 122;
    ASSERT_FALSE(Imprime(kFalquim));
    // Documents are counted from 0, so Count() - 1 is the run just made. Its 48 lines replace the
    // 44 set above.
    const print::PageSetup& pagina = saida->SetupAt(saida->Count() - 1);
    EXPECT_EQ(pagina.lines, 48);
    EXPECT_EQ(pagina.spacing, print::TamanhoLPP::Oito);
    EXPECT_EQ(At(49, 83), u"Março");
    EXPECT_EQ(At(49, 123), QString());  // the year starts beyond the 122 columns
}

// Each Cumbrel-family certificate and guide, every structure, whole on one page:
// two rows, the fill lines, the one-line observation and the footer block.
struct Forma {
    const char* nome;
    Layout layout;
    // primeira is the first item line and linhas their number, so the area ends on primeira +
    // linhas - 1; largura is the width of a filler line.
    int comestivel, primeira, linhas, largura;
    int colunas[4];          // description (also fill and observation), weight, quantity, package
    // Pairs of line and column. Entry i belongs to textos[i] in the test, so both lists must keep
    // the same order and length.
    int rodape[20][2];       // the footer's elements in their table's order
    // The footer texts that vary by form: a guide may print series 3, Falquim has another name in
    // the marca place, and Rosteiro shortens the year.
    const char* serie;
    const char* marca;
    const char* ano;
};

TEST_F(PaginaCheiaAvulsaTest, EveryTextOfEachFormStandsAtItsPlace) {
    const Forma formas[] = {
        {"Cumbrel edible", kCumbrel, 1, 16, 18, 120, {8, 80, 103, 122},
         {{35, 30}, {35, 60}, {35, 80}, {35, 103}, {35, 122}, {37, 37}, {37, 106}, {39, 37}, {39, 106}, {41, 49},
          {41, 106}, {43, 36}, {43, 106}, {45, 49}, {45, 106}, {47, 99}, {50, 64}, {50, 101}, {50, 115}, {50, 150}},
         "1", "CUMBREL", "2024"},
        {"Cumbrel not edible", kCumbrel, 0, 19, 14, 120, {8, 78, 100, 119},
         {{34, 30}, {34, 60}, {34, 78}, {34, 100}, {34, 120}, {36, 37}, {36, 106}, {38, 37}, {38, 106}, {40, 49},
          {40, 106}, {42, 36}, {42, 106}, {45, 49}, {45, 106}, {47, 95}, {49, 62}, {49, 101}, {49, 115}, {49, 150}},
         "1", "CUMBREL", "2024"},
        {"Cumbrel_Perudal", kPerudal, 1, 17, 12, 120, {8, 85, 106, 130},
         {{29, 30}, {29, 60}, {29, 85}, {29, 106}, {29, 132}, {33, 37}, {33, 106}, {35, 37}, {35, 106}, {37, 40},
          {37, 106}, {39, 34}, {39, 106}, {41, 49}, {41, 106}, {43, 85}, {47, 62}, {47, 101}, {47, 117}, {47, 150}},
         "1", "CUMBREL", "2024"},
        {"Cumbrel_Rosteiro", kRosteiro, 0, 20, 16, 120, {8, 77, 100, 130},
         {{38, 30}, {38, 60}, {38, 77}, {38, 100}, {38, 130}, {40, 37}, {40, 115}, {42, 37}, {42, 115}, {44, 40},
          {44, 115}, {46, 34}, {46, 115}, {48, 49}, {48, 115}, {50, 90}, {53, 62}, {53, 101}, {53, 117}, {53, 150}},
         "1", "CUMBREL", "24"},
        {"CumbrelQuebral not edible", kCumbrelQuebral, 0, 16, 18, 120, {8, 80, 103, 122},
         {{35, 30}, {35, 60}, {35, 80}, {35, 103}, {35, 122}, {37, 37}, {37, 106}, {39, 37}, {39, 106}, {41, 49},
          {41, 106}, {43, 36}, {43, 106}, {45, 49}, {45, 106}, {47, 99}, {50, 64}, {50, 101}, {50, 115}, {50, 150}},
         "1", "CUMBREL", "2024"},
        {"Sorvanha edible", kSorvanha, 1, 18, 16, 120, {12, 84, 107, 126},
         {{35, 34}, {35, 64}, {35, 84}, {35, 107}, {35, 126}, {37, 41}, {37, 110}, {39, 41}, {39, 110}, {41, 53},
          {41, 110}, {43, 40}, {43, 110}, {45, 53}, {45, 110}, {47, 103}, {49, 57}, {49, 96}, {49, 112}, {49, 146}},
         "1", "CUMBREL", "2024"},
        {"Sorvanha not edible", kSorvanha, 0, 18, 14, 120, {8, 78, 100, 119},
         {{34, 30}, {34, 60}, {34, 78}, {34, 100}, {34, 120}, {36, 37}, {36, 106}, {38, 37}, {38, 106}, {40, 49},
          {40, 106}, {42, 36}, {42, 106}, {45, 49}, {45, 106}, {47, 95}, {49, 62}, {49, 101}, {49, 115}, {49, 150}},
         "1", "CUMBREL", "2024"},
        {"guide Cumbrel not edible", kGuiaCumbrel, 0, 17, 17, 120, {8, 80, 103, 122},
         {{35, 30}, {35, 60}, {35, 80}, {35, 103}, {35, 122}, {37, 37}, {37, 107}, {39, 37}, {39, 107}, {42, 49},
          {42, 107}, {44, 36}, {44, 107}, {46, 49}, {46, 107}, {48, 104}, {50, 64}, {50, 101}, {50, 115}, {50, 150}},
         "3", "CUMBREL", "2024"},
        {"guide Cumbrel edible", kGuiaCumbrel, 1, 17, 18, 120, {8, 80, 103, 122},
         {{36, 30}, {36, 60}, {36, 80}, {36, 103}, {36, 122}, {38, 37}, {38, 107}, {40, 37}, {40, 107}, {42, 49},
          {42, 107}, {44, 37}, {44, 107}, {46, 49}, {46, 107}, {49, 104}, {51, 64}, {51, 101}, {51, 115}, {51, 150}},
         "3", "CUMBREL", "2024"},
        {"guide Cumbrel_Perudal", kGuiaPerudal, 1, 17, 12, 120, {8, 85, 106, 130},
         {{29, 30}, {29, 60}, {29, 85}, {29, 106}, {29, 132}, {33, 37}, {33, 107}, {35, 37}, {35, 107}, {37, 40},
          {37, 107}, {39, 34}, {39, 107}, {41, 49}, {41, 107}, {43, 85}, {47, 62}, {47, 101}, {47, 117}, {47, 150}},
         "3", "CUMBREL", "2024"},
        {"guide CumbrelQuebral", kGuiaCumbrelQuebral, 0, 16, 18, 120, {8, 80, 103, 122},
         {{35, 30}, {35, 60}, {35, 80}, {35, 103}, {35, 122}, {37, 37}, {37, 106}, {39, 37}, {39, 106}, {41, 49},
          {41, 106}, {43, 36}, {43, 106}, {45, 49}, {45, 106}, {47, 99}, {50, 64}, {50, 101}, {50, 115}, {50, 150}},
         "1", "CUMBREL", "2024"},
        {"guide Falquim", kFalquim, 1, 17, 14, 131, {1, 68, 86, 108},
         {{33, 18}, {33, 41}, {33, 68}, {33, 86}, {33, 115}, {36, 22}, {36, 83}, {38, 22}, {38, 83}, {40, 32},
          {40, 83}, {42, 25}, {42, 83}, {44, 42}, {44, 83}, {46, 81}, {49, 33}, {49, 73}, {49, 83}, {49, 123}},
         "1", "DORSELHA", "2024"},
    };
    // Inputs that leave no footer place empty: with "0" degrees or a zero time a layout may print
    // nothing there, and its position would go untested.
    telaCheia->grau1 = QStringLiteral("-2");
    tela->placa = QStringLiteral("ABC1D23");
    tela->lacre = QStringLiteral("L-9");
    tela->hora = 0.5;
    for (const Forma& f : formas) {
        db.Exec(QStringLiteral("DELETE FROM \"TARVO_MAT.NOTA_SAIDA\"; DELETE FROM \"TARVO_VEN.PRODUTO\";"
                               "DELETE FROM \"TARVO_MAT.ITEM_NOTA_SERVICO\";"));
        Produto(f.comestivel);
        Novo(2, QStringLiteral("OBS"));
        // Set again for each form, because a layout may change the page on rd1, as Falquim does,
        // and the next one would inherit it.
        tela->rd1.TamanhoQteLinhas = 53;
        tela->rd1.TamanhoQteColunas = 153;
        ASSERT_FALSE(Imprime(f.layout)) << f.nome;
        posicoes::Tabela tabela;
        for (int n = 1; n <= 2; ++n) {
            const int linha = f.primeira + n - 1;
            // Weight and quantity are set to the right in 15 and 10 characters, so their texts
            // start at the same column whatever the number; the leading blanks are part of the
            // expected text.
            posicoes::Junta(tabela, {{1, linha, f.colunas[0], QStringLiteral("PRODUTO %1").arg(n)},
                                     {1, linha, f.colunas[1], posicoes::Direita(QStringLiteral("10,000"), 15)},
                                     {1, linha, f.colunas[2], posicoes::Direita(QStringLiteral("2,00"), 10)},
                                     {1, linha, f.colunas[3], QStringLiteral("CAIXA")}});
        }
        const int ultima = f.primeira + f.linhas - 1;
        // Filler stands between the second row and the last item line, which the one-line
        // observation takes. Cumbrel edible: rows on 16 and 17, filler on 18 to 32, "OBS" on 33.
        for (int linha = f.primeira + 2; linha < ultima; ++linha) tabela.push_back({1, linha, f.colunas[0], QString(f.largura, u'x')});
        tabela.push_back({1, ultima, f.colunas[0], QStringLiteral("OBS")});
        // In the order of Forma::rodape. The totals are those of two rows, 2 * 10 and 2 * 2.
        const QString textos[20] = {
            QStringLiteral("501"), QString::fromLatin1(f.serie), posicoes::Direita(QStringLiteral("20,000"), 15),
            posicoes::Direita(QStringLiteral("4,00"), 10), QStringLiteral("-2 GRAUS"), QStringLiteral("SINOP - MT"),
            QStringLiteral("QUELVAR ALIMENTOS"), QString::fromLatin1(f.marca), QStringLiteral("MERCADO A"), QStringLiteral("SIF - 99"),
            QStringLiteral("QUELVAR EMBARQUE"), QStringLiteral("ROD: ABC1D23"), QStringLiteral("CUIABA - MT"),
            QStringLiteral("12:00:00"), QStringLiteral("L-9"), QStringLiteral("03"), posicoes::Direita(QStringLiteral("SINOP - MT"), 30),
            QStringLiteral("05"), QStringLiteral("Março"), QString::fromLatin1(f.ano)};
        for (int i = 0; i < 20; ++i) tabela.push_back({1, f.rodape[i][0], f.rodape[i][1], textos[i]});
        EXPECT_TRUE(posicoes::NosLugares(*saida, tabela)) << f.nome;
    }
}

}  // namespace
}  // namespace certificadoavulso
