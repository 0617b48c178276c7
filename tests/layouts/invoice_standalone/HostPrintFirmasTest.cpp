// tarvo-host print with the stand-alone exports of the Varnique, Obrelin and Astomar
// firms on a fresh demo database, as a clerk runs them: the demo invoices to the
// text grid and a PDF. With the demo's controla_formulario 1, the Varnique and
// Obrelin runs number their invoices from company 14's row (4300 to start with),
// and a second run goes on from the first.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "platform/db/Connection.h"
#include "platform/db/NativeStatement.h"
#include "tests/support/HostRun.h"

namespace {

class HostPrintFirmas : public ::testing::Test {
protected:
    // A run to `nome`.txt and `nome`.pdf; the pages of the text grid.
    QStringList Imprime(const QString& nome, const QStringList& argumentos) {
        const testsupport::HostRun e = testsupport::RunHost(
            pasta.filePath(u"tarvo.db"_qs), QStringList{u"print"_qs} + argumentos +
                                                QStringList{u"--text"_qs, Arquivo(nome + u".txt"_qs), u"--pdf"_qs,
                                                            Arquivo(nome + u".pdf"_qs)});
        EXPECT_EQ(e.code, 0) << e.err.toStdString();
        EXPECT_GT(QFile(Arquivo(nome + u".pdf"_qs)).size(), 0);
        QFile f(Arquivo(nome + u".txt"_qs));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()).split(u'\f') : QStringList();
    }
    QString Arquivo(const QString& nome) const { return pasta.filePath(nome); }
    static QString Em(const QString& pagina, int linha, int coluna, int tamanho) {
        return pagina.split(u'\n').value(linha - 1).mid(coluna - 1, tamanho).trimmed();
    }
    // The number at a line and column of every page.
    static QStringList Numeros(const QStringList& paginas, int linha, int coluna) {
        QStringList numeros;
        for (const QString& pagina : paginas) numeros << Em(pagina, linha, coluna, 6);
        return numeros;
    }
    QString Valor(const QString& sql) {
        db::Connection conexao;
        conexao.Open(Arquivo(u"tarvo.db"_qs));
        db::NativeStatement st(conexao, sql);
        return st.Step() ? st.ColumnValue(0).AsString() : QString();
    }

    QTemporaryDir pasta;
};

TEST_F(HostPrintFirmas, VarniqueFormsPrintTheDemoInvoicesAndGoOnNumbering) {
    const QStringList comPropriedade =
        Imprime(u"varnique"_qs, {u"ex_impressao_nota_avulsa_varnique"_qs, u"4301"_qs, u"4302"_qs, u"--property"_qs, u"4301"_qs});
    ASSERT_EQ(comPropriedade.size(), 3);  // 4301 on one form, 4302 on two
    EXPECT_EQ(Numeros(comPropriedade, 3, 130), (QStringList{u"4301"_qs, u"4302"_qs, u"4302"_qs}));
    EXPECT_EQ(Em(comPropriedade[0], 13, 24, 40), u"ESTRADA DO CORREGO D'ANTA KM 12");
    EXPECT_EQ(Em(comPropriedade[0], 13, 81, 5), u".");
    EXPECT_EQ(Em(comPropriedade[0], 11, 101, 14), u"43015566000107");
    EXPECT_TRUE(Em(comPropriedade[1], 34, 32, 40).startsWith(u"A TRANSPORTAR"));
    EXPECT_TRUE(Em(comPropriedade[2], 18, 32, 40).startsWith(u"DE TRANSPORTE"));

    // The newer form, without the property, goes on from the numbers of the first run.
    const QStringList semPropriedade = Imprime(u"varnique_novo"_qs, {u"ex_ImpressaoNotaAvulsaVarniqueNovo"_qs, u"4301"_qs});
    ASSERT_EQ(semPropriedade.size(), 1);
    EXPECT_EQ(Em(semPropriedade[0], 3, 130, 6), u"4303");
    EXPECT_EQ(Em(semPropriedade[0], 13, 24, 40), u"AV. DAS EMBAUBAS 1200");
    EXPECT_EQ(Valor(u"SELECT SEQUENCIA_NOTA FROM \"TARVO_MAT.NOTA_SAIDA_SEQUENCIA\" WHERE CODIGO_EMPRESA = 14"_qs), u"4303");
    // The run numbers, the forms' own numbers are left as they are and nothing is marked.
    EXPECT_EQ(Valor(u"SELECT SITUACAO FROM \"TARVO_MAT.NOTA_SAIDA\" WHERE SEQUENCIAL_NOTA_SAIDA = 4301"_qs), u"A");
}

TEST_F(HostPrintFirmas, ObrelinFormPrintsTheDemoInvoicesAndMarksThem) {
    const QStringList paginas = Imprime(u"obrelin"_qs, {u"ex_impressao_nota_avulsa_obrelin"_qs, u"4303"_qs, u"4304"_qs});
    ASSERT_EQ(paginas.size(), 3);  // 4303 on one form, 4304 on two
    EXPECT_EQ(Numeros(paginas, 3, 124), (QStringList{u"4301"_qs, u"4302"_qs, u"4302"_qs}));
    EXPECT_FALSE(Em(paginas[0], 19, 2, 10).isEmpty());  // the fifth receivable
    EXPECT_TRUE(Em(paginas[1], 36, 28, 40).startsWith(u"A TRANSPORTAR"));
    for (const char* nota : {"4303", "4304"}) {
        EXPECT_EQ(Valor(QStringLiteral("SELECT SITUACAO || SERIE FROM \"TARVO_MAT.NOTA_SAIDA\" WHERE SEQUENCIAL_NOTA_SAIDA = %1")
                            .arg(QLatin1String(nota))),
                  u"IU");
    }
}

// The Astomar forms: 4801 on two forms and 4802 on three, the company-6 invoice on
// the chemical-products form, the AstomarCP invoice on two forms.
TEST_F(HostPrintFirmas, AstomarFormsPrintTheDemoInvoices) {
    const QStringList astomar = Imprime(u"astomar"_qs, {u"ex_impressao_nota_avulsa_astomar"_qs, u"4801"_qs, u"4802"_qs});
    EXPECT_EQ(Numeros(astomar, 4, 144),
              (QStringList{u"004801"_qs, u"004801"_qs, u"004802"_qs, u"004802"_qs, u"004802"_qs}));
    ASSERT_EQ(astomar.size(), 5);
    EXPECT_TRUE(Em(astomar[0], 32, 28, 40).startsWith(u"A TRANSPORTAR"));
    EXPECT_TRUE(Em(astomar[4], 21, 10, 40).startsWith(u"DE TRANSPORTE"));

    const QStringList quimica = Imprime(u"quimica"_qs, {u"ex_impressao_nota_avulsa_astomar"_qs, u"4803"_qs});
    ASSERT_EQ(quimica.size(), 1);
    EXPECT_EQ(Em(quimica[0], 4, 108, 2), u"XX");
    EXPECT_TRUE(Em(quimica[0], 56, 5, 60).startsWith(u"Data Vencimento:  / "));

    const QStringList cp = Imprime(u"astomarcp"_qs, {u"ex_impressao_nota_avulsa_astomarcp"_qs, u"4804"_qs});
    ASSERT_EQ(cp.size(), 2);
    EXPECT_TRUE(Em(cp[0], 34, 28, 40).startsWith(u"A TRANSPORTAR"));
    for (const char* nota : {"4801", "4802", "4803", "4804"})
        EXPECT_EQ(Valor(QStringLiteral("SELECT SITUACAO FROM \"TARVO_MAT.NOTA_SAIDA\" WHERE SEQUENCIAL_NOTA_SAIDA = %1")
                            .arg(QLatin1String(nota))),
                  u"I");
}

}  // namespace
