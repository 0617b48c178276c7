// tarvo-host print --lib Ventrel_2 on a fresh demo database: the further
// full-page certificate members print the demo orders to a text grid and a PDF.
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "tests/host/print/DemoDatabaseTest.h"
#include "tests/host/print/HostProcess.h"

namespace {

using hosttest::Outcome;

// A template argument can't be a string literal itself, so the library's name is held in a named
// array.
inline constexpr char kVentrel_2[] = "Ventrel_2";

class CumbrelMembrosHostTest : public hosttest::DemoDatabaseTest<kVentrel_2> {
protected:
    // The certificates are dated on the server's clock.
    CumbrelMembrosHostTest() { agora = QStringLiteral("2026-12-18T10:00:00"); }
    // Hides the base class's Imprime, hence the qualified call inside. Each print writes to the
    // same two file names, so check a run's output before starting the next.
    Outcome Imprime(const char* exportacao, const char* pedido) {
        return DemoDatabaseTest::Imprime(QString::fromLatin1(exportacao),
                                         {QString::fromLatin1(pedido), QStringLiteral("--set"), QStringLiteral("edCertificado=5711"),
                                          QStringLiteral("--text"), Arquivo("certificado.txt"), QStringLiteral("--pdf"),
                                          Arquivo("certificado.pdf")});
    }
    // Page, line and column count from 1, so Em(49, 154, 4) takes characters 153 to 156, counted
    // from 0, of the first page's 49th line. A missing page or line yields an empty string, which
    // fails the comparison instead of crashing. Decoding the UTF-8 first keeps an accented letter
    // to one column.
    QString Em(int linha, int coluna, int tamanho, int pagina = 1) const {
        const QStringList paginas = QString::fromUtf8(hosttest::ReadFile(Arquivo("certificado.txt"))).split(u'\f');
        return paginas.value(pagina - 1).split(u'\n').value(linha - 1).mid(coluna - 1, tamanho);
    }
};

TEST_F(CumbrelMembrosHostTest, TheDemoOrdersPrintWithEachMember) {
    const struct {
        const char* exportacao;
        const char* pedido;
        int linhaItem, colunaItem;
        const char* produto;
        int linhaData, colunaAno;
        const char* ano;
    } casos[] = {
        {"ex_impressao_certificado_sanitario_cumbrel_rosteiro", "5201", 20, 8, "CARNE BOVINA", 53, 150, "26"},
        {"ex_ImpressaoCertificadoSanitarioCumbrelQuebral", "5202", 16, 8, "FARINHA DE C", 50, 150, "2026"},
        {"ex_impressao_certificado_sanitario_sorvanha", "5201", 18, 12, "CARNE BOVINA", 49, 146, "2026"},
        {"ex_impressao_certificado_sanitario_murivel", "5201", 20, 8, "CARNE BOVINA", 53, 150, "2026"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.exportacao);
        const Outcome saida = Imprime(c.exportacao, c.pedido);
        // A failed ASSERT leaves the whole test, so the exports after it in the table are not run.
        ASSERT_EQ(saida.exitCode, 0) << saida.err.toStdString();
        EXPECT_TRUE(hosttest::ReadFile(Arquivo("certificado.pdf")).startsWith("%PDF"));
        // Twelve characters are compared, so a longer product name stands in the table cut to its
        // first twelve.
        EXPECT_EQ(Em(c.linhaItem, c.colunaItem, 12), QString::fromLatin1(c.produto));
        // The expected text sets the width read: two characters for "26", four for "2026".
        EXPECT_EQ(Em(c.linhaData, c.colunaAno, int(qstrlen(c.ano))), QLatin1String(c.ano));
    }
}

// Company 6's inedible load: the fixed shipper, the year out at column 154.
TEST_F(CumbrelMembrosHostTest, SorvanhaPrintsTheFixedShipperOfCompanySix) {
    const Outcome saida = Imprime("ex_impressao_certificado_sanitario_sorvanha", "5701");
    ASSERT_EQ(saida.exitCode, 0) << saida.err.toStdString();
    EXPECT_EQ(Em(18, 12, 17), u"FARINHA DE SANGUE");
    EXPECT_EQ(Em(40, 110, 28), u"IND. COM. ALIM. TORMINA LTDA");
    // Eight columns right of where the table above finds this export's year for order 5201.
    EXPECT_EQ(Em(49, 154, 4), u"2026");
}

// Murivel's own page: 57 lines at 8 lines per inch, 155 columns at 20 per inch.
TEST_F(CumbrelMembrosHostTest, MurivelPrintsOnItsOwnPage) {
    const Outcome saida = Imprime("ex_impressao_certificado_sanitario_murivel", "5202");
    ASSERT_EQ(saida.exitCode, 0) << saida.err.toStdString();
    EXPECT_EQ(Em(24, 8, 12), u"FARINHA DE C");
    EXPECT_EQ(Em(39, 106, 24), u"FRIGORIFICO MURIVEL LTDA");
    // Reading the PDF as Latin-1 maps each byte to one character, so binary content can't upset
    // the search. Group 1 is the width and group 2 the height, in points of 1/72 inch.
    const QRegularExpressionMatch caixa = QRegularExpression(QStringLiteral("/MediaBox \\[0 0 ([0-9.]+) ([0-9.]+)\\]"))
                                              .match(QString::fromLatin1(hosttest::ReadFile(Arquivo("certificado.pdf"))));
    ASSERT_TRUE(caixa.hasMatch());
    // 57/8 + 0.5 = 7.625 in, or 549 points; at 6 lines per inch it would be 720. The decimal in
    // 57.0 prevents integer division.
    EXPECT_NEAR(caixa.captured(2).toDouble(), (57.0 / 8 + 0.5) * 72, 1.0);  // with the quarter-inch margins
    // 155/20 + 0.5 = 8.25 in, or 594 points.
    EXPECT_NEAR(caixa.captured(1).toDouble(), (155.0 / 20 + 0.5) * 72, 1.0);
}

}  // namespace
