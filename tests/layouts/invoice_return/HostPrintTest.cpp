// tarvo-host print with the return exports on a fresh demo database: the demo
// returns through LorventoNorte, the rural property chosen on the command line,
// Nevalto printing them again without marking them twice, the Cumbrel and
// Astomar forms, and company 19's demo returns on the Trovesa and Ferlanda forms.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {

// What one finished run of the program leaves behind: its exit code and its two output channels,
// decoded from UTF-8. The tests look at codigo first, because the printed text means little after
// a failed run.
struct Execucao {
    int codigo;
    QString saida, erro;
};

// A test starts the real program with Roda, which has it write its pages to a text file in pasta,
// and then reads pieces of that file back with Em. GoogleTest builds a new fixture object for each
// test, so runs within one test share a database while different tests do not. That sharing lets a
// second Roda print a return the first has already printed.
class HostPrintDevolucao : public ::testing::Test {
protected:
    // Puts "print" in front of the arguments, so callers begin with the name of the export,
    // followed by the return numbers and options. The call blocks until the process ends, and only
    // then collects the exit code and output. TARVO_BINARY_DIR has to expand to a string literal,
    // since it is joined to the rest of the path by literal concatenation.
    Execucao Roda(const QStringList& argumentos) {
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        // The same path goes to later runs of the same test, so they find the marks and numbers
        // that earlier ones stored.
        ambiente.insert(QStringLiteral("TARVO_DATABASE_PATH"), pasta.filePath(QStringLiteral("tarvo.db")));
        // Qt's offscreen platform needs no display, which lets the program run on a machine
        // without a window system.
        ambiente.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        QProcess processo;
        processo.setProcessEnvironment(ambiente);
        processo.start(QStringLiteral(TARVO_BINARY_DIR "/bin/tarvo-host"), QStringList{u"print"_qs} + argumentos);
        // The limit is in milliseconds: 600000 is ten minutes, in place of QProcess's default of
        // thirty seconds.
        processo.waitForFinished(600000);
        return {processo.exitCode(), QString::fromUtf8(processo.readAllStandardOutput()),
                QString::fromUtf8(processo.readAllStandardError())};
    }
    // Used both for the --text argument and for reading back, so the program and the test agree on
    // the full path.
    QString Arquivo(const char* nome) const { return pasta.filePath(QLatin1String(nome)); }
    // The text at a line and column of a page of a text file the run wrote.
    QString Em(const char* nome, int pagina, int linha, int coluna, int tamanho) const {
        QFile f(Arquivo(nome));
        // A file that cannot be opened counts as empty text, so the comparison fails with an empty
        // string instead of stopping the test program.
        const QString texto = f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
        // Form feeds separate the pages, and page, line and column count from 1. Em("dev.txt", 1,
        // 2, 145, 3) takes page index 0, line index 1 and three characters from index 144. Past
        // the last page or line, value() gives an empty string.
        return texto.split(u'\f').value(pagina - 1).split(u'\n').value(linha - 1).mid(coluna - 1, tamanho);
    }

    QTemporaryDir pasta;
};

TEST_F(HostPrintDevolucao, DemoReturnsPrintOnTheLorventoNorteForm) {
    const Execucao e = Roda({u"ex_impressao_nota_devolucao_lorventonorte"_qs, u"1701"_qs, u"1702"_qs, u"--text"_qs,
                             Arquivo("dev.txt")});
    // ASSERT leaves the test here on failure and shows the program's error output; the position
    // checks below would only repeat the failure.
    ASSERT_EQ(e.codigo, 0) << e.erro.toStdString();
    EXPECT_TRUE(e.saida.contains(u"2 page(s)")) << e.saida.toStdString();
    EXPECT_EQ(Em("dev.txt", 1, 2, 145, 3), u"301");
    EXPECT_EQ(Em("dev.txt", 1, 10, 2, 35), u"1701 - Supermercado Serra Azul Ltda");
    EXPECT_EQ(Em("dev.txt", 1, 12, 2, 26), u"Avenida das Palmeiras 1500");
    EXPECT_EQ(Em("dev.txt", 1, 22, 11, 24), u"PICANHA BOVINA RESFRIADA");
    EXPECT_EQ(Em("dev.txt", 1, 53, 13, 12), u"    1.363,69");
    EXPECT_EQ(Em("dev.txt", 2, 10, 110, 14), u"123.456.789-09");
}

// Prints one return twice. With --property the address comes from the rural property, without it
// from the client, while the number stays 000301 in both runs: the reprint takes no new one.
TEST_F(HostPrintDevolucao, RuralPropertyAndAReprintOnTheNevaltoForm) {
    Execucao e = Roda({u"ex_ImpressaoNotaDevolucaoNevalto"_qs, u"1701"_qs, u"--property"_qs, u"1701"_qs, u"--text"_qs,
                       Arquivo("nevalto.txt")});
    ASSERT_EQ(e.codigo, 0) << e.erro.toStdString();
    EXPECT_EQ(Em("nevalto.txt", 1, 4, 128, 6), u"000301");
    EXPECT_EQ(Em("nevalto.txt", 1, 14, 1, 41), u"Fazenda Santa Rita, estrada vicinal km 12");
    EXPECT_EQ(Em("nevalto.txt", 1, 14, 83, 1), u"0");  // the property has no district
    EXPECT_EQ(Em("nevalto.txt", 1, 16, 96, 13), u"PR-13.245.678");
    EXPECT_EQ(Em("nevalto.txt", 1, 24, 11, 33), u"DESCONTO PROMOCIONAL.....:  2.50%");

    e = Roda({u"ex_ImpressaoNotaDevolucaoNevalto"_qs, u"1701"_qs, u"--text"_qs, Arquivo("outra.txt")});
    ASSERT_EQ(e.codigo, 0) << e.erro.toStdString();
    EXPECT_EQ(Em("outra.txt", 1, 4, 128, 6), u"000301");
    EXPECT_EQ(Em("outra.txt", 1, 14, 1, 26), u"Avenida das Palmeiras 1500");
}

TEST_F(HostPrintDevolucao, DemoReturnsOfCompany20OnTheVarniqueAndCaspiroForms) {
    Execucao e = Roda({u"ex_impressao_nota_devolucao_varnique"_qs, u"2001"_qs, u"2002"_qs, u"--text"_qs,
                       Arquivo("varnique.txt")});
    ASSERT_EQ(e.codigo, 0) << e.erro.toStdString();
    EXPECT_TRUE(e.saida.contains(u"2 page(s)")) << e.saida.toStdString();
    EXPECT_EQ(Em("varnique.txt", 1, 3, 130, 4), u"2001");  // drawn from the company's 2000
    EXPECT_EQ(Em("varnique.txt", 1, 13, 24, 39), u"Fazenda Rio Claro, rodovia MT-449 km 20");
    EXPECT_EQ(Em("varnique.txt", 1, 19, 33, 25), u"HERBICIDA GLIFOSATO 480 G");
    // The second return takes the next number of the sequence, 2000 to 2001 to 2002. That these
    // equal the return codes on the command line is a coincidence of the demo data.
    EXPECT_EQ(Em("varnique.txt", 2, 3, 130, 4), u"2002");
    EXPECT_EQ(Em("varnique.txt", 2, 13, 24, 21), u"Rua dos Pioneiros 300");

    e = Roda({u"ex_impressao_nota_devolucao_caspiro"_qs, u"2001"_qs, u"--text"_qs, Arquivo("caspiro.txt")});
    ASSERT_EQ(e.codigo, 0) << e.erro.toStdString();
    EXPECT_EQ(Em("caspiro.txt", 1, 12, 2, 38), u"Fazenda Rio Claro-Rodovia MT-449 km 20");
    // The expected text has 51 characters and 53 are asked for, so the line must also end after
    // the last lot.
    EXPECT_EQ(Em("caspiro.txt", 1, 23, 8, 53), u"Produto classe III.     Lotes: GL2611-04, GL2611-09");
    EXPECT_EQ(Em("caspiro.txt", 1, 26, 2, 32), u"DEVOLUCAO REFERENTE NF(s): 20001");
    EXPECT_EQ(Em("caspiro.txt", 1, 61, 5, 6), u"000501");  // printed before: its entry number
}

// The Cumbrel demo returns on the firm's form and, with the screen on the Monsaro
// plant's return, on the plant's; the Astomar demo return over two pages.
TEST_F(HostPrintDevolucao, DemoReturnsOfTheCumbrelAndAstomarForms) {
    Execucao e = Roda({u"ex_impressao_nota_devolucao_cumbrel"_qs, u"1801"_qs, u"--text"_qs, Arquivo("cumbrel.txt")});
    ASSERT_EQ(e.codigo, 0) << e.erro.toStdString();
    EXPECT_TRUE(e.saida.contains(u"1 page(s)")) << e.saida.toStdString();
    EXPECT_EQ(Em("cumbrel.txt", 1, 4, 117, 6), u"000801");
    EXPECT_EQ(Em("cumbrel.txt", 1, 16, 1, 32), u"1801 - Atacadão Vale do Rio Ltda");
    EXPECT_EQ(Em("cumbrel.txt", 1, 33, 1, 36), u"   1801   LINGUICA TOSCANA CONGELADA");
    EXPECT_EQ(Em("cumbrel.txt", 1, 35, 11, 33), u"DESCONTO PROMOCIONAL.....:  3.00%");
    EXPECT_EQ(Em("cumbrel.txt", 1, 56, 85, 6), u"200,00");  // the ICMS by substitution
    EXPECT_EQ(Em("cumbrel.txt", 1, 73, 2, 45), u"NOTA FISCAL Nro. 18001 EMITIDA EM: 20/11/2026");

    e = Roda({u"ex_impressao_nota_devolucao_cumbrel"_qs, u"1802"_qs, u"--text"_qs, Arquivo("monsaro.txt")});
    ASSERT_EQ(e.codigo, 0) << e.erro.toStdString();
    EXPECT_EQ(Em("monsaro.txt", 1, 3, 120, 6), u"000802");
    EXPECT_EQ(Em("monsaro.txt", 1, 66, 118, 6), u"000802");

    e = Roda({u"ex_impressao_nota_devolucao_astomar"_qs, u"1901"_qs, u"--text"_qs, Arquivo("astomar.txt")});
    ASSERT_EQ(e.codigo, 0) << e.erro.toStdString();
    EXPECT_TRUE(e.saida.contains(u"2 page(s)")) << e.saida.toStdString();
    // The subtotal carried out of page 1 has to come back unchanged at the top of the items on
    // page 2.
    EXPECT_EQ(Em("astomar.txt", 1, 34, 28, 29), u"A TRANSPORTAR....    1.680,00");
    EXPECT_EQ(Em("astomar.txt", 1, 56, 2, 27), u"Folha 01 / 02 - Continua...");
    EXPECT_EQ(Em("astomar.txt", 2, 21, 10, 29), u"DE TRANSPORTE .....  1.680,00");
    EXPECT_EQ(Em("astomar.txt", 2, 56, 2, 13), u"Folha 02 / 02");
    EXPECT_EQ(Em("astomar.txt", 2, 62, 144, 6), u"000901");
}

// An export name the program does not know ends the run with exit code 4 and appears in the error
// output, so a caller can tell which name was wrong.
TEST_F(HostPrintDevolucao, UnknownReturnExportIsNamed) {
    const Execucao e = Roda({u"ex_impressao_nota_devolucao_nenhuma"_qs, u"1701"_qs, u"--text"_qs, Arquivo("x.txt")});
    EXPECT_EQ(e.codigo, 4);
    EXPECT_TRUE(e.erro.contains(u"ex_impressao_nota_devolucao_nenhuma")) << e.erro.toStdString();
}

// Company 19's demo returns: the one without carrier takes two pages on the
// forms that carry the running total over; the Ferlanda form prints the first again.
TEST_F(HostPrintDevolucao, DemoReturnsPrintOnTheTrovesaForm) {
    Execucao e = Roda({u"ex_impressao_nota_devolucao_trovesa"_qs, u"1951"_qs, u"1952"_qs, u"--text"_qs, Arquivo("tr.txt")});
    ASSERT_EQ(e.codigo, 0) << e.erro.toStdString();
    EXPECT_TRUE(e.saida.contains(u"3 page(s)")) << e.saida.toStdString();
    EXPECT_EQ(Em("tr.txt", 1, 4, 155, 6), u"000401");
    EXPECT_EQ(Em("tr.txt", 1, 32, 11, 26), u"LINGUICA TOSCANA RESFRIADA");
    EXPECT_EQ(Em("tr.txt", 1, 67, 135, 18), u"34.567.890/0001-12");
    EXPECT_EQ(Em("tr.txt", 2, 47, 8, 13), u"A TRANSPORTAR");
    // The sheet number counts within one return, not within the run: page 2 of the file is sheet 1
    // of the second return.
    EXPECT_EQ(Em("tr.txt", 2, 89, 153, 7), u"01 / 02");
    EXPECT_EQ(Em("tr.txt", 3, 32, 8, 13), u"DE TRANSPORTE");
    EXPECT_EQ(Em("tr.txt", 3, 67, 2, 9), u"O PROPRIO");
    EXPECT_EQ(Em("tr.txt", 3, 89, 153, 7), u"02 / 02");

    e = Roda({u"ex_impressao_nota_devolucao_ferlanda"_qs, u"1951"_qs, u"--text"_qs, Arquivo("fe.txt")});
    ASSERT_EQ(e.codigo, 0) << e.erro.toStdString();
    EXPECT_EQ(Em("fe.txt", 1, 6, 70, 6), u"000401");
    EXPECT_EQ(Em("fe.txt", 1, 60, 2, 22), u"NOTA FISCAL Nro. 19001");
}

}  // namespace
