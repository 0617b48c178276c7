// tarvo-host print --lib Ventrel_2 on a fresh demo database: the Lorvento and
// LorventoNorte transit guides print the demo load 6301 to a text grid and a PDF.
#include <gtest/gtest.h>

#include "tests/host/print/DemoDatabaseTest.h"
#include "tests/host/print/HostProcess.h"

namespace {

using hosttest::Outcome;

inline constexpr char kVentrel_2[] = "Ventrel_2";

class GuiasLorventoHostTest : public hosttest::DemoDatabaseTest<kVentrel_2> {
protected:
    Outcome Imprime(const char* exportacao) {
        return DemoDatabaseTest::Imprime(QString::fromLatin1(exportacao),
                                         {QStringLiteral("6301"), QStringLiteral("6302"), QStringLiteral("--set"),
                                          QStringLiteral("Memo1=LACRADO"), QStringLiteral("--text"), Arquivo("guia.txt"),
                                          QStringLiteral("--pdf"), Arquivo("guia.pdf")});
    }
    QStringList Paginas() const { return QString::fromUtf8(hosttest::ReadFile(Arquivo("guia.txt"))).split(u'\f'); }
    QString Em(int linha, int coluna, int tamanho, int pagina = 1) const {
        return Paginas().value(pagina - 1).split(u'\n').value(linha - 1).mid(coluna - 1, tamanho);
    }
};

// Fourteen rows of the guide's own statement: thirteen and the two-line memo
// block on page 1, the last row, the block and lines of "X" on page 2; the
// invoice numbers of the whole load and the group's sender.
TEST_F(GuiasLorventoHostTest, LorventoPrintsTheLoadFromItsOwnStatement) {
    const Outcome saida = Imprime("ex_impressao_guia_transito_lorvento");
    ASSERT_EQ(saida.exitCode, 0) << saida.err.toStdString();
    EXPECT_TRUE(hosttest::ReadFile(Arquivo("guia.pdf")).startsWith("%PDF"));
    ASSERT_EQ(Paginas().size(), 2);
    EXPECT_EQ(Em(12, 5, 42), u"CARNE BOVINA DESOSSADA CONGELADA - ALCATRA");
    EXPECT_EQ(Em(25, 5, 126), QString(126, u'*'));
    EXPECT_EQ(Em(26, 5, 11), u"Obs:LACRADO");
    EXPECT_EQ(Em(27, 18, 11), u"6301 a 6304");
    EXPECT_EQ(Em(31, 28, 15), u"CARIMBO OFICIAL");
    EXPECT_EQ(Em(14, 5, 11, 2), u"Obs:LACRADO");
    EXPECT_EQ(Em(26, 5, 126, 2), QString(126, u'X'));
}

// The memo and its " X" filler on the eight observation lines.
TEST_F(GuiasLorventoHostTest, LorventoNortePrintsItsMemoFilled) {
    const Outcome saida = Imprime("ex_impressao_guia_transito_lorventonorte");
    ASSERT_EQ(saida.exitCode, 0) << saida.err.toStdString();
    EXPECT_TRUE(hosttest::ReadFile(Arquivo("guia.pdf")).startsWith("%PDF"));
    const QStringList linhas = Paginas().constLast().split(u'\n');
    qsizetype memo = 0;
    while (memo < linhas.size() && !linhas[memo].contains(u"LACRADO")) ++memo;
    ASSERT_LT(memo + 7, linhas.size());
    for (qsizetype i = 1; i < 8; ++i) EXPECT_TRUE(linhas[memo + i].trimmed().startsWith(u'X')) << linhas[memo + i].toStdString();
    EXPECT_TRUE(linhas[memo + 8].trimmed().isEmpty());
}

}  // namespace
