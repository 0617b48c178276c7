// tarvo-host print with the Pintarel text-file export on its demo invoices: the
// port receives exactly the file, the text grid and the PDF show its pages, and a
// queue name the queue rule refuses stops the run before the database is opened.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "platform/db/Connection.h"
#include "platform/db/NativeStatement.h"
#include "platform/db/Params.h"
#include "tests/support/HostRun.h"
#include "tests/support/ScopedEnv.h"

namespace {

// Runs the host's print command on invoices 4601 and 4602 and judges it by its exit code, its
// output and what it leaves on disk. Roda starts the run against a named database in the temporary
// folder; Bytes then reads the files back and Valor queries the database on a connection of its
// own. Each test uses its own fixture folder and database name, so the numbering done by one
// cannot touch another.
class PintarelHost : public ::testing::Test {
protected:
    testsupport::HostRun Roda(const QString& banco, const QStringList& destino) {
        return testsupport::RunHost(pasta.filePath(banco),
                                    QStringList{u"print"_qs, u"ex_impressao_nota_avulsa_pintarel"_qs, u"4601"_qs, u"4602"_qs} +
                                        destino);
    }
    // A file that cannot be opened comes back as empty bytes, so two missing files would compare
    // equal; the line count in the port test rules that out.
    QByteArray Bytes(const QString& nome) const {
        QFile f(pasta.filePath(nome));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QString Valor(const QString& banco, const char* sql, double chave) {
        db::Connection conexao;
        conexao.Open(pasta.filePath(banco));
        db::Params p;
        p.Add(QStringLiteral("chave"), chave);
        // The SQL must carry a :chave placeholder to match the parameter above; when no row is
        // found the result is an empty string.
        db::NativeStatement st(conexao, QString::fromLatin1(sql));
        st.Bind(p);
        return st.Step() ? st.ColumnValue(0).AsString() : QString();
    }
    QString Situacao(const QString& banco, double nota) {
        return Valor(banco, R"(SELECT SITUACAO FROM "TARVO_MAT.NOTA_SAIDA" WHERE SEQUENCIAL_NOTA_SAIDA = :chave)", nota);
    }

    QTemporaryDir pasta;
    // Must stay below pasta: members are initialised in declaration order and this one reads
    // pasta.path().
    const testsupport::ScopedEnv pastaDasNotas{"TARVO_PRINT_INVOICEFILEFOLDER", pasta.path().toUtf8()};
};

TEST_F(PintarelHost, FilePortReceivesTheFileAndTheInvoicesAreNumberedAndMarked) {
    const testsupport::HostRun run = Roda(u"porta.db"_qs, {u"--port"_qs, pasta.filePath(u"porta.prn"_qs)});
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    const QByteArray arquivo = Bytes(u"Nota.txt"_qs);
    EXPECT_EQ(Bytes(u"porta.prn"_qs), arquivo);
    // 4601 on one page, 4602 on two.
    EXPECT_EQ(arquivo.count("\r\n"), 3 * 36);
    // The number is right-aligned in 8 columns after 69 blanks, so 4601 gets four spaces in front.
    EXPECT_TRUE(arquivo.contains("\x1b\x12" + QByteArray(69, ' ') + "    4601\r\n"));
    EXPECT_TRUE(arquivo.contains("\x1b\x12" + QByteArray(69, ' ') + "    4602\r\n"));
    EXPECT_TRUE(arquivo.contains("C/APRES"));
    for (double nota : {4601, 4602}) {
        EXPECT_EQ(Situacao(u"porta.db"_qs, nota), u"I");
        EXPECT_EQ(Valor(u"porta.db"_qs, R"(SELECT NOTA_SAIDA FROM "TARVO_MAT.NOTA_SAIDA" WHERE SEQUENCIAL_NOTA_SAIDA = :chave)", nota),
                  QString::number(nota));
    }
    // The table keeps the last number given, 4602, not the next free one.
    EXPECT_EQ(Valor(u"porta.db"_qs, R"(SELECT SEQUENCIA_NOTA FROM "TARVO_MAT.NOTA_SAIDA_SEQUENCIA" WHERE CODIGO_EMPRESA = :chave)", 18),
              u"4602");
}

TEST_F(PintarelHost, TextGridAndPdfShowTheFilesPages) {
    const testsupport::HostRun run =
        Roda(u"texto.db"_qs, {u"--text"_qs, pasta.filePath(u"nota.txt"_qs), u"--pdf"_qs, pasta.filePath(u"nota.pdf"_qs)});
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    // Form feeds stand between pages only: one after the last page would make four parts.
    const QStringList paginas = QString::fromUtf8(Bytes(u"nota.txt"_qs)).split(u'\f');
    ASSERT_EQ(paginas.size(), 3);
    EXPECT_EQ(paginas[0].split(u'\n').value(3), QString(69, u' ') + u"    4601"_qs);
    // Index 2 is the second page of 4602, which repeats the number on its fourth line.
    EXPECT_EQ(paginas[2].split(u'\n').value(3), QString(69, u' ') + u"    4602"_qs);
    EXPECT_TRUE(paginas[1].contains(u"A TRANSPORTAR"));
    EXPECT_FALSE(paginas[0].contains(QChar(0x1b)));
    EXPECT_TRUE(Bytes(u"nota.pdf"_qs).startsWith("%PDF"));
    EXPECT_TRUE(run.out.contains(u"3 page(s)")) << run.out.toStdString();
}

TEST_F(PintarelHost, RefusedQueueIsRefusedBeforeAnythingIsNumbered) {
    const testsupport::HostRun run = Roda(u"fila.db"_qs, {u"--queue"_qs, u"fila recusada"_qs});
    EXPECT_EQ(run.code, 2);
    EXPECT_TRUE(run.err.contains(u"\"fila recusada\"")) << run.err.toStdString();
    // A run that gets further leaves a database here, as the port test shows by querying its own.
    EXPECT_FALSE(QFile::exists(pasta.filePath(u"fila.db"_qs))) << "the database is not even opened";
}

}  // namespace
