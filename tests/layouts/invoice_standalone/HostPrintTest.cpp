// tarvo-host print with the stand-alone invoice exports on a fresh demo database,
// as a clerk runs them: each Cumbrel form on its demo invoices to the text grid and
// a PDF, the invoices marked and their receivables renumbered afterwards, and a
// second run printing the same numbers.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>

#include "platform/db/Connection.h"
#include "platform/db/NativeStatement.h"
#include "platform/db/Params.h"
#include "tests/support/HostPrintFixture.h"

namespace {

using HostPrintAvulsa = testsupport::HostPrintFixture;

TEST_F(HostPrintAvulsa, EachCumbrelFormPrintsItsDemoInvoicesAndMarksThem) {
    const struct {
        const char* exportacao;
        QStringList chaves;
        int linhaNumero, colunaNumero;
        QSet<QString> numeros;
    } casos[] = {
        {"ex_impressao_nota_avulsa_cumbrel", {u"3301"_qs, u"3302"_qs, u"3303"_qs}, 4, 98,
         {u"004501"_qs, u"001202"_qs, u"000905"_qs}},
        {"ex_impressao_nota_avulsa_cumbrel_monsaro", {u"3304"_qs}, 3, 120, {u"002304"_qs}},
        {"ex_impressao_nota_avulsa_cumbrel_calveno", {u"3305"_qs}, 2, 120, {u"003305"_qs}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.exportacao);
        const QString nome = QString::fromLatin1(caso.exportacao);
        for (const char* vez : {"1", "2"}) {
            SCOPED_TRACE(vez);
            const QString texto = nome + QLatin1String(vez) + u".txt"_qs;
            const QString pdf = nome + QLatin1String(vez) + u".pdf"_qs;
            const testsupport::HostRun e = Roda(QStringList{nome} + caso.chaves + QStringList{u"--text"_qs, Arquivo(texto), u"--pdf"_qs, Arquivo(pdf)});
            ASSERT_EQ(e.code, 0) << e.err.toStdString();
            EXPECT_TRUE(e.out.contains(QStringLiteral("%1 page(s)").arg(caso.chaves.size()))) << e.out.toStdString();
            EXPECT_GT(QFile(Arquivo(pdf)).size(), 0);
            QSet<QString> numeros;
            for (const QString& pagina : Paginas(texto)) numeros << Em(pagina, caso.linhaNumero, caso.colunaNumero, 6);
            EXPECT_EQ(numeros, caso.numeros);
        }
        for (const QString& chave : caso.chaves) EXPECT_EQ(Situacao(chave.toDouble()), u"I") << chave.toStdString();
    }
    EXPECT_EQ(Titulo(3301), u"4501-1");
    EXPECT_EQ(Titulo(3303), u"4501-3");
    EXPECT_EQ(Titulo(3311), u"2304-5");
    // The Monsaro form's fifth receivable, on line 19 of the right-hand block.
    EXPECT_EQ(Em(Paginas(u"ex_impressao_nota_avulsa_cumbrel_monsaro2.txt"_qs).value(0), 19, 79, 6), u"2304-5");
}

// The forms that number: on the demo database with controla_formulario 0, the
// unprinted invoices of company 23 draw the numbers after its 1234, two runs at
// once on the company never print one number twice, and a second run prints the
// same numbers.
TEST_F(HostPrintAvulsa, NumberingFormsDrawDistinctNumbersFromTwoProcessesAtOnce) {
    // The reprint creates the database and marks nothing.
    const testsupport::HostRun criacao = Roda({u"ex_impressao_nota_avulsa_lorvento"_qs, u"4102"_qs, u"--text"_qs, Arquivo(u"r.txt"_qs)});
    ASSERT_EQ(criacao.code, 0) << criacao.err.toStdString();
    EXPECT_EQ(Em(Paginas(u"r.txt"_qs).value(0), 3, 86, 6), u"001200");
    {
        db::Connection conexao;
        conexao.Open(Arquivo(u"tarvo.db"_qs));
        db::NativeStatement(conexao, u"UPDATE \"TARVO.CONFIG_TARVO\" SET CONTROLA_FORMULARIO = 0"_qs).Step();
    }
    const struct {
        const char* exportacao;
        const char* chave;
        int linha, coluna;
    } runs[] = {
        {"ex_impressao_nota_avulsa_lorvento", "4101", 3, 86},
        {"ex_impressao_nota_avulsa_mirandel", "4103", 4, 86},
    };
    for (const char* vez : {"a", "b"}) {
        SCOPED_TRACE(vez);
        QProcess processos[2];
        for (int i = 0; i < 2; ++i) {
            QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
            ambiente.insert(QStringLiteral("TARVO_DATABASE_PATH"), Arquivo(u"tarvo.db"_qs));
            ambiente.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
            processos[i].setProcessEnvironment(ambiente);
            processos[i].start(QStringLiteral(TARVO_BINARY_DIR "/bin/tarvo-host"),
                               {u"print"_qs, QString::fromLatin1(runs[i].exportacao), QString::fromLatin1(runs[i].chave),
                                u"--text"_qs, Arquivo(QStringLiteral("%1%2.txt").arg(QLatin1String(vez)).arg(i)),
                                u"--pdf"_qs, Arquivo(QStringLiteral("%1%2.pdf").arg(QLatin1String(vez)).arg(i))});
        }
        QSet<QString> numeros;
        for (int i = 0; i < 2; ++i) {
            ASSERT_TRUE(processos[i].waitForFinished(600000));
            ASSERT_EQ(processos[i].exitCode(), 0) << processos[i].readAllStandardError().toStdString();
            const QString texto = QStringLiteral("%1%2.txt").arg(QLatin1String(vez)).arg(i);
            numeros << Em(Paginas(texto).value(0), runs[i].linha, runs[i].coluna, 6);
            EXPECT_GT(QFile(Arquivo(QStringLiteral("%1%2.pdf").arg(QLatin1String(vez)).arg(i))).size(), 0);
        }
        EXPECT_EQ(numeros, (QSet<QString>{u"001235"_qs, u"001236"_qs}));
    }
    EXPECT_EQ(Situacao(4101), u"I");
    EXPECT_EQ(Situacao(4103), u"I");
    EXPECT_TRUE(Titulo(4101) == u"1235-1" || Titulo(4101) == u"1236-1") << Titulo(4101).toStdString();
    EXPECT_EQ(Valor(R"(SELECT SEQUENCIA_NOTA FROM "TARVO_MAT.NOTA_SAIDA_SEQUENCIA" WHERE CODIGO_EMPRESA = :chave)", 23), u"1236");
}

// The continuous forms on the 60-line demo invoice 3341 and company 9's 3342: the
// Cumbrel forms take three pages for 3341, TesmundoOrquelo two, each page numbered.
TEST_F(HostPrintAvulsa, ContinuousFormsCarryTheDemoInvoiceOverItsPages) {
    const struct {
        const char* exportacao;
        int paginas;  // of 3341
        int linhaNumero, colunaNumero;
    } casos[] = {
        {"ex_impressao_nota_avulsa_cumbrel_continuo", 3, 4, 149},
        {"ex_impressao_nota_avulsa_cumbrel_perudal", 3, 1, 147},
        {"ex_impressao_nota_avulsa_cumbrel_rosteiro", 3, 3, 147},
        {"ex_ImpressaoNotaAvulsaTesmundoOrquelo", 2, 3, 147},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.exportacao);
        const QString nome = QString::fromLatin1(caso.exportacao);
        const QString texto = nome + u".txt"_qs;
        const QString pdf = nome + u".pdf"_qs;
        const testsupport::HostRun e =
            Roda({nome, u"3341"_qs, u"3342"_qs, u"--text"_qs, Arquivo(texto), u"--pdf"_qs, Arquivo(pdf)});
        ASSERT_EQ(e.code, 0) << e.err.toStdString();
        EXPECT_GT(QFile(Arquivo(pdf)).size(), 0);
        QStringList numeros;
        for (const QString& pagina : Paginas(texto)) numeros << Em(pagina, caso.linhaNumero, caso.colunaNumero, 6);
        QStringList esperados(caso.paginas, u"004541"_qs);
        esperados << u"009342"_qs;
        EXPECT_EQ(numeros, esperados);
    }
    EXPECT_EQ(Situacao(3341), u"I");
    EXPECT_EQ(Titulo(3348), u"9342-7");
    const QStringList rosteiro = Paginas(u"ex_impressao_nota_avulsa_cumbrel_rosteiro.txt"_qs);
    EXPECT_EQ(Em(rosteiro.value(0), 51, 10, 36), u"A TRANSPORTAR....           2.400,00");
    EXPECT_EQ(Em(rosteiro.value(3), 64, 3, 64), u"MERCADORIA PRODUZIDA POR QUENDRA. IND. COM. ALIM. LTDA. SIF 2209");
}

}  // namespace
