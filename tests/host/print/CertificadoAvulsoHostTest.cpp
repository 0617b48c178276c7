// tarvo-host print --lib Ventrel_3 on a fresh demo database: the stand-alone
// certificates and guides of the demo invoice to a text grid and a PDF, with the
// values typed on the command line at their places, and the runs that fail.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "tests/host/print/DemoDatabaseTest.h"
#include "tests/host/print/HostProcess.h"

namespace {

using hosttest::Outcome;
using hosttest::Program;

// Prints stand-alone invoices through the host program and looks for typed values at fixed places
// of the text grid. Each run writes its files to the test's folder, and the helper then cuts a
// piece out of the first page by line and column. The array gives the library name an address that
// the fixture template can take as its argument.
inline constexpr char kVentrel_3[] = "Ventrel_3";

class CertificadoAvulsoHostTest : public hosttest::DemoDatabaseTest<kVentrel_3> {
protected:
    // Line and column count from 1, as on the form. A place beyond the text gives a short or empty
    // string, so the comparison fails without a crash.
    QString Em(int linha, int coluna, int tamanho) const {
        const QString pagina = QString::fromUtf8(hosttest::ReadFile(Arquivo("pagina.txt"))).split(u'\f').value(0);
        return pagina.split(u'\n').value(linha - 1).mid(coluna - 1, tamanho);
    }
};

TEST_F(CertificadoAvulsoHostTest, TheDemoInvoicePrintsWithEachExport) {
    const struct {
        const char* exportacao;
        int linhaLacre, colunaLacre;
        int linhaPlaca, colunaPlaca;  // 0: the layout prints no plate
    } casos[] = {
        {"ex_impressao_certificado_sanitario_quelvar", 31, 89, 30, 46},
        {"ex_ImpressaoGuiaTransitoQuelvar", 32, 89, 31, 46},
        {"ex_impressao_certificado_sanitario_pristano", 46, 30, 0, 0},
        {"ex_impressao_certificado_sanitario_selvono", 30, 89, 0, 0},  // the demo bills by METODO_C
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.exportacao);
        // Both values are typed for each export; a layout that prints no plate must still accept
        // it and exit with 0.
        const Outcome saida = Imprime(QString::fromLatin1(c.exportacao),
                                      {QStringLiteral("3461"), QStringLiteral("--set"), QStringLiteral("edNumeroLacre=L-4471"),
                                       QStringLiteral("--set"), QStringLiteral("edPlaca=QRT4B21"), QStringLiteral("--text"),
                                       Arquivo("pagina.txt"), QStringLiteral("--pdf"), Arquivo("pagina.pdf")});
        ASSERT_EQ(saida.exitCode, 0) << saida.err.toStdString();
        EXPECT_TRUE(hosttest::ReadFile(Arquivo("pagina.pdf")).startsWith("%PDF"));
        EXPECT_EQ(Em(c.linhaLacre, c.colunaLacre, 6), u"L-4471");
        // The certificates of Pristano and Selvono have 0 here and skip the plate.
        if (c.linhaPlaca) {
            EXPECT_EQ(Em(c.linhaPlaca, c.colunaPlaca, 7), u"QRT4B21");
        }
    }
}

TEST_F(CertificadoAvulsoHostTest, ARunThatFailsExitsOneAndSaysWhy) {
    // The port lies in a folder that does not exist, so the print cannot be delivered.
    Outcome saida = Imprime(QStringLiteral("ex_impressao_certificado_sanitario_selvono"),
                            {QStringLiteral("3461"), QStringLiteral("--port"), Arquivo("sem-pasta/lpt1")});
    EXPECT_EQ(saida.exitCode, 1);
    EXPECT_TRUE(saida.err.contains(u"not delivered to the printer: ex_impressao_certificado_sanitario_selvono of stand-alone invoice 3461"))
        << saida.err.toStdString();

    saida = Imprime(QStringLiteral("ex_impressao_certificado_sanitario_selvono"), {QStringLiteral("3463")});
    EXPECT_EQ(saida.exitCode, 1);
    EXPECT_TRUE(saida.err.contains(u"3463 is not a printed stand-alone invoice")) << saida.err.toStdString();

    // A setting that is not a number ends with 2, apart from the 1 of a run that fails.
    saida = Imprime(QStringLiteral("ex_impressao_certificado_sanitario_selvono"),
                    {QStringLiteral("3461"), QStringLiteral("--set"), QStringLiteral("DeslocamentoColuna=x")});
    EXPECT_EQ(saida.exitCode, 2);
}

}  // namespace
