// tarvo-sql from the command line: translate prints the SQLite text, run executes
// on a database file; failures exit non-zero with the error text.
#include <QProcess>
#include <QTemporaryDir>

#include "OracleFixture.h"

namespace {

struct Result {
    int exitCode = -1;
    QString out, err;
};

Result Tool(const QStringList& args, const QString& input) {
    QProcess p;
    p.start(QStringLiteral(TARVO_BINARY_DIR "/bin/tarvo-sql"), args);
    p.waitForStarted();
    p.write(input.toUtf8());
    p.closeWriteChannel();
    p.waitForFinished(30000);
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

const QStringList kSchema{QStringLiteral("--schema"), OracleFixture::SchemaFolder()};

TEST(ToolTest, TranslatePrintsTheSqliteText) {
    const Result r = Tool(QStringList{QStringLiteral("translate")} + kSchema,
                          QStringLiteral("select razao_social from tarvo_fis.empresa where codigo_empresa = :c\n"));
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, QStringLiteral("SELECT \"EMPRESA\".\"RAZAO_SOCIAL\" AS \"RAZAO_SOCIAL\" FROM \"TARVO_FIS.EMPRESA\" AS \"EMPRESA\" "
                                    "WHERE (\"EMPRESA\".\"CODIGO_EMPRESA\" = ?1);\n"));
}

TEST(ToolTest, TranslatePrintsEachStatementOfABlock) {
    const Result r = Tool(QStringList{QStringLiteral("translate")} + kSchema,
                          QStringLiteral("BEGIN\n DELETE tarvo.clausula_in WHERE chave = 0;\n COMMIT;\nEND;\n"));
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, QStringLiteral("DELETE FROM \"TARVO.CLAUSULA_IN\" AS \"CLAUSULA_IN\" WHERE (\"CLAUSULA_IN\".\"CHAVE\" = 0);\nCOMMIT;\n"));
}

TEST(ToolTest, FailureExitsNonZeroWithTheErrorText) {
    const Result r = Tool(QStringList{QStringLiteral("translate")} + kSchema, QStringLiteral("select x from tarvo.nada"));
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err.trimmed(), QStringLiteral("ORA-00942: table or view TARVO.NADA does not exist"));
    EXPECT_TRUE(r.out.isEmpty());
}

TEST(ToolTest, RunCreatesTheSchemaInANewFileAndPrintsRows) {
    QTemporaryDir dir;
    const QStringList run = QStringList{QStringLiteral("run"), dir.filePath(QStringLiteral("novo.db"))} + kSchema;
    Result r = Tool(run, QStringLiteral("insert into tarvo.usuario_restricao (username, no_insert) values ('DEMO', 1)"));
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, QStringLiteral("1 row(s) changed\n"));
    r = Tool(run, QStringLiteral("select username, no_insert from tarvo.usuario_restricao order by username desc"));
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, QStringLiteral("USERNAME | NO_INSERT\nDEMO | 1\n(1 row)\n"));
}

}  // namespace
