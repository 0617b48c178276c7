// tarvo-host print with a bank-slip export on a fresh demo database: each form's
// demo receivables to a text grid and a PDF, read back numbered and marked, and a
// slip that never reached the printer named by its number.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "platform/db/Connection.h"
#include "platform/db/NativeStatement.h"
#include "platform/db/Params.h"

namespace {

struct Execucao {
    int codigo;
    QString saida, erro;
};

class HostPrintBoletos : public ::testing::Test {
protected:
    Execucao Roda(const QStringList& argumentos) {
        QProcess processo;
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert(QStringLiteral("TARVO_DATABASE_PATH"), Caminho(u"tarvo.db"_qs));
        ambiente.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        processo.setProcessEnvironment(ambiente);
        processo.start(QStringLiteral(TARVO_BINARY_DIR "/bin/tarvo-host"), QStringList{u"print"_qs} + argumentos);
        processo.waitForFinished(600000);
        return {processo.exitCode(), QString::fromUtf8(processo.readAllStandardOutput()),
                QString::fromUtf8(processo.readAllStandardError())};
    }
    QString Caminho(const QString& nome) const { return pasta.filePath(nome); }
    QString Le(const QString& nome) const {
        QFile f(Caminho(nome));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
    static QString Em(const QString& texto, int pagina, int linha, int coluna, int tamanho) {
        return texto.split(u'\f').value(pagina - 1).split(u'\n').value(linha - 1).mid(coluna - 1, tamanho);
    }
    // NUMERO_TITULO_BANCO and SITUACAO of a receivable.
    std::pair<double, QString> Marca(int titulo) {
        db::Connection conexao;
        conexao.Open(Caminho(u"tarvo.db"_qs));
        db::NativeStatement marca(conexao, QStringLiteral(R"(SELECT NUMERO_TITULO_BANCO, SITUACAO FROM "TARVO_FIN.TITULO_RECEBER" )"
                                                          R"(WHERE SEQUENCIAL_TITULO_RECEBER = :chave)"));
        db::Params chave;
        chave.Add(QStringLiteral("chave"), titulo);
        marca.Bind(chave);
        if (!marca.Step()) return {-1, QString()};
        return {marca.ColumnValue(0).AsFloat(), marca.ColumnValue(1).AsString()};
    }

    QTemporaryDir pasta;
};

TEST_F(HostPrintBoletos, EachFormPrintsItsDemoReceivablesToTextAndPdfAndMarksThem) {
    const struct {
        const char* exportacao;
        int titulos[2];
        int linha, coluna;
        const char* texto;  // page 1
    } casos[] = {
        {"ex_impressao_boleto_selvono", {3611, 3612}, 7, 64, "1.234,50"},
        {"ex_imprime_boletos_nota_saida_banco_do_brasil", {3621, 3622}, 8, 2, "100"},
        {"ex_imprime_boletos_nota_saida_bradesco", {3631, 3632}, 15, 5, "AÇOUGUE SÃO JOÃO LTDA - 11222333000181"},
        {"ex_imprime_boletos_nota_saida_credinosp", {3641, 3642}, 15, 1, "Nota Fiscal: 1001/1002"},
        {"ex_imprime_boletos_nota_saida_real", {3651, 3652}, 12, 1, "Nota Fiscal: 1004"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.exportacao);
        const QString nome = QString::fromLatin1(c.exportacao);
        const Execucao e = Roda({nome, QString::number(c.titulos[0]), QString::number(c.titulos[1]), u"--first-slip"_qs,
                                 u"100"_qs, u"--text"_qs, Caminho(nome + u".txt"_qs), u"--pdf"_qs, Caminho(nome + u".pdf"_qs)});
        ASSERT_EQ(e.codigo, 0) << e.erro.toStdString();
        const QString texto = Le(nome + u".txt"_qs);
        EXPECT_EQ(texto.count(u'\f'), 1);
        const QString esperado = QString::fromUtf8(c.texto);
        EXPECT_EQ(Em(texto, 1, c.linha, c.coluna, int(esperado.size())), esperado);
        EXPECT_TRUE(Le(nome + u".pdf"_qs).startsWith(u"%PDF"));
        EXPECT_EQ(Marca(c.titulos[0]), std::make_pair(100.0, u"I"_qs));
        EXPECT_EQ(Marca(c.titulos[1]), std::make_pair(101.0, u"I"_qs));
    }
    // The issue date is the order's, as a date.
    EXPECT_EQ(Em(Le(u"ex_impressao_boleto_selvono.txt"_qs), 1, 6, 2, 10), u"01/12/2026");
    // The Bradesco receivable below the slip minimum carries the stand-in's fee.
    EXPECT_EQ(Em(Le(u"ex_imprime_boletos_nota_saida_bradesco.txt"_qs), 2, 13, 1, 20), u"Taxa Adicional: 2,50");
}

// The first slip number is a whole number; without one the run goes on from the
// highest number stored; slips the port never received are named by number and
// the run ends with 1.
TEST_F(HostPrintBoletos, FirstSlipNumberAndUndeliveredSlipsNamedByNumber) {
    const QString banco = u"ex_imprime_boletos_nota_saida_banco_do_brasil"_qs;
    for (const QString& ruim : {u"2.5"_qs, u"0"_qs, u"x"_qs})
        EXPECT_EQ(Roda({banco, u"3621"_qs, u"--first-slip"_qs, ruim}).codigo, 2) << ruim.toStdString();
    ASSERT_EQ(Roda({banco, u"3621"_qs, u"--first-slip"_qs, u"700"_qs, u"--text"_qs, Caminho(u"a.txt"_qs)}).codigo, 0);
    const Execucao e = Roda({banco, u"3622"_qs, u"--port"_qs, Caminho(u"sem-pasta/lp0"_qs)});
    EXPECT_EQ(e.codigo, 1);
    EXPECT_TRUE(e.erro.contains(u"not delivered to the printer: slip(s) 701"_qs)) << e.erro.toStdString();
    EXPECT_EQ(Marca(3622), std::make_pair(701.0, u"I"_qs));
}

}  // namespace
