// tarvo-sql from the command line: translate prints the SQLite text, run executes
// on a database file; failures exit non-zero with the error text.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include "OracleFixture.h"

namespace {

struct Result {
    int exitCode = -1;
    QString out, err;
};

const QString kProgram = QStringLiteral(TARVO_BINARY_DIR "/bin/tarvo-sql");

// The tool's cache folder for these tests, away from the user's own.
QString CacheHome() {
    static const QTemporaryDir dir;
    return dir.path();
}

// No installation settings but those a test gives.
QProcessEnvironment Isolated(const QString& schemaSetting = {}, const QString& cacheHome = CacheHome()) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TARVO_INI"), QStringLiteral("/nonexistent/tarvo.ini"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), cacheHome);
    env.remove(QStringLiteral("TARVO_DATABASE_SCHEMA"));
    if (!schemaSetting.isEmpty()) env.insert(QStringLiteral("TARVO_DATABASE_SCHEMA"), schemaSetting);
    return env;
}

Result Tool(const QStringList& args, const QString& input, const QString& program = kProgram,
            const QProcessEnvironment& env = Isolated()) {
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(program, args);
    p.waitForStarted();
    p.write(input.toUtf8());
    p.closeWriteChannel();
    p.waitForFinished(600000);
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

// The tool's connection holds the host's routines, so a call of one it lacks is
// refused when translating, and the host's own calls pass.
TEST(ToolTest, TranslateChecksRoutinesAgainstTheHosts) {
    Result r = Tool(QStringList{QStringLiteral("translate")} + kSchema, QStringLiteral("BEGIN TARVO.PKG_TARVO.NAO_EXISTE(1); END;"));
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains(QStringLiteral("PLS-00201: identifier 'TARVO.PKG_TARVO.NAO_EXISTE' must be declared"))) << r.err.toStdString();
    r = Tool(QStringList{QStringLiteral("translate")} + kSchema, QStringLiteral("BEGIN TARVO.PKG_TARVO.SET_EMPRESA(1); END;"));
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
}

TEST(ToolTest, ADeeplyNestedStatementEndsWithAnOracleError) {
    const QString deep = QStringLiteral("SELECT ") + QString(100000, u'(') + u'1' + QString(100000, u')') + QStringLiteral(" FROM DUAL");
    QTemporaryDir dir;
    for (const QStringList& args : {QStringList{QStringLiteral("translate")} + kSchema,
                                    QStringList{QStringLiteral("run"), dir.filePath(QStringLiteral("fundo.db"))} + kSchema}) {
        const Result r = Tool(args, deep);
        EXPECT_EQ(r.exitCode, 1) << args.first().toStdString();
        EXPECT_TRUE(r.err.startsWith(QStringLiteral("ORA-00900: statement nested deeper than"))) << r.err.toStdString();
    }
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

QStringList RunArgs(const QString& file, const QStringList& binds) {
    QStringList args{QStringLiteral("run"), file};
    for (const QString& b : binds) args << QStringLiteral("--bind") << b;
    return args + kSchema;
}

// A statement of the system run as the system runs it: its parameters bound as
// numbers, dates and texts, and a quoted value kept as text.
TEST(ToolTest, RunBindsNumbersDatesAndTexts) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("binds.db"));
    const QString insert = QStringLiteral(
        "INSERT INTO TARVO_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, NUMERO_TITULO, DATA_VENCIMENTO, VALOR) "
        "VALUES (:seq, :numero, :vencimento, :valor)");
    Result r = Tool(RunArgs(file, {QStringLiteral("seq=1"), QStringLiteral("numero='0042'"), QStringLiteral("vencimento=15/03/2024"),
                               QStringLiteral("valor=1997,10")}),
                    insert);
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    r = Tool(RunArgs(file, {QStringLiteral("seq=2"), QStringLiteral("numero=PED-2"), QStringLiteral("vencimento=16/03/2024 10:30"),
                        QStringLiteral(":valor=0.2")}),
             insert);
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();

    r = Tool(RunArgs(file, {QStringLiteral("desde=15/03/2024"), QStringLiteral("total=1997.3")}),
             QStringLiteral("/*PRG#1*/ SELECT NUMERO_TITULO, TO_CHAR(DATA_VENCIMENTO, 'DD/MM/YYYY HH24:MI') VENCIMENTO, VALOR, "
                            "(SELECT SUM(VALOR) FROM TARVO_FIN.TITULO_RECEBER) - :total DIFERENCA "
                            "FROM TARVO_FIN.TITULO_RECEBER WHERE DATA_VENCIMENTO >= :desde ORDER BY 1"));
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, QStringLiteral("NUMERO_TITULO | VENCIMENTO | VALOR | DIFERENCA\n"
                                    "0042 | 15/03/2024 00:00 | 1997,1 | 0\n"
                                    "PED-2 | 16/03/2024 10:30 | 0,2 | 0\n"
                                    "(2 rows)\n"));

    r = Tool(RunArgs(file, {QStringLiteral("nota=7"), QStringLiteral("numero=")}),
             QStringLiteral("BEGIN SELECT NUMERO_TITULO INTO :numero FROM TARVO_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = :nota - 6; END;"));
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, QStringLiteral("block done\nnota = 7\nnumero = 0042\n"));
}

// The search dialog's statement, as the framework builds it from a user's filter.
TEST(ToolTest, RunsTheSearchDialogsStatementWithItsBinds) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("busca.db"));
    for (const QStringList& company : {QStringList{QStringLiteral("c=1"), QStringLiteral("r=FRIGORIFICO DEMO"), QStringLiteral("a=FRIGORIFICO")},
                                       QStringList{QStringLiteral("c=2"), QStringLiteral("r=DEMO TRANSPORTES"), QStringLiteral("a=TRANSPORTE")},
                                       QStringList{QStringLiteral("c=9"), QStringLiteral("r=OUTRA"), QStringLiteral("a='007'")}}) {
        const Result r = Tool(RunArgs(file, company),
                              QStringLiteral("INSERT INTO TARVO_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, RAMO_ATIVIDADE) VALUES (:c, :r, :a)"));
        ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    }
    const Result r = Tool(RunArgs(file, {QStringLiteral("P0=%DEMO%"), QStringLiteral("P1=1"), QStringLiteral("P2=5"), QStringLiteral("P3='007'")}),
                          QStringLiteral("SELECT * FROM ( SELECT CODIGO_EMPRESA, RAZAO_SOCIAL, RAMO_ATIVIDADE FROM TARVO_FIS.EMPRESA) X "
                                         "where  \"RAZAO_SOCIAL\" like :P0 AND \"CODIGO_EMPRESA\" BETWEEN :P1 AND :P2 OR "
                                         "( \"RAMO_ATIVIDADE\" = :P3 )/* Clausula ORDER BY */ order by \"RAZAO_SOCIAL\" desc,\"CODIGO_EMPRESA\""));
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, QStringLiteral("CODIGO_EMPRESA | RAZAO_SOCIAL | RAMO_ATIVIDADE\n"
                                    "9 | OUTRA | 007\n"
                                    "1 | FRIGORIFICO DEMO | FRIGORIFICO\n"
                                    "2 | DEMO TRANSPORTES | TRANSPORTE\n"
                                    "(3 rows)\n"));
}

TEST(ToolTest, MalformedOrMissingBindsAreRefused) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("x.db"));
    const QString query = QStringLiteral("SELECT :a FROM DUAL");
    const struct {
        QStringList binds;
        int exitCode;
        const char* error;
    } cases[] = {
        {{QStringLiteral("a")}, 2, "--bind takes NAME=VALUE"},
        {{QStringLiteral("=1")}, 2, "--bind takes NAME=VALUE"},
        {{QStringLiteral("a=31/02/2024")}, 2, "not a date: 31/02/2024"},
        {{QStringLiteral("b=1")}, 1, "Parameter 'a' not found"},
    };
    for (const auto& c : cases) {
        const Result r = Tool(RunArgs(file, c.binds), query);
        EXPECT_EQ(r.exitCode, c.exitCode) << c.binds.join(u' ').toStdString();
        EXPECT_TRUE(r.err.startsWith(QLatin1String(c.error))) << r.err.toStdString();
    }
}

TEST(ToolTest, HelpTellsTheBindRulesAndWhereTheSchemaComesFrom) {
    const Result r = Tool({QStringLiteral("--help")}, {});
    EXPECT_EQ(r.exitCode, 0);
    for (const char* topic : {"run DBFILE", "--bind NAME=VALUE", "dd/mm/yyyy", "single quotes", "Database/Schema", "Exit status"})
        EXPECT_TRUE(r.out.contains(QLatin1String(topic))) << topic;
}

// A copy of the tool outside the source tree finds the schema of its build, and the
// setting Database/Schema comes before it, as for the host.
TEST(ToolTest, SchemaFolderIsFoundAsTheHostFindsIt) {
    QTemporaryDir dir;
    const QString program = dir.filePath(QStringLiteral("tarvo-sql"));
    ASSERT_TRUE(QFile::copy(kProgram, program));
    const QString statement = QStringLiteral("SELECT RAZAO_SOCIAL FROM TARVO_FIS.EMPRESA");
    Result r = Tool({QStringLiteral("translate")}, statement, program);
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();

    const QString own = dir.filePath(QStringLiteral("own"));
    ASSERT_TRUE(QDir().mkpath(own));
    QFile ddl(own + QStringLiteral("/TARVO.sql"));
    ASSERT_TRUE(ddl.open(QIODevice::WriteOnly));
    ddl.write("CREATE TABLE \"TARVO.SO_AQUI\" (X NUMBER);\n");
    ddl.close();
    r = Tool({QStringLiteral("translate")}, QStringLiteral("SELECT X FROM TARVO.SO_AQUI"), program, Isolated(own));
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    r = Tool({QStringLiteral("translate")}, statement, program, Isolated(own));
    EXPECT_EQ(r.exitCode, 1);
}

// translate keeps the tables it made of a schema folder and takes them from the
// cache the next time; a changed schema file makes new ones, and a damaged cache
// is made again.
TEST(ToolTest, TranslateKeepsTheSchemaTablesUntilASchemaFileChanges) {
    QTemporaryDir dir;
    const QString schema = dir.filePath(QStringLiteral("schema"));
    const QString cache = dir.filePath(QStringLiteral("cache"));
    ASSERT_TRUE(QDir().mkpath(schema));
    const auto writeDdl = [&](const char* ddl) {
        QFile file(schema + QStringLiteral("/TARVO.sql"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(ddl);
    };
    const auto cached = [&] {
        return QDir(cache + QStringLiteral("/tarvo-sql")).entryList({QStringLiteral("*.db")}, QDir::Files);
    };
    const QStringList args{QStringLiteral("translate"), QStringLiteral("--schema"), schema};
    const QString select = QStringLiteral("SELECT X FROM TARVO.UM");
    const QString expected = QStringLiteral("SELECT \"UM\".\"X\" AS \"X\" FROM \"TARVO.UM\" AS \"UM\";\n");
    writeDdl("CREATE TABLE \"TARVO.UM\" (X NUMBER);\n");

    Result r = Tool(args, select, kProgram, Isolated({}, cache));
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, expected);
    ASSERT_EQ(cached().size(), 1);
    r = Tool(args, select, kProgram, Isolated({}, cache));
    EXPECT_EQ(r.out, expected) << r.err.toStdString();
    EXPECT_EQ(cached().size(), 1);

    writeDdl("CREATE TABLE \"TARVO.UM\" (X NUMBER);\nALTER TABLE \"TARVO.UM\" ADD COLUMN Y NUMBER;\n");
    r = Tool(args, QStringLiteral("SELECT Y FROM TARVO.UM"), kProgram, Isolated({}, cache));
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(cached().size(), 2);

    for (const QString& name : cached()) {
        QFile damaged(cache + QStringLiteral("/tarvo-sql/") + name);
        ASSERT_TRUE(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
        damaged.write("not a database");
    }
    for (int run = 0; run < 2; ++run) {
        r = Tool(args, QStringLiteral("SELECT Y FROM TARVO.UM"), kProgram, Isolated({}, cache));
        EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
        EXPECT_EQ(r.out, QStringLiteral("SELECT \"UM\".\"Y\" AS \"Y\" FROM \"TARVO.UM\" AS \"UM\";\n"));
    }
}

}  // namespace
