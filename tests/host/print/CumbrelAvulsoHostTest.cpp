// tarvo-host print --lib Ventrel_3 on a fresh demo database: the Cumbrel-family
// full-page certificates and guides of the demo invoices to a text grid and a PDF.
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "tests/host/print/DemoDatabaseTest.h"
#include "tests/host/print/HostProcess.h"

namespace {

using hosttest::Outcome;

inline constexpr char kVentrel_3[] = "Ventrel_3";

class CumbrelAvulsoHostTest : public hosttest::DemoDatabaseTest<kVentrel_3> {
protected:
    Outcome Imprime(const char* exportacao, const char* nota, QStringList opcoes = {}) {
        opcoes << QStringLiteral("--set") << QStringLiteral("edNumeroLacre=L-4101") << QStringLiteral("--text")
               << Arquivo("pagina.txt") << QStringLiteral("--pdf") << Arquivo("pagina.pdf");
        return DemoDatabaseTest::Imprime(QString::fromLatin1(exportacao), QStringList{QString::fromLatin1(nota)} + opcoes);
    }
    QStringList Paginas() const { return QString::fromUtf8(hosttest::ReadFile(Arquivo("pagina.txt"))).split(u'\f'); }
    QString Em(int linha, int coluna, int tamanho, int pagina = 1) const {
        return Paginas().value(pagina - 1).split(u'\n').value(linha - 1).mid(coluna - 1, tamanho);
    }
};

TEST_F(CumbrelAvulsoHostTest, TheEdibleDemoInvoicePrintsWithEachExport) {
    const struct {
        const char* exportacao;
        int linhaItem, colunaItem;
        int linhaLacre, colunaLacre;
    } casos[] = {
        {"ex_impressao_certificado_sanitario_cumbrel", 16, 8, 45, 106},
        {"ex_impressao_certificado_sanitario_cumbrel_perudal", 17, 8, 41, 106},
        {"ex_impressao_certificado_sanitario_cumbrel_rosteiro", 20, 8, 48, 115},
        {"ex_ImpressaoCertificadoSanitarioCumbrelQuebral", 16, 8, 45, 106},
        {"ex_impressao_certificado_sanitario_sorvanha", 18, 12, 45, 110},
        {"ex_impressao_guia_transito_cumbrel", 17, 8, 46, 107},
        {"ex_impressao_guia_transito_cumbrel_perudal", 17, 8, 41, 107},
        {"ex_impressao_guia_transito_falquim", 17, 1, 44, 83},
        {"ex_ImpressaoGuiaTransitoCumbrelQuebral", 16, 8, 45, 106},
        {"ex_impressao_guia_transito_quebral", 15, 20, 33, 104},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.exportacao);
        const Outcome saida = Imprime(c.exportacao, "4151");
        ASSERT_EQ(saida.exitCode, 0) << saida.err.toStdString();
        EXPECT_TRUE(hosttest::ReadFile(Arquivo("pagina.pdf")).startsWith("%PDF"));
        EXPECT_EQ(Em(c.linhaItem, c.colunaItem, 17), u"ALCATRA BOV RESFR");
        EXPECT_EQ(Em(c.linhaLacre, c.colunaLacre, 6), u"L-4101");
    }
    EXPECT_EQ(Em(15, 7, 9), u"4151/4120");  // the Quebral guide's product code
}

TEST_F(CumbrelAvulsoHostTest, TheNonEdibleInvoiceTakesTheOtherForm) {
    const Outcome saida = Imprime("ex_impressao_certificado_sanitario_cumbrel", "4152");
    ASSERT_EQ(saida.exitCode, 0) << saida.err.toStdString();
    EXPECT_EQ(Em(19, 8, 24), u"FARINHA DE CARNE E OSSOS");
    EXPECT_EQ(Em(38, 37, 7), u"CUMBREL");
}

// Nineteen lines and an observation of 300 characters on the Falquim guide, whose
// page (48 lines at 8 lines per inch) replaces the one the host opened.
TEST_F(CumbrelAvulsoHostTest, TheFalquimGuideSetsItsOwnPage) {
    const QString observacao = QString(300, u'O');
    const Outcome saida = Imprime("ex_impressao_guia_transito_falquim", "4153",
                                  {QStringLiteral("--set"), QStringLiteral("Memo1=") + observacao});
    ASSERT_EQ(saida.exitCode, 0) << saida.err.toStdString();
    ASSERT_EQ(Paginas().size(), 2);
    EXPECT_EQ(Em(28, 1, 131), QString(131, u'O'));  // the three reserved lines of the first page
    EXPECT_EQ(Em(30, 1, 38), QString(38, u'O'));
    EXPECT_EQ(Em(30, 1, 38, 2), QString(38, u'O'));
    // A page of 48 lines at 8 lines per inch, grown to the footer's line 49: 49/8 in
    // and the quarter-inch margins (44 lines at 6 per inch would take 7 7/12 in).
    const QByteArray pdf = hosttest::ReadFile(Arquivo("pagina.pdf"));
    const QRegularExpressionMatch caixa =
        QRegularExpression(QStringLiteral("/MediaBox \\[0 0 [0-9.]+ ([0-9.]+)\\]")).match(QString::fromLatin1(pdf));
    ASSERT_TRUE(caixa.hasMatch());
    EXPECT_NEAR(caixa.captured(1).toDouble(), (49.0 / 8 + 0.5) * 72, 1.0);
}

}  // namespace
