// tarvo-host print of the Clostra, Zenquil and Pelumbo stand-alone exports on
// their demo invoices, to the text grid and a PDF: Clostra's preview document
// reaches the files, and Zenquil hands the company-3 invoices to Clostra's form.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <tuple>

#include "platform/db/Connection.h"
#include "platform/db/NativeStatement.h"
#include "platform/db/Params.h"
#include "tests/support/HostRun.h"

namespace {

class HostPrintClostra : public ::testing::Test {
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

TEST_F(HostPrintClostra, EachFormPrintsItsDemoInvoicesAndMarksThem) {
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

}  // namespace
