// tarvo-host print on a fresh demo database for the numbered single-page forms
// and the continuous forms: the demo invoices print with their numbers and pages.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {

// Runs the real tarvo-host binary as a child process and checks its text output by character
// position. Imprime prints one invoice and returns the pages, from which Em cuts the piece to
// compare. The runs of a test share one tarvo.db in its temporary folder, so numbers recorded by
// one run are there for the next.
class HostPrintFolhas : public ::testing::Test {
protected:
    // Prints one demo invoice to a text file; the file's pages.
    QStringList Imprime(const QString& exportacao, const QString& chave) {
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert(QStringLiteral("TARVO_DATABASE_PATH"), pasta.filePath(QStringLiteral("tarvo.db")));
        ambiente.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        const QString arquivo = pasta.filePath(chave + QStringLiteral(".txt"));
        QProcess processo;
        processo.setProcessEnvironment(ambiente);
        processo.start(QStringLiteral(TARVO_BINARY_DIR "/bin/tarvo-host"),
                       {QStringLiteral("print"), exportacao, chave, QStringLiteral("--text"), arquivo});
        processo.waitForFinished(600000);
        // EXPECT, since gtest's ASSERT macros need a function returning void; the pages are still
        // returned after a failure.
        EXPECT_EQ(processo.exitCode(), 0) << processo.readAllStandardError().toStdString();
        QFile f(arquivo);
        // One form feed gives two pages; an unreadable file gives an empty list, while an empty
        // file would give one empty page.
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()).split(u'\f') : QStringList();
    }
    static QString Em(const QStringList& paginas, int pagina, int linha, int coluna, int tamanho) {
        return paginas.value(pagina - 1).split(u'\n').value(linha - 1).mid(coluna - 1, tamanho);
    }

    QTemporaryDir pasta;
};

TEST_F(HostPrintFolhas, DemoInvoicesPrintThroughTheHost) {
    const QStringList zenquil = Imprime(QStringLiteral("ex_impressao_nota_saida_zenquil"), QStringLiteral("1501"));
    ASSERT_EQ(zenquil.size(), 1);
    EXPECT_EQ(Em(zenquil, 1, 4, 106, 6), u"001001");  // drawn from the number table
    EXPECT_EQ(Em(zenquil, 1, 26, 59, 20).trimmed(), u"1001-1");  // its receivables renumbered

    const QStringList murivel = Imprime(QStringLiteral("ex_impressao_nota_saida_murivel"), QStringLiteral("1503"));
    EXPECT_EQ(Em(murivel, 1, 67, 12, 15), u"MARCOS DA SILVA");
    EXPECT_EQ(Em(murivel, 1, 67, 133, 14), u"987.654.321-00");

    const QStringList trovesa = Imprime(QStringLiteral("ex_impressao_nota_saida_trovesa"), QStringLiteral("1504"));
    ASSERT_EQ(trovesa.size(), 2);
    EXPECT_EQ(Em(trovesa, 1, 4, 155, 6), u"007101");
    EXPECT_EQ(Em(trovesa, 1, 89, 153, 7), u"01 / 02");
    EXPECT_EQ(Em(trovesa, 2, 89, 153, 7), u"02 / 02");

    const QStringList ferlanda = Imprime(QStringLiteral("ex_impressao_nota_saida_ferlanda"), QStringLiteral("1505"));
    ASSERT_EQ(ferlanda.size(), 2);
    // The length must match the expected text: 27 columns take in the continuation note, 13 just
    // the page count.
    EXPECT_EQ(Em(ferlanda, 1, 65, 13, 27), u"Folha 01 / 02 - Continua...");
    EXPECT_EQ(Em(ferlanda, 2, 65, 13, 13), u"Folha 02 / 02");
}

}  // namespace
