// Anonymous blocks run by the interpreter: control flow, cursor attributes, binds
// in and out, exceptions and handlers, transactions and the table lock.
#include <QTemporaryDir>

#include "OracleFixture.h"
#include "platform/db/DatabaseError.h"

namespace {

// Every test starts with companies 1 to 3, named E1 to E3, with UF left NULL, a session user ANA
// and one registered procedure. Row counts and values expected below build on exactly this state.
class BlockTest : public OracleFixture {
protected:
    void SetUp() override {
        OracleFixture::SetUp();
        // Writes its result into the second argument, which the interpreter must carry back to the
        // bind passed there. With fewer than two arguments at() throws instead of writing past the
        // end.
        connection.Routines().AddProcedure(QStringLiteral("TARVO.PKG_TESTE.DOBRA"), [](db::Connection&, std::vector<db::Value>& args) {
            args.at(1) = db::Value(args.at(0).AsFloat() * 2);
        });
        Attach();
        connection.SetSessionValue(QStringLiteral("USER"), QStringLiteral("ANA"));
        // arg() replaces both occurrences of %1, so one value fills the code and the name.
        for (int i = 1; i <= 3; ++i)
            connection.Execute(QStringLiteral("INSERT INTO TARVO_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (%1, 'E%1')").arg(i));
    }
    // Gives the message of the exception, or a marker that cannot be mistaken for one, so a test
    // can compare the exact text or only require that something failed.
    QString Error(const QString& sql, db::Params params = {}) {
        try {
            connection.Execute(sql, params);
        } catch (const std::exception& e) {
            return QString::fromUtf8(e.what());
        }
        return QStringLiteral("<no error>");
    }
};

// On the first pass the UPDATE touches no row, so SQL%NOTFOUND is true and the row is inserted
// with id 1. On the second pass the UPDATE finds it, leaving one row with the new content.
TEST_F(BlockTest, PreferenceBlockInsertsOnceThenUpdates) {
    const QString block = QStringLiteral(
        "BEGIN UPDATE TARVO.PREFERENCIA_USUARIO SET PREFERENCIA = :PREFERENCIA WHERE USERNAME = USER AND FORM = :FORM; "
        "IF SQL%NOTFOUND THEN INSERT INTO TARVO.PREFERENCIA_USUARIO (ID_PREFERENCIA_USUARIO, USERNAME, FORM, PREFERENCIA) "
        "VALUES (TARVO.SQ_PREFERENCIA_USUARIO.NEXTVAL, USER, :FORM, :PREFERENCIA); END IF; END;");
    for (const char* content : {"primeiro", "segundo"}) {
        db::Params p;
        // Added in a different order from the block, where each name also appears twice, so binds
        // have to be matched by name and not by position.
        p.Add(QStringLiteral("FORM"), QStringLiteral("F_Cliente"));
        p.Add(QStringLiteral("PREFERENCIA")).SetAsBlob(QByteArray(content));
        connection.Execute(block, p);
    }
    EXPECT_EQ(Rows(QStringLiteral("SELECT ID_PREFERENCIA_USUARIO, USERNAME, FORM, PREFERENCIA FROM TARVO.PREFERENCIA_USUARIO")),
              QStringList{QStringLiteral("1|ANA|F_Cliente|segundo")});
}

// With limite 2, company 1 adds 1, company 2 falls to ELSE and adds 10, and company 3 adds 100,
// giving 111. The update inside the loop skips E2, so two rows have UF 'SP' and SQL%ROWCOUNT is 2.
// It is read directly after its UPDATE because the later SELECT INTO sets it anew.
TEST_F(BlockTest, LoopsConditionsAndOutBinds) {
    db::Params p;
    p.Add(QStringLiteral("limite"), 2);
    p.Add(QStringLiteral("soma"), {}, db::ParamDirection::Out);
    p.Add(QStringLiteral("nomes"), {}, db::ParamDirection::Out);
    p.Add(QStringLiteral("linhas"), {}, db::ParamDirection::Out);
    connection.Execute(QStringLiteral(
                           "DECLARE v_soma NUMBER := 0; v_nomes VARCHAR2(100); "
                           "BEGIN "
                           "  FOR reg IN (SELECT CODIGO_EMPRESA, RAZAO_SOCIAL FROM TARVO_FIS.EMPRESA ORDER BY CODIGO_EMPRESA) LOOP "
                           "    IF reg.CODIGO_EMPRESA > :limite THEN v_soma := v_soma + 100; "
                           "    ELSIF reg.CODIGO_EMPRESA = 1 THEN v_soma := v_soma + 1; "
                           "    ELSE v_soma := v_soma + 10; END IF; "
                           "    UPDATE TARVO_FIS.EMPRESA SET UF = 'SP' WHERE CODIGO_EMPRESA = reg.CODIGO_EMPRESA AND reg.RAZAO_SOCIAL <> 'E2'; "
                           "  END LOOP; "
                           "  UPDATE TARVO_FIS.EMPRESA SET RAMO_ATIVIDADE = 'X' WHERE UF = 'SP'; "
                           "  :linhas := SQL%ROWCOUNT; :soma := v_soma; "
                           "  SELECT RAZAO_SOCIAL INTO v_nomes FROM TARVO_FIS.EMPRESA WHERE CODIGO_EMPRESA = 3; :nomes := v_nomes; "
                           "END;"),
                       p);
    EXPECT_EQ(p.ParamByName(QStringLiteral("soma")).AsInteger(), 111);
    EXPECT_EQ(p.ParamByName(QStringLiteral("linhas")).AsInteger(), 2);
    EXPECT_EQ(p.ParamByName(QStringLiteral("nomes")).AsString(), QStringLiteral("E3"));
}

// The bind :saida receives what the procedure left in its second argument, 21 * 2 = 42. Calling a
// name nobody registered must fail with Oracle's message and name the procedure in full.
TEST_F(BlockTest, ProcedureCallsWriteOutArguments) {
    db::Params p;
    p.Add(QStringLiteral("entrada"), 21);
    p.Add(QStringLiteral("saida"), {}, db::ParamDirection::Out);
    connection.Execute(QStringLiteral("BEGIN TARVO.PKG_TESTE.DOBRA(:entrada, :saida); END;"), p);
    EXPECT_EQ(p.ParamByName(QStringLiteral("saida")).AsInteger(), 42);
    EXPECT_EQ(Error(QStringLiteral("BEGIN TARVO.PKG_TESTE.NAO_HA; END;")),
              QStringLiteral("ORA-06550: PLS-00201: identifier 'TARVO.PKG_TESTE.NAO_HA' must be declared"));
}

// In the second case the first handler does not fit and must be passed over. In the fifth,
// SQL%NOTFOUND still describes the failed SELECT inside the handler. In the last, the inner block
// has no fitting handler, so the exception moves to the outer one.
TEST_F(BlockTest, HandlersCatchByName) {
    db::Params p;
    p.Add(QStringLiteral("r"), {}, db::ParamDirection::Out);
    const struct {
        // Placed between BEGIN and END, so it may bring its own EXCEPTION part and must end with a
        // semicolon.
        const char* body;
        const char* result;
    } cases[] = {
        {"SELECT RAZAO_SOCIAL INTO v FROM TARVO_FIS.EMPRESA WHERE CODIGO_EMPRESA = 99; :r := v; "
         "EXCEPTION WHEN NO_DATA_FOUND THEN :r := 'nenhuma';",
         "nenhuma"},
        {"SELECT RAZAO_SOCIAL INTO v FROM TARVO_FIS.EMPRESA; EXCEPTION WHEN NO_DATA_FOUND THEN :r := 'nenhuma'; "
         "WHEN TOO_MANY_ROWS THEN :r := 'muitas';",
         "muitas"},
        {"INSERT INTO TARVO_FIS.EMPRESA (CODIGO_EMPRESA) VALUES (1); :r := 'inseriu'; EXCEPTION WHEN DUP_VAL_ON_INDEX THEN :r := 'duplicada';",
         "duplicada"},
        {"RAISE_APPLICATION_ERROR(-20001, 'Falhou'); EXCEPTION WHEN OTHERS THEN :r := 'outros';", "outros"},
        {"SELECT RAZAO_SOCIAL INTO v FROM TARVO_FIS.EMPRESA WHERE 1 = 0; "
         "EXCEPTION WHEN NO_DATA_FOUND THEN IF SQL%NOTFOUND THEN :r := 'notfound'; ELSE :r := 'found'; END IF;",
         "notfound"},
        {"BEGIN RAISE NO_DATA_FOUND; EXCEPTION WHEN TOO_MANY_ROWS THEN :r := 'errado'; END; "
         "EXCEPTION WHEN NO_DATA_FOUND THEN :r := 'externo';",
         "externo"},
    };
    // The same bind serves all cases. Each expects a different text, so a value left from the
    // previous case cannot pass for the right answer.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        connection.Execute(QStringLiteral("DECLARE v VARCHAR2(100); BEGIN %1 END;").arg(QString::fromUtf8(c.body)), p);
        EXPECT_EQ(p.ParamByName(QStringLiteral("r")).AsString(), QString::fromUtf8(c.result));
    }
}

// Without a handler the block's insert of company 4 is undone, which leaves three rows and no open
// transaction.
TEST_F(BlockTest, UnhandledErrorUndoesTheWholeBlock) {
    EXPECT_EQ(Error(QStringLiteral("BEGIN INSERT INTO TARVO_FIS.EMPRESA (CODIGO_EMPRESA) VALUES (4); "
                                   "RAISE_APPLICATION_ERROR(-20005, 'Nota sem itens'); END;")),
              QStringLiteral("ORA-20005: Nota sem itens"));
    EXPECT_EQ(Value(QStringLiteral("SELECT COUNT(*) FROM TARVO_FIS.EMPRESA")), QStringLiteral("3"));
    EXPECT_FALSE(connection.InTransaction());
    // Inside the caller's transaction only the block's own work goes.
    connection.StartTransaction();
    // Company 5 is the caller's own work and makes four rows. The failing block deletes them all
    // before its insert breaks on the NULL key; the count of four afterwards shows that the delete
    // was undone and company 5 kept.
    connection.Execute(QStringLiteral("INSERT INTO TARVO_FIS.EMPRESA (CODIGO_EMPRESA) VALUES (5)"));
    EXPECT_NE(Error(QStringLiteral("BEGIN DELETE TARVO_FIS.EMPRESA; INSERT INTO TARVO_FIS.EMPRESA (CODIGO_EMPRESA) VALUES (NULL); END;")),
              QStringLiteral("<no error>"));
    EXPECT_TRUE(connection.InTransaction());
    EXPECT_EQ(Value(QStringLiteral("SELECT COUNT(*) FROM TARVO_FIS.EMPRESA")), QStringLiteral("4"));
    connection.Rollback();
}

// COMMIT makes 'PR' permanent together with the caller's transaction. The second update then
// belongs to new work, which ROLLBACK discards, so company 2 keeps NULL.
TEST_F(BlockTest, CommitInsideABlockEndsTheCallersTransaction) {
    connection.StartTransaction();
    connection.Execute(QStringLiteral("BEGIN UPDATE TARVO_FIS.EMPRESA SET UF = 'PR' WHERE CODIGO_EMPRESA = 1; COMMIT; "
                                      "UPDATE TARVO_FIS.EMPRESA SET UF = 'SC' WHERE CODIGO_EMPRESA = 2; ROLLBACK; END;"));
    EXPECT_FALSE(connection.InTransaction());
    // No transaction is open any more, so this must neither fail nor take back the committed 'PR'.
    connection.Rollback();
    EXPECT_EQ(Rows(QStringLiteral("SELECT CODIGO_EMPRESA, UF FROM TARVO_FIS.EMPRESA ORDER BY 1")),
              (QStringList{QStringLiteral("1|PR"), QStringLiteral("2|<null>"), QStringLiteral("3|<null>")}));
}

// RETURNING INTO also has to work in a plain INSERT outside a block. The sequence starts fresh in
// each test, so the id is 1.
TEST_F(BlockTest, ReturningIntoFillsTheBind) {
    db::Params p;
    p.Add(QStringLiteral("id"), {}, db::ParamDirection::Out);
    connection.Execute(QStringLiteral("INSERT INTO TARVO.PREFERENCIA_USUARIO (ID_PREFERENCIA_USUARIO, USERNAME, FORM) "
                                      "VALUES (TARVO.SQ_PREFERENCIA_USUARIO.NEXTVAL, USER, 'F') RETURNING ID_PREFERENCIA_USUARIO INTO :id"),
                       p);
    EXPECT_EQ(p.ParamByName(QStringLiteral("id")).AsInteger(), 1);
}

TEST_F(BlockTest, SetRoleRunsTheRoleProcedureWithoutShowingThePassword) {
    // Captured by reference while the connection outlives this test body, so the role procedure
    // must not be called after the test returns.
    QString given;
    connection.Routines().AddProcedure(QStringLiteral("SYS.SET_ROLE"), [&](db::Connection&, std::vector<db::Value>& args) {
        given = args.at(0).AsString() + QLatin1Char('/') + args.at(1).AsString();
    });
    connection.Execute(QStringLiteral("SET ROLE TARVO_USER IDENTIFIED BY \"s3nha\""));
    EXPECT_EQ(given, QStringLiteral("TARVO_USER/s3nha"));
    // Joins all described lines first, so the password would be noticed in whichever line it
    // turned up.
    EXPECT_EQ(dialect->Describe(QStringLiteral("SET ROLE TARVO_USER IDENTIFIED BY \"s3nha\"")).join(QString()).contains(QStringLiteral("s3nha")), false);
}

// Two workstations numbering invoices: the second lock waits for the first
// transaction and fails clearly when the wait runs out; after the commit it gets it.
TEST(BlockLockTest, LockTableHoldsTheWriteLockUntilCommit) {
    // Two connections can only share a database through a file. The directory is declared before
    // the connections, so it is removed after both have been destroyed.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("lock.db"));
    db::Connection first, second;
    first.Open(file);
    // The schema is stored in the file, so loading it through the first connection serves both.
    oracle::LoadSchemaFolder(first.Handle(), OracleFixture::SchemaFolder());
    first.SetDialect(std::make_shared<oracle::OracleDialect>());
    second.Open(file);
    second.SetDialect(std::make_shared<oracle::OracleDialect>());
    // Keeps the wait for the lock short, since the first session does not let go until the second
    // has failed.
    second.SetBusyTimeout(50);
    const QString lock = QStringLiteral("Begin \nlock table tarvo_mat.nota_saida_sequencia in exclusive mode; \nEnd; ");

    first.StartTransaction();
    first.Execute(lock);
    // The attempt must throw; reaching the line after Execute is itself the failure. The message
    // has to name the table in capitals although the statement writes it in lower case.
    try {
        second.Execute(lock);
        ADD_FAILURE() << "two sessions held the lock";
    } catch (const std::exception& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith(QStringLiteral("ORA-00054: resource busy"))) << e.what();
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("TARVO_MAT.NOTA_SAIDA_SEQUENCIA"))) << e.what();
    }
    first.Commit();
    // The transaction is opened before the block so that the lock outlasts the block's END and is
    // held until Commit.
    second.StartTransaction();
    second.Execute(lock);
    EXPECT_TRUE(second.InTransaction());
    second.Commit();
}

}  // namespace
