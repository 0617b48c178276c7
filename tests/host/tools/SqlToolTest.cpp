// The host's routines as the screens call them, run through tarvo-sql on a fresh
// demo database: each call in the text the system sends, its parameters given as
// --bind values, and the answer the screen reads; a procedure's effect is read back
// by a second run on the same file. tarvo-sql opens the host's own session, so the
// routines that follow the session user or company answer as on the host.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <memory>
#include <vector>

#include "host/HostDatabase.h"
#include "tests/support/QtPrint.h"

namespace {

// TARVO_BINARY_DIR must be a macro that expands to a string literal, because it is joined with the
// rest of the path while compiling. The tests start the program from the build tree as a separate
// process, so it has to be built before they run.
const QString kProgram = QStringLiteral(TARVO_BINARY_DIR "/bin/tarvo-sql");

// The exit codes the tests tell apart are 0 for a statement that ran, 1 for one that failed and 2
// for a command line that was refused.
struct Result {
    int exitCode = -1;
    // The two streams stay separate so that an answer can be compared whole while an error is
    // matched only by how it begins.
    QString out, err;
};

// The installation's settings are left out but those a test names (TARVO_<GROUP>_<KEY>).
QProcessEnvironment Environment(const QStringList& settings = {}) {
    // The caller's environment is the base, so whatever the process needs to start, such as a
    // library search path, is still there.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TARVO_INI"), QStringLiteral("/nonexistent/tarvo.ini"));
    // These names are removed before the test's own settings go in. The other way round, a
    // TARVO_SESSION_USER=OUTRO given by a test would be deleted again and the run would fall back
    // to the default user.
    for (const char* name : {"TARVO_SESSION_USER", "TARVO_SESSION_COMPANY", "TARVO_SESSION_LANGUAGE", "TARVO_DATABASE_SCHEMA"})
        env.remove(QString::fromLatin1(name));
    // The name is the part before the first '=' and the value is everything after it, so "A=b=c"
    // sets A to "b=c". A setting without '=' gets an empty value.
    for (const QString& setting : settings) env.insert(setting.section(u'=', 0, 0), setting.section(u'=', 1));
    return env;
}

// One run: the statement on standard input, `args` after "run FILE" (--bind, --user).
Result RunTool(const QString& file, const QString& sql, const QStringList& args, const QProcessEnvironment& env = Environment()) {
    QProcess p;
    p.setProcessEnvironment(env);
    // The arguments go to the program as a list, with no shell between, so quotes and spaces
    // inside a bind arrive unchanged. That is how cnpj='27.027.027/0001-25' keeps its quotes.
    p.start(kProgram, QStringList{QStringLiteral("run"), file} + args);
    p.waitForStarted();
    p.write(sql.toUtf8());
    // Closing the channel, once the written text has gone out, marks the end of the statement.
    // Without it a program that reads its input to the end would wait until the timeout below.
    p.closeWriteChannel();
    // The limit is in milliseconds, so a run may take up to ten minutes.
    p.waitForFinished(600000);
    // Both streams are read after the process has ended, so they hold all it printed. Decoding as
    // UTF-8 matters for accented answers such as "Frigorífico Demonstração Ltda".
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

// Each entry becomes two arguments: {"desde=27", "ate=28"} gives --bind, desde=27, --bind, ate=28.
// The result is a plain list, so further options such as --user can be appended to it.
QStringList Binds(std::initializer_list<const char*> binds) {
    QStringList args;
    for (const char* b : binds) args << QStringLiteral("--bind") << QString::fromUtf8(b);
    return args;
}

// A run and what it must print: the whole standard output when it succeeds, else
// the beginning of the error text (exit status 1).
struct Step {
    QString sql;
    QStringList args;
    QString out;
    // The default lets a step that should succeed be written with three values; only a step that
    // expects an error adds true.
    bool fails = false;
};

// GoogleTest builds a new fixture object for each case but runs the suite set-up once. The static
// member therefore carries the shared original, while the copies and their numbering belong to one
// case and go away with it.
class SqlTool : public ::testing::Test {
protected:
    // The demo database is made once, as tarvo-host makes it; every case works on a
    // copy of its own.
    static void SetUpTestSuite() {
        // The directory is made here rather than when the static pointer is initialised, so it
        // exists only while the suite runs.
        demo_ = std::make_unique<QTemporaryDir>();
        // The object is local, so it is destroyed when the set-up returns, before a case copies
        // the file it made.
        host::HostDatabase database(demo_->filePath(QStringLiteral("demo.db")));
        // The directory is new, so the database has to be created and not just opened. Every case
        // depends on it, which is why a failure is reported here.
        ASSERT_TRUE(database.Created());
    }
    // Dropping the pointer deletes the temporary directory with the original in it. A static
    // member would otherwise keep it until the program exits.
    static void TearDownTestSuite() { demo_.reset(); }

    // The counter goes up before it is used, so the first copy of a case is tarvo1.db and the next
    // tarvo2.db. The names must differ because QFile::copy refuses to overwrite an existing file.
    QString FreshCopy() {
        const QString copy = dir_.filePath(QStringLiteral("tarvo%1.db").arg(++copies_));
        // An ASSERT macro returns without a value and cannot be used in a function that returns a
        // string, so a failed copy is recorded and the path is returned all the same.
        EXPECT_TRUE(QFile::copy(demo_->filePath(QStringLiteral("demo.db")), copy));
        return copy;
    }

    // All the steps of one call share one copy of the database, but each runs in a new process. A
    // later step therefore sees what an earlier one left in the file and nothing of its session,
    // and the order of the steps matters. A failed step does not stop those after it.
    void Expect(const char* routine, const std::vector<Step>& steps, const QProcessEnvironment& env = Environment()) {
        const QString file = FreshCopy();
        for (const Step& step : steps) {
            const Result r = RunTool(file, step.sql, step.args, env);
            const std::string what = std::string(routine) + ": " + step.sql.toStdString();
            // For an expected error only the beginning of the text is compared, so "ORA-20006" is
            // enough and the message after it may change.
            if (step.fails) {
                EXPECT_EQ(r.exitCode, 1) << what;
                EXPECT_TRUE(r.err.startsWith(step.out)) << what << "\n" << r.err.toStdString();
            } else {
                // The error text is added to the failure message because it usually tells why the
                // statement did not run.
                EXPECT_EQ(r.exitCode, 0) << what << "\n" << r.err.toStdString();
                // The comparison is exact, down to the row count line and the final line break, so
                // a change in how the tool prints an answer fails here too.
                EXPECT_EQ(r.out, step.out) << what;
            }
        }
    }

private:
    static std::unique_ptr<QTemporaryDir> demo_;
    QTemporaryDir dir_;
    int copies_ = 0;
};

// A static data member that is not inline needs this definition outside the class. The pointer is
// null until the suite set-up fills it.
std::unique_ptr<QTemporaryDir> SqlTool::demo_;

// The functions, in select lists and conditions; the package function without
// arguments is called bare, as the system calls it, and with empty parentheses.
TEST_F(SqlTool, EveryFunctionAnswersWithItsArgumentsAsBinds) {
    // Each row becomes a single step that must succeed. The binds show the written forms in use:
    // plain numbers, a decimal comma as in 27,12, dates as day/month/year and text in single
    // quotes.
    const struct {
        // The name only labels failure messages; it is not sent to the tool, so rows may share
        // one.
        const char* routine;
        QString sql;
        QStringList binds;
        // A column without an alias is headed by the first 30 characters of its expression, which
        // is why "TARVO.PERMISSAO_EMPRESA(:CODIG" breaks off inside the bind's name. An alias
        // appears in capitals, a null as NULL and a fraction with a comma.
        QString out;
    } calls[] = {
        {"PERMISSAO_EMPRESA", QStringLiteral("SELECT TARVO.PERMISSAO_EMPRESA(:CODIGO_EMPRESA) FROM DUAL"), Binds({"CODIGO_EMPRESA=27"}),
         QStringLiteral("TARVO.PERMISSAO_EMPRESA(:CODIG\n1\n(1 row)\n")},
        {"PERMISSAO_EMPRESA",
         QStringLiteral("SELECT codigo_empresa, razao_social FROM TARVO_FIS.EMPRESA WHERE TARVO.PERMISSAO_EMPRESA(codigo_empresa) = 1 "
                        "AND codigo_empresa BETWEEN :desde AND :ate ORDER BY razao_social"),
         Binds({"desde=27", "ate=28"}),
         QStringLiteral("CODIGO_EMPRESA | RAZAO_SOCIAL\n27 | Ventana Alimentos S/A\n28 | Ventana Alimentos S/A - Porto Novo\n(2 rows)\n")},
        {"GET_EMPRESA", QStringLiteral("select TARVO.PKG_TARVO.Get_Empresa EMPRESA from dual"), {}, QStringLiteral("EMPRESA\n1\n(1 row)\n")},
        {"GET_EMPRESA", QStringLiteral("SELECT TARVO.PKG_TARVO.GET_EMPRESA() EMPRESA FROM DUAL"), {}, QStringLiteral("EMPRESA\n1\n(1 row)\n")},
        {"GET_EMPRESA", QStringLiteral("SELECT RAZAO_SOCIAL FROM TARVO_FIS.EMPRESA WHERE CODIGO_EMPRESA = TARVO.PKG_TARVO.GET_EMPRESA"), {},
         QStringLiteral("RAZAO_SOCIAL\nFrigorífico Demonstração Ltda\n(1 row)\n")},
        {"VALOR_INDICE", QStringLiteral("SELECT TARVO_FIN.VALOR_INDICE(:CODIGO_INDICE, :DATA) FROM DUAL"),
         Binds({"CODIGO_INDICE=2701", "DATA=30/11/2026"}), QStringLiteral("TARVO_FIN.VALOR_INDICE(:CODIGO\n5,3875\n(1 row)\n")},
        {"VALOR_INDICE", QStringLiteral("SELECT TARVO_FIN.VALOR_INDICE(:CODIGO_INDICE, :DATA) FROM DUAL"),
         Binds({"CODIGO_INDICE=2701", "DATA=01/11/2026"}), QStringLiteral("TARVO_FIN.VALOR_INDICE(:CODIGO\nNULL\n(1 row)\n")},
        {"NOTAS_PEDIDO", QStringLiteral("SELECT SUBSTR(TARVO_VEN.NOTAS_PEDIDO(:SEQUENCIAL_PEDIDO), 1, 100) NUMERO_NOTA FROM DUAL"),
         Binds({"SEQUENCIAL_PEDIDO=1401"}), QStringLiteral("NUMERO_NOTA\n7001\n(1 row)\n")},
        {"PESO_BRUTO_PRODUTO", QStringLiteral("SELECT TARVO_VEN.PESO_BRUTO_PRODUTO(:PRODUTO, :PESO, :QUANTIDADE) PESO_BRUTO FROM DUAL"),
         Binds({"PRODUTO=2701", "PESO=27,12", "QUANTIDADE=6"}), QStringLiteral("PESO_BRUTO\n32,22\n(1 row)\n")},
        {"CNPJ", QStringLiteral("/*PRG#4370*/ SELECT TARVO_mat.cnpj(:cnpj) valido FROM DUAL"), Binds({"cnpj='27.027.027/0001-25'"}),
         QStringLiteral("VALIDO\nN\n(1 row)\n")},
        {"CNPJ", QStringLiteral("/*PRG#4370*/ SELECT TARVO_mat.cnpj(:cnpj) valido FROM DUAL"), Binds({"cnpj='27.027.027/0001-24'"}),
         QStringLiteral("VALIDO\nS\n(1 row)\n")},
        {"VALIDA_PRE_PAGTO_FATURAMENTO",
         QStringLiteral("SELECT TARVO_VEN.PKG_ORDEM_VENDA.VALIDA_PRE_PAGTO_FATURAMENTO(:ID_ORDEM_VENDA) REGRA FROM DUAL"),
         Binds({"ID_ORDEM_VENDA=2701"}), QStringLiteral("REGRA\n1\n(1 row)\n")},
        {"RATEIO_DESPESAS_INVOICE",
         QStringLiteral("SELECT NVL(TARVO_VEN.PKG_INVOICE.RATEIO_DESPESAS_INVOICE(:ID_INVOICE, :CODIGO_CONTA_CONTABIL, "
                        ":SEQUENCIAL_NOTA_ENTRADA), 0) VALOR FROM DUAL"),
         Binds({"ID_INVOICE=2701", "CODIGO_CONTA_CONTABIL=2702", "SEQUENCIAL_NOTA_ENTRADA=2701"}), QStringLiteral("VALOR\n500\n(1 row)\n")},
        {"VALOR_ABERTO", QStringLiteral("SELECT TARVO_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO(:SEQUENCIAL_TITULO_PAGAR) VALOR FROM DUAL"),
         Binds({"SEQUENCIAL_TITULO_PAGAR=2701"}), QStringLiteral("VALOR\n6000,25\n(1 row)\n")},
        {"VALOR_PAGO", QStringLiteral("SELECT TARVO_FIN.PKG_TITULO_PAGAR.VALOR_PAGO(:SEQUENCIAL_TITULO_PAGAR) VALOR FROM DUAL"),
         Binds({"SEQUENCIAL_TITULO_PAGAR=2701"}), QStringLiteral("VALOR\n6000,25\n(1 row)\n")},
        {"VALOR_RECEBIMENTO_MOEDA",
         QStringLiteral("SELECT TARVO_FIN.PKG_RECEBIMENTO_FATURA.VALOR_RECEBIMENTO_MOEDA(:ID_RECEBIMENTO_FATURA) VALOR FROM DUAL"),
         Binds({"ID_RECEBIMENTO_FATURA=2701"}), QStringLiteral("VALOR\n216480\n(1 row)\n")},
        {"SIF_BLOQUEADO", QStringLiteral("SELECT SUBSTR(TARVO_FIN.PKG_CLIENTE.SIF_BLOQUEADO(:ID_LINHA_CLIENTE), 1, 250) SIF FROM DUAL"),
         Binds({"ID_LINHA_CLIENTE=2701"}), QStringLiteral("SIF\n2828, 4521\n(1 row)\n")},
        {"POSSUI_FILHOS",
         QStringLiteral("SELECT TARVO_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(:CODIGO_CONTA_CONTABIL) FILHOS FROM DUAL"),
         Binds({"CODIGO_CONTA_CONTABIL=2703"}), QStringLiteral("FILHOS\n1\n(1 row)\n")},
        {"EXISTE_CONTA_CONTABIL_CLIENTE",
         QStringLiteral("SELECT TARVO_fis.pkg_parametro_cliente.existe_conta_contabil_cliente(:p_codigo_empresa, :p_codigo_cliente) "
                        "resultado FROM tarvo.dual"),
         Binds({"p_codigo_empresa=27", "p_codigo_cliente=2701"}), QStringLiteral("RESULTADO\nS\n(1 row)\n")},
        {"EXISTE_CONTA_VINCULADA",
         QStringLiteral("SELECT TARVO_FIS.PKG_PARAMETRO_CLIENTE.EXISTE_CONTA_VINCULADA(:p_codigo_empresa, :p_codigo_cliente) "
                        "resultado FROM tarvo.dual"),
         Binds({"p_codigo_empresa=27", "p_codigo_cliente=2702"}), QStringLiteral("RESULTADO\nN\n(1 row)\n")},
    };
    // Expect is called once per row, so every row starts from its own copy and none can depend on
    // another.
    for (const auto& c : calls) Expect(c.routine, {{c.sql, c.binds, c.out}});
}

// The procedures in the blocks the screens run (the one without arguments bare and
// with empty parentheses); the next run reads what each left.
TEST_F(SqlTool, EveryProcedureRunsInABlockWithItsArgumentsAsBinds) {
    // The last argument is written into the block as 1; the billing case further down repeats the
    // call with 0 and expects the same read-back.
    const QString liberar = QStringLiteral(
        "BEGIN\n tarvo_ven.pkg_container.liberar_expedicao_faturamento(:id_invoice,:id_container,1);\nEND;");
    // This is run twice: on container 2703, just released, where it clears both columns, and on
    // 2701, where it must be refused with ORA-20006.
    const QString desfazer = QStringLiteral("BEGIN\n tarvo_ven.pkg_container.desfazer_liberar_exped_fat(:id_container);\nEND;");
    // NVL2 turns the order's number into PEDIDO or SEM PEDIDO, so the expected text says whether
    // an order is linked without naming its number. The user column is shown as stored.
    const QString liberacao = QStringLiteral(
        "SELECT NVL2(sequencial_pedido, 'PEDIDO', 'SEM PEDIDO') PEDIDO, usuario_liberacao_expedicao USUARIO "
        "FROM tarvo_ven.container WHERE id_container = :id_container");
    // A block answers "block done" and then one line per bind with its value, so such a step
    // proves only that the block ran. The effect is checked by the query after it, where a case
    // has one.
    const struct {
        const char* routine;
        // Steps run in the order written, on one file. In the freight case the two parts, 1999,04
        // and 1850,96, must add up to exactly 3850. In the COPIAR case, two copies of a container
        // with two products add 2 containers and 4 product rows to the single one of each already
        // on the invoice, giving 3 and 5.
        std::vector<Step> steps;
    } cases[] = {
        {"SET_NLS_PARAMETERS", {{QStringLiteral("BEGIN TARVO.SET_NLS_PARAMETERS; END;"), {}, QStringLiteral("block done\n")},
                                {QStringLiteral("BEGIN TARVO.SET_NLS_PARAMETERS(); END;"), {}, QStringLiteral("block done\n")}}},
        {"SET_EMPRESA",
         {{QStringLiteral("BEGIN TARVO.PKG_TARVO.SET_EMPRESA(:empresa); END;"), Binds({"empresa=27"}),
           QStringLiteral("block done\nempresa = 27\n")}}},
        {"LIBERAR_EXPEDICAO_FATURAMENTO and DESFAZER_LIBERAR_EXPED_FAT",
         {{liberar, Binds({"id_invoice=2703", "id_container=2703"}), QStringLiteral("block done\nid_invoice = 2703\nid_container = 2703\n")},
          {liberacao, Binds({"id_container=2703"}), QStringLiteral("PEDIDO | USUARIO\nPEDIDO | DEMO\n(1 row)\n")},
          {desfazer, Binds({"id_container=2703"}), QStringLiteral("block done\nid_container = 2703\n")},
          {liberacao, Binds({"id_container=2703"}), QStringLiteral("PEDIDO | USUARIO\nSEM PEDIDO | NULL\n(1 row)\n")},
          {desfazer, Binds({"id_container=2701"}), QStringLiteral("ORA-20006"), true}}},
        {"LIBERAR_EXPEDICAO_FATURAMENTO for billing",
         {{QStringLiteral("BEGIN\n tarvo_ven.pkg_container.liberar_expedicao_faturamento(:id_invoice, :id_container, 0);\nEND;"),
           Binds({"id_invoice=2703", "id_container=2703"}), QStringLiteral("block done\nid_invoice = 2703\nid_container = 2703\n")},
          {liberacao, Binds({"id_container=2703"}), QStringLiteral("PEDIDO | USUARIO\nPEDIDO | DEMO\n(1 row)\n")}}},
        {"RATEIO_VALOR_FRETE_MARITIMO",
         {{QStringLiteral("BEGIN TARVO_VEN.PKG_CONTAINER.RATEIO_VALOR_FRETE_MARITIMO(:codigo_empresa, :id_container, "
                          ":id_container_produto); END;"),
           Binds({"codigo_empresa=27", "id_container=2702", "id_container_produto=0"}),
           QStringLiteral("block done\ncodigo_empresa = 27\nid_container = 2702\nid_container_produto = 0\n")},
          {QStringLiteral("SELECT id_container_produto, valor_frete_maritimo FROM tarvo_ven.container_produto "
                          "WHERE id_container = :id_container ORDER BY 1"),
           Binds({"id_container=2702"}),  // the freight 3850 in parts by net weight
           QStringLiteral("ID_CONTAINER_PRODUTO | VALOR_FRETE_MARITIMO\n2703 | 1999,04\n2704 | 1850,96\n(2 rows)\n")}}},
        {"COPIAR",
         {{QStringLiteral("BEGIN TARVO_VEN.PKG_CONTAINER.COPIAR(:id_container, :id_invoice_destino, :quantidade); END;"),
           Binds({"id_container=2702", "id_invoice_destino=2703", "quantidade=2"}),
           QStringLiteral("block done\nid_container = 2702\nid_invoice_destino = 2703\nquantidade = 2\n")},
          {QStringLiteral("SELECT COUNT(DISTINCT c.id_container) CONTAINERS, COUNT(*) PRODUTOS FROM tarvo_ven.container c, "
                          "tarvo_ven.container_produto cp WHERE c.id_invoice = :id_invoice AND cp.id_container = c.id_container"),
           Binds({"id_invoice=2703"}), QStringLiteral("CONTAINERS | PRODUTOS\n3 | 5\n(1 row)\n")}}},
        {"COPIAR_ITENS_ORDEM_VENDA",
         {{QStringLiteral("BEGIN\n DELETE FROM TARVO.CLAUSULA_IN WHERE CHAVE = 1;\n INSERT INTO TARVO.CLAUSULA_IN (CHAVE, NUMERO) "
                          "VALUES (1, :item);\n TARVO_VEN.PKG_ORDEM_VENDA.COPIAR_ITENS_ORDEM_VENDA(:p_id_ordem_venda_destino);\nEND;"),
           Binds({"item=2701", "p_id_ordem_venda_destino=2702"}), QStringLiteral("block done\nitem = 2701\np_id_ordem_venda_destino = 2702\n")},
          {QStringLiteral("SELECT sequencial_produto, quantidade FROM tarvo_ven.ordem_venda_item WHERE id_ordem_venda = :o "
                          "ORDER BY id_ordem_venda_item"),
           Binds({"o=2702"}), QStringLiteral("SEQUENCIAL_PRODUTO | QUANTIDADE\n2703 | 24000\n2701 | 27000\n(2 rows)\n")}}},
        {"ATUALIZAR_TABELA_PRECO_CLIENTE",
         {{QStringLiteral("BEGIN\n TARVO_FIN.PKG_TIPO_CLIENTE.ATUALIZAR_TABELA_PRECO_CLIENTE(:SEQUENCIAL_TIPO_CLIENTE, :CODIGO_CLIENTE);\nEND;"),
           Binds({"SEQUENCIAL_TIPO_CLIENTE=2701", "CODIGO_CLIENTE=2702"}),
           QStringLiteral("block done\nSEQUENCIAL_TIPO_CLIENTE = 2701\nCODIGO_CLIENTE = 2702\n")},
          {QStringLiteral("SELECT sequencial_tabela_preco, padrao FROM tarvo_fin.cliente_tabela_preco WHERE codigo_cliente = :c "
                          "ORDER BY sequencial_tabela_preco"),
           Binds({"c=2702"}), QStringLiteral("SEQUENCIAL_TABELA_PRECO | PADRAO\n2701 | 1\n2702 | 0\n(2 rows)\n")}}},
        {"INSERE_CONTA_ANALITICA_CLIENTE",
         {{QStringLiteral("BEGIN\n TARVO_FIS.PKG_PARAMETRO_CLIENTE.INSERE_CONTA_ANALITICA_CLIENTE(:codigo_empresa, :codigo_cliente, "
                          ":codigo_conta_sintetica);\nEND;"),
           Binds({"codigo_empresa=27", "codigo_cliente=2702", "codigo_conta_sintetica=27200"}),
           QStringLiteral("block done\ncodigo_empresa = 27\ncodigo_cliente = 2702\ncodigo_conta_sintetica = 27200\n")},
          {QStringLiteral("SELECT TARVO_FIS.PKG_PARAMETRO_CLIENTE.EXISTE_CONTA_VINCULADA(:p_codigo_empresa, :p_codigo_cliente) "
                          "resultado FROM tarvo.dual"),
           Binds({"p_codigo_empresa=27", "p_codigo_cliente=2702"}), QStringLiteral("RESULTADO\nS\n(1 row)\n")}}},
    };
    for (const auto& c : cases) Expect(c.routine, c.steps);
}

// The session is the host's: its user and company come from the settings
// Session/User and Session/Company, and --user puts another user in its place.
TEST_F(SqlTool, RunsAsTheHostsSessionUserOrTheOneGiven) {
    // The query returns the user beside the permission, so each answer also shows whose session
    // gave it.
    const QString permissao = QStringLiteral("SELECT TARVO.PERMISSAO_EMPRESA(:CODIGO_EMPRESA) PERMITIDA, USER USUARIO FROM DUAL");
    const QStringList empresa = Binds({"CODIGO_EMPRESA=27"});
    // With no setting and no option the user is DEMO. The name given as outro comes back as OUTRO,
    // in capitals. The last two steps show that the permission follows the rows of usuario_empresa
    // and that a DELETE from one run is still in force in the next.
    Expect("PERMISSAO_EMPRESA",
           {{permissao, empresa, QStringLiteral("PERMITIDA | USUARIO\n1 | DEMO\n(1 row)\n")},
            {permissao, empresa + QStringList{QStringLiteral("--user"), QStringLiteral("outro")},
             QStringLiteral("PERMITIDA | USUARIO\n0 | OUTRO\n(1 row)\n")},
            // The demo user without company 27.
            {QStringLiteral("DELETE FROM tarvo.usuario_empresa WHERE username = 'DEMO' AND codigo_empresa = :CODIGO_EMPRESA"), empresa,
             QStringLiteral("1 row(s) changed\n")},
            {permissao, empresa, QStringLiteral("PERMITIDA | USUARIO\n0 | DEMO\n(1 row)\n")}});
    // Company 27 is chosen because it differs from the 1 that GET_EMPRESA answers without
    // settings, so the answer can only come from the variable.
    const QProcessEnvironment settings =
        Environment({QStringLiteral("TARVO_SESSION_USER=OUTRO"), QStringLiteral("TARVO_SESSION_COMPANY=27")});
    // The settings hold for every step here, and --user wins over them for its own run. This is a
    // new copy, so DEMO has company 27 again. The final query runs as OUTRO, which means the MARIA
    // it reads must have been stored by the release.
    Expect("Session settings",
           {{QStringLiteral("select TARVO.PKG_TARVO.Get_Empresa EMPRESA, USER USUARIO from dual"), {},
             QStringLiteral("EMPRESA | USUARIO\n27 | OUTRO\n(1 row)\n")},
            {permissao, empresa + QStringList{QStringLiteral("--user"), QStringLiteral("DEMO")},
             QStringLiteral("PERMITIDA | USUARIO\n1 | DEMO\n(1 row)\n")},
            // The release records the session user.
            {QStringLiteral("BEGIN tarvo_ven.pkg_container.liberar_expedicao_faturamento(:id_invoice,:id_container,1); END;"),
             Binds({"id_invoice=2703", "id_container=2703"}) + QStringList{QStringLiteral("--user"), QStringLiteral("MARIA")},
             QStringLiteral("block done\nid_invoice = 2703\nid_container = 2703\n")},
            {QStringLiteral("SELECT usuario_liberacao_expedicao FROM tarvo_ven.container WHERE id_container = 2703"), {},
             QStringLiteral("USUARIO_LIBERACAO_EXPEDICAO\nMARIA\n(1 row)\n")}},
           settings);
}

// Mistakes in the command line must end with status 2, apart from the 1 of a failed statement. A
// name made only of a blank counts as no name. No test creates x.db; it only fills the place of
// the file.
TEST_F(SqlTool, UserOptionIsTakenOnlyWithANameAndForRun) {
    const struct {
        QStringList args;
        const char* error;
    } cases[] = {
        {{QStringLiteral("run"), QStringLiteral("x.db"), QStringLiteral("--user")}, "--user takes a value"},
        {{QStringLiteral("run"), QStringLiteral("x.db"), QStringLiteral("--user"), QStringLiteral(" ")}, "--user takes the user's name"},
        {{QStringLiteral("translate"), QStringLiteral("--user"), QStringLiteral("DEMO")}, "--user goes with run"},
    };
    for (const auto& c : cases) {
        QProcess p;
        p.setProcessEnvironment(Environment());
        // The arguments are passed whole because RunTool puts "run" and a file first, which would
        // not allow the translate case.
        p.start(kProgram, c.args);
        // No statement is sent. Closing the input at once keeps a program that does read it from
        // waiting.
        p.closeWriteChannel();
        p.waitForFinished(600000);
        EXPECT_EQ(p.exitCode(), 2) << c.error;
        EXPECT_TRUE(QString::fromUtf8(p.readAllStandardError()).startsWith(QLatin1String(c.error))) << c.error;
    }
    QProcess help;
    help.start(kProgram, {QStringLiteral("--help")});
    help.waitForFinished(600000);
    const QString text = QString::fromUtf8(help.readAllStandardOutput());
    // Only the presence of each topic is checked, so the rest of the help can be reworded freely.
    for (const char* topic : {"--user NAME", "Session/User", "Session/Company"}) EXPECT_TRUE(text.contains(QLatin1String(topic))) << topic;
}

}  // namespace
