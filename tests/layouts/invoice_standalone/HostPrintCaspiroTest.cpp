// tarvo-host print with the Caspiro stand-alone export on its demo invoices of
// companies 1, 3 and 7, to the text grid and a PDF: the plants' forms take their
// companies' runs, the packaging declaration runs down its lines, and the numbers
// printed are the ones stored.
#include <QFile>
#include <QProcess>
#include <QSet>

#include "U_Layouts.h"
#include "platform/db/Connection.h"
#include "platform/db/NativeStatement.h"
#include "tests/support/HostPrintFixture.h"

namespace {

using HostPrintCaspiro = testsupport::HostPrintFixture;

TEST_F(HostPrintCaspiro, TheFormAndItsPlantsPrintTheirDemoInvoices) {
    const QString caspiro = u"ex_impressao_nota_avulsa_caspiro"_qs;
    const struct {
        const char* nome;
        QStringList chaves;
        int paginas;
    } runs[] = {
        {"firma", {u"4901"_qs, u"4902"_qs}, 3},
        {"fendral", {u"4903"_qs}, 1},
        {"agrelta", {u"4904"_qs}, 1},
    };
    for (const auto& run : runs) {
        SCOPED_TRACE(run.nome);
        const QString texto = QString::fromLatin1(run.nome) + u".txt"_qs;
        const QString pdf = QString::fromLatin1(run.nome) + u".pdf"_qs;
        const testsupport::HostRun e =
            Roda(QStringList{caspiro} + run.chaves + QStringList{u"--text"_qs, Arquivo(texto), u"--pdf"_qs, Arquivo(pdf)});
        ASSERT_EQ(e.code, 0) << e.err.toStdString();
        EXPECT_GT(QFile(Arquivo(pdf)).size(), 0);
        EXPECT_EQ(Paginas(texto).size(), run.paginas);
        for (const QString& chave : run.chaves) EXPECT_EQ(Situacao(chave.toDouble()), u"I") << chave.toStdString();
    }
    const QStringList firma = Paginas(u"firma.txt"_qs);
    // The declaration of 4901's batch-validity product, one print call running
    // down from line 54, each further line from column 2.
    const QString declaracao = U_Layouts::DeclaracaoEmbalagem();
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(Em(firma[0], 54 + i, 1, 1), u" ") << i;
        EXPECT_EQ(Em(firma[0], 54 + i, 2, 60).trimmed(), declaracao.mid(i * 60, 60).trimmed()) << i;
    }
    EXPECT_EQ(Em(firma[0], 17, 2, 6), u"4901-1");
    // 4902 keeps its own number (controla_formulario 1) and shows it on its continued form.
    EXPECT_EQ(Em(firma[1], 35, 28, 13), u"A TRANSPORTAR");
    EXPECT_EQ(Em(firma[2], 2, 86, 6), u"004902");
    // The plants number every unprinted invoice; Fendral prints it on no first form,
    // Agrelta nowhere.
    const auto numero = [&](double nota) {
        return Valor(R"(SELECT NOTA_SAIDA FROM "TARVO_MAT.NOTA_SAIDA" WHERE SEQUENCIAL_NOTA_SAIDA = :chave)", nota);
    };
    EXPECT_NE(numero(4903), u"4903");
    EXPECT_EQ(Titulo(4903), numero(4903) + u"-1"_qs);
    EXPECT_NE(numero(4904), u"4904");
    EXPECT_EQ(Em(Paginas(u"fendral.txt"_qs)[0], 53, 2, 32), u"RETENCAO CONFORME LEI 10833/2003");
    EXPECT_EQ(Em(Paginas(u"agrelta.txt"_qs)[0], 52, 2, 18), u"PAGAMENTO NA SAFRA");
}

// With controla_formulario 0, two workstations numbering company 1's invoices at
// once never draw one number twice: the lock makes the second wait.
TEST_F(HostPrintCaspiro, TwoProcessesNumberingAtOnceDrawDistinctNumbers) {
    // A reprint creates the database and writes nothing.
    const testsupport::HostRun criacao = Roda({u"ex_impressao_nota_avulsa_solvaro"_qs, u"4402"_qs, u"--text"_qs, Arquivo(u"r.txt"_qs)});
    ASSERT_EQ(criacao.code, 0) << criacao.err.toStdString();
    {
        db::Connection conexao;
        conexao.Open(Arquivo(u"tarvo.db"_qs));
        db::NativeStatement(conexao, u"UPDATE \"TARVO.CONFIG_TARVO\" SET CONTROLA_FORMULARIO = 0"_qs).Step();
    }
    const char* chaves[] = {"4901", "4902"};
    QProcess processos[2];
    for (int i = 0; i < 2; ++i) {
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert(QStringLiteral("TARVO_DATABASE_PATH"), Arquivo(u"tarvo.db"_qs));
        ambiente.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        processos[i].setProcessEnvironment(ambiente);
        processos[i].start(QStringLiteral(TARVO_BINARY_DIR "/bin/tarvo-host"),
                           {u"print"_qs, u"ex_impressao_nota_avulsa_caspiro"_qs, QString::fromLatin1(chaves[i]), u"--text"_qs,
                            Arquivo(QStringLiteral("p%1.txt").arg(i))});
    }
    for (QProcess& processo : processos) {
        ASSERT_TRUE(processo.waitForFinished(600000));
        ASSERT_EQ(processo.exitCode(), 0) << processo.readAllStandardError().toStdString();
    }
    QSet<QString> numeros;
    for (const char* chave : chaves)
        numeros << Valor(R"(SELECT NOTA_SAIDA FROM "TARVO_MAT.NOTA_SAIDA" WHERE SEQUENCIAL_NOTA_SAIDA = :chave)", QString::fromLatin1(chave).toDouble());
    EXPECT_EQ(numeros.size(), 2);
    const QString ultimo = Valor(R"(SELECT SEQUENCIA_NOTA FROM "TARVO_MAT.NOTA_SAIDA_SEQUENCIA" WHERE CODIGO_EMPRESA = :chave)", 1);
    EXPECT_TRUE(numeros.contains(ultimo)) << ultimo.toStdString();
}

}  // namespace
