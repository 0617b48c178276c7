// tarvo-host print of the stand-alone exports whose forms have a product and a
// service block (Clostra, Ferlanda, Trovesa) and of the Zenquil and Pelumbo
// forms on their demo invoices, to the text grid and a PDF: Clostra's preview
// document reaches the files, Zenquil hands the company-3 invoices to Clostra's
// form, and the grid forms mark nothing when the run stays in the preview.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <tuple>

#include "platform/db/Connection.h"
#include "platform/db/NativeStatement.h"
#include "platform/db/Params.h"
#include "tests/support/HostRun.h"

namespace {

class HostPrintBlocos : public ::testing::Test {
protected:
    // Prints `chaves` with `exportacao` to `nome`.txt and `nome`.pdf; the pages of the text.
    QStringList Imprime(const QString& exportacao, const QStringList& chaves, const QString& nome) {
        const testsupport::HostRun e =
            testsupport::RunHost(pasta.filePath(u"tarvo.db"_qs), QStringList{u"print"_qs, exportacao} + chaves +
                                                                     QStringList{u"--text"_qs, pasta.filePath(nome + u".txt"_qs),
                                                                                 u"--pdf"_qs, pasta.filePath(nome + u".pdf"_qs)});
        EXPECT_EQ(e.code, 0) << e.err.toStdString();
        EXPECT_GT(QFile(pasta.filePath(nome + u".pdf"_qs)).size(), 0);
        QFile f(pasta.filePath(nome + u".txt"_qs));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()).split(u'\f') : QStringList();
    }
    static QString Em(const QString& pagina, int linha, int coluna, int tamanho) {
        return pagina.split(u'\n').value(linha - 1).mid(coluna - 1, tamanho);
    }
    testsupport::HostRun Roda(const QStringList& argumentos) {
        return testsupport::RunHost(pasta.filePath(u"tarvo.db"_qs), QStringList{u"print"_qs} + argumentos);
    }
    QString Situacao(double nota) {
        return Valor(R"(SELECT SITUACAO FROM "TARVO_MAT.NOTA_SAIDA" WHERE SEQUENCIAL_NOTA_SAIDA = :chave)", nota);
    }
    QString Valor(const char* sql, double chave) {
        db::Connection conexao;
        conexao.Open(pasta.filePath(u"tarvo.db"_qs));
        db::Params p;
        p.Add(QStringLiteral("chave"), chave);
        db::NativeStatement st(conexao, QString::fromLatin1(sql));
        st.Bind(p);
        return st.Step() ? st.ColumnValue(0).AsString() : QString();
    }

    QTemporaryDir pasta;
};

TEST_F(HostPrintBlocos, EachFormPrintsItsDemoInvoicesAndMarksThem) {
    // Company 3 goes to Clostra: its number place, and two pages for 3801.
    QStringList paginas = Imprime(u"ex_impressao_nota_avulsa_zenquil"_qs, {u"3801"_qs, u"3802"_qs}, u"zenquil3"_qs);
    ASSERT_EQ(paginas.size(), 3);
    EXPECT_EQ(Em(paginas[0], 5, 100, 6), u"003801");
    EXPECT_EQ(Em(paginas[2], 5, 100, 6), u"003802");
    EXPECT_EQ(Valor(R"(SELECT SITUACAO FROM "TARVO_MAT.NOTA_SAIDA" WHERE SEQUENCIAL_NOTA_SAIDA = :chave)", 3801), u"I");
    EXPECT_EQ(Valor(R"(SELECT NUMERO_TITULO FROM "TARVO_FIN.TITULO_RECEBER" WHERE SEQUENCIAL_TITULO_RECEBER = :chave)", 3802),
              u"3801-2");

    // Clostra itself: the product total carried to the second page, the last
    // service after the last product.
    paginas = Imprime(u"ex_impressao_nota_avulsa_clostra"_qs, {u"3801"_qs, u"3802"_qs}, u"clostra"_qs);
    ASSERT_EQ(paginas.size(), 3);
    EXPECT_EQ(Em(paginas[0], 40, 28, 30), u"A TRANSPORTAR....    10.000,00");
    EXPECT_EQ(Em(paginas[1], 26, 8, 29), u"DE TRANSPORTE ..... 10.000,00");
    EXPECT_EQ(Em(paginas[1], 53, 20, 38), u"ARMAZENAGEM EM CAMARA FRIA POR 10 DIAS");

    for (const auto& [exportacao, linha, coluna] : {std::tuple{u"ex_impressao_nota_avulsa_zenquil"_qs, 4, 106},
                                                    std::tuple{u"ex_ImpressaoNotaAvulsaPelumbo"_qs, 1, 127}}) {
        SCOPED_TRACE(exportacao.toStdString());
        paginas = Imprime(exportacao, {u"3803"_qs}, exportacao);
        ASSERT_EQ(paginas.size(), 1);
        EXPECT_EQ(Em(paginas[0], linha, coluna, 6), u"003803");
    }
    EXPECT_EQ(Valor(R"(SELECT NUMERO_TITULO FROM "TARVO_FIN.TITULO_RECEBER" WHERE SEQUENCIAL_TITULO_RECEBER = :chave)", 3808),
              u"3803-5");
}

// Left in the preview the grid forms mark nothing; printed, each invoice is
// marked and its receivables renumbered.
TEST_F(HostPrintBlocos, GridFormsMarkTheirDemoInvoicesOnlyWhenPrinted) {
    const QStringList chaves{u"4701"_qs, u"4702"_qs, u"4703"_qs};
    const testsupport::HostRun previa = Roda(QStringList{u"ex_impressao_nota_avulsa_trovesa"_qs} + chaves + QStringList{u"--preview"_qs});
    ASSERT_EQ(previa.code, 0) << previa.err.toStdString();
    for (const QString& chave : chaves) EXPECT_EQ(Situacao(chave.toDouble()), u"A");

    QStringList paginas = Imprime(u"ex_impressao_nota_avulsa_ferlanda"_qs, chaves, u"ferlanda"_qs);
    QStringList numeros;
    for (const QString& pagina : paginas) numeros << Em(pagina, 6, 70, 6);
    EXPECT_EQ(numeros, (QStringList{u"004701"_qs, u"004702"_qs, u"004703"_qs, u"004703"_qs}));
    EXPECT_TRUE(paginas.value(0).split(u'\n').value(58).contains(u"Valor do ICMS descontado R$ 360,00"_qs));
    EXPECT_TRUE(paginas.value(1).split(u'\n').value(58).contains(u"Base Calc.Reduzida12%.R$"_qs));
    for (const QString& chave : chaves) EXPECT_EQ(Situacao(chave.toDouble()), u"I");
    EXPECT_EQ(Valor(R"(SELECT NUMERO_TITULO FROM "TARVO_FIN.TITULO_RECEBER" WHERE SEQUENCIAL_TITULO_RECEBER = :chave)", 4707),
              u"4703-4");

    paginas = Imprime(u"ex_impressao_nota_avulsa_trovesa"_qs, chaves, u"trovesa"_qs);
    numeros.clear();
    for (const QString& pagina : paginas) numeros << Em(pagina, 90, 151, 6);
    EXPECT_EQ(numeros, (QStringList{u"004701"_qs, u"004702"_qs, u"004703"_qs, u"004703"_qs}));
}

TEST_F(HostPrintBlocos, GraveloPrintsItsDemoInvoicesAndMarksThem) {
    const QStringList paginas = Imprime(u"ex_impressao_nota_avulsa_gravelo"_qs, {u"5001"_qs, u"5002"_qs, u"5003"_qs}, u"gravelo"_qs);
    QStringList numeros;
    for (const QString& pagina : paginas) numeros << Em(pagina, 3, 86, 7).trimmed();
    EXPECT_EQ(numeros, (QStringList{u"005001"_qs, u"005002"_qs, u"005002"_qs, u"1234567"_qs}));
    EXPECT_EQ(Em(paginas.value(0), 21, 1, 23), u"Condicao.:30/60/90 DIAS");
    EXPECT_EQ(Em(paginas.value(1), 38, 28, 30), u"A TRANSPORTAR....    12.000,00");
    for (const double nota : {5001, 5002, 5003})
        EXPECT_EQ(Valor(R"(SELECT SITUACAO FROM "TARVO_MAT.NOTA_SAIDA" WHERE SEQUENCIAL_NOTA_SAIDA = :chave)", nota), u"I");
    EXPECT_EQ(Valor(R"(SELECT NUMERO_TITULO FROM "TARVO_FIN.TITULO_RECEBER" WHERE SEQUENCIAL_TITULO_RECEBER = :chave)", 5007),
              u"1234567-1");
}

}  // namespace
