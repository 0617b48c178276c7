// Oracle's results for each construct, run on the embedded database (NULL cases
// included). Rows are compared as text, columns joined by "|", NULL as "<null>".
#include <sqlite3.h>

#include "OracleFixture.h"
#include "platform/db/oracle/functions/SessionSettings.h"

namespace {

// Every test starts from a new database with the same few rows, so a test may change them without
// affecting another. The rows are chosen for their gaps: missing names, links and numbers give the
// NULL cases something to show.
class RunTest : public OracleFixture {
protected:
    void SetUp() override {
        OracleFixture::SetUp();
        // The function reads the session value EMPRESA at the time of the call, so a test decides
        // its result with SetSessionValue. Where the value has not been set, the result is NULL.
        connection.Routines().AddFunction(QStringLiteral("TARVO.PKG_TARVO.GET_EMPRESA"),
                                          [](db::Connection& c, const std::vector<db::Value>&) { return c.SessionValue(QStringLiteral("EMPRESA")); });
        // The inserts below need the schema's tables, which are loaded here.
        Attach();
        // Invoice 200 belongs to order 10, which has no carrier; 201 to order 11 with carrier 5
        // and its entity 70; 202 to no order; 203 to order 12, whose carrier 6 has no entity.
        // Orders 10 and 12 share the number 100, which is allowed because they belong to different
        // companies. Rows that others point to are inserted first. Changing any of this changes
        // the expected results of the tests below.
        for (const char* sql : {
                 "INSERT INTO TARVO_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, RAMO_ATIVIDADE, UF) VALUES (1, 'Alfa', 'Ind', 'SP')",
                 "INSERT INTO TARVO_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, RAMO_ATIVIDADE, UF) VALUES (2, 'beta', '', 'RS')",
                 "INSERT INTO TARVO_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, RAMO_ATIVIDADE, UF) VALUES (3, NULL, 'Com', NULL)",
                 "INSERT INTO TARVO_VEN.ENTIDADE (ID_ENTIDADE, NOME, CPF_CNPJ) VALUES (70, 'Ent T', '11222333000181')",
                 "INSERT INTO TARVO_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL, ID_ENTIDADE) VALUES (5, 'Transp A', 70)",
                 "INSERT INTO TARVO_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL, ID_ENTIDADE) VALUES (6, 'Transp B', NULL)",
                 "INSERT INTO TARVO_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, NUMERO_PEDIDO) VALUES (10, 1, 100)",
                 "INSERT INTO TARVO_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, NUMERO_PEDIDO, SEQUENCIAL_TRANSPORTADORA) VALUES (11, 1, 101, 5)",
                 "INSERT INTO TARVO_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, NUMERO_PEDIDO, SEQUENCIAL_TRANSPORTADORA) VALUES (12, 2, 100, 6)",
                 "INSERT INTO TARVO_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, NOTA_SAIDA, SEQUENCIAL_PEDIDO) VALUES (200, 1, 5, 10)",
                 "INSERT INTO TARVO_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, NOTA_SAIDA, SEQUENCIAL_PEDIDO) VALUES (201, 1, NULL, 11)",
                 "INSERT INTO TARVO_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, NOTA_SAIDA, SEQUENCIAL_PEDIDO) VALUES (202, 2, 3, NULL)",
                 "INSERT INTO TARVO_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, NOTA_SAIDA, SEQUENCIAL_PEDIDO) VALUES (203, 2, 4, 12)",
             })
            connection.Execute(QString::fromUtf8(sql));
    }
    // Tells whether the connection has an engine function of this name. The name may be given in
    // upper case, since the query lowers it to match SQLite's list.
    bool HasFunction(const char* name) {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(connection.Handle(), "SELECT 1 FROM pragma_function_list WHERE name = lower(?1)", -1, &st, nullptr);
        // SQLITE_STATIC makes SQLite use the caller's buffer without copying it, so the name must
        // stay alive until the statement is finalized.
        sqlite3_bind_text(st, 1, name, -1, SQLITE_STATIC);
        const bool found = sqlite3_step(st) == SQLITE_ROW;
        sqlite3_finalize(st);
        return found;
    }
};

// One construct with its Oracle statement and the rows it must give. A case that leaves `needs`
// null runs whatever functions the connection has.
struct Case {
    const char* construct;
    const char* oracle;
    QStringList rows;
    const char* needs = nullptr;  // an engine function of the function library the case relies on
};

// Fills in the clock, one invoice date and the session values first, then runs the table of cases
// against them. The cases only read, so they can be reordered or added to freely.
TEST_F(RunTest, ConstructsGiveOracleResults) {
    const QString null = QStringLiteral("<null>");
    // In the chained joins invoice 200 stops at its order and 202 has none, so the columns beyond
    // are NULL but the invoices stay. With P.CODIGO_EMPRESA(+) = 2 only order 12 can match, so 203
    // shows 100 and the others NULL; without the (+) the NULL rows fail the condition and 203
    // alone is left. ROWNUM counts rows as they are read, before sorting or grouping: invoices 200
    // to 203 get 1 to 4, so the highest is 2 for company 1 and 4 for company 2.
    const Case cases[] = {
        {"chained (+) joins keep every invoice, listed in any order",
         "SELECT N.SEQUENCIAL_NOTA_SAIDA, P.NUMERO_PEDIDO, T.RAZAO_SOCIAL, E.NOME "
         "FROM TARVO_VEN.ENTIDADE E, TARVO_VEN.TRANSPORTADORA T, TARVO_VEN.PEDIDO P, TARVO_MAT.NOTA_SAIDA N "
         "WHERE E.ID_ENTIDADE(+) = T.ID_ENTIDADE AND T.SEQUENCIAL_TRANSPORTADORA(+) = P.SEQUENCIAL_TRANSPORTADORA "
         "AND P.SEQUENCIAL_PEDIDO(+) = N.SEQUENCIAL_PEDIDO ORDER BY 1",
         {"200|100|<null>|<null>", "201|101|Transp A|Ent T", "202|<null>|<null>|<null>", "203|100|Transp B|<null>"}},
        {"a constant (+) condition belongs to the join, not the filter",
         "SELECT N.SEQUENCIAL_NOTA_SAIDA, P.NUMERO_PEDIDO FROM TARVO_MAT.NOTA_SAIDA N, TARVO_VEN.PEDIDO P "
         "WHERE P.SEQUENCIAL_PEDIDO(+) = N.SEQUENCIAL_PEDIDO AND P.CODIGO_EMPRESA(+) = 2 ORDER BY 1",
         {"200|<null>", "201|<null>", "202|<null>", "203|100"}},
        {"a condition on the outer table without (+) filters",
         "SELECT N.SEQUENCIAL_NOTA_SAIDA FROM TARVO_MAT.NOTA_SAIDA N, TARVO_VEN.PEDIDO P "
         "WHERE P.SEQUENCIAL_PEDIDO(+) = N.SEQUENCIAL_PEDIDO AND P.CODIGO_EMPRESA = 2",
         {"203"}},
        {"a date joined to a text reads in the session's date format",
         "SELECT 'DEMO - ' || TO_DATE('15/03/2024 10:30', 'DD/MM/YYYY HH24:MI') || '.' FROM DUAL", {"DEMO - 15/03/2024."}},
        {"NULLs sort last ascending", "SELECT NOTA_SAIDA FROM TARVO_MAT.NOTA_SAIDA ORDER BY 1", {"3", "4", "5", null}},
        {"NULLs sort first descending", "SELECT NOTA_SAIDA FROM TARVO_MAT.NOTA_SAIDA ORDER BY NOTA_SAIDA DESC", {null, "5", "4", "3"}},
        {"ROWNUM <= n", "SELECT COUNT(*) FROM (SELECT 1 FROM TARVO_MAT.NOTA_SAIDA WHERE ROWNUM <= 2)", {"2"}},
        {"ROWNUM = 1", "SELECT SEQUENCIAL_NOTA_SAIDA FROM TARVO_MAT.NOTA_SAIDA WHERE CODIGO_EMPRESA = 2 AND ROWNUM = 1", {"202"}},
        {"ROWNUM = 2 finds nothing", "SELECT SEQUENCIAL_NOTA_SAIDA FROM TARVO_MAT.NOTA_SAIDA WHERE ROWNUM = 2", {}},
        {"ROWNUM limits before counting", "SELECT COUNT(*) FROM TARVO_MAT.NOTA_SAIDA WHERE ROWNUM < 3", {"2"}},
        {"ROWNUM limits before sorting", "SELECT SEQUENCIAL_NOTA_SAIDA FROM TARVO_MAT.NOTA_SAIDA WHERE ROWNUM <= 2 ORDER BY 1 DESC",
         {"201", "200"}},
        {"top rows of a sorted sub-query", "SELECT * FROM (SELECT SEQUENCIAL_NOTA_SAIDA FROM TARVO_MAT.NOTA_SAIDA ORDER BY 1 DESC) WHERE ROWNUM <= 2",
         {"203", "202"}},
        {"ROWID finds the row again", "SELECT E.CODIGO_EMPRESA FROM TARVO_FIS.EMPRESA E WHERE E.ROWID = (SELECT MAX(ROWID) FROM TARVO_FIS.EMPRESA)",
         {"3"}},
        {"ROWNUM value is given before sorting", "SELECT ROWNUM, RAZAO_SOCIAL FROM TARVO_FIS.EMPRESA ORDER BY CODIGO_EMPRESA DESC",
         {"3|<null>", "2|beta", "1|Alfa"}},
        {"max(ROWNUM) per group", "SELECT N.CODIGO_EMPRESA, MAX(ROWNUM) NUM FROM TARVO_MAT.NOTA_SAIDA N GROUP BY N.CODIGO_EMPRESA ORDER BY 1",
         {"1|2", "2|4"}},
        {"COUNT(1) OVER ()", "SELECT CODIGO_EMPRESA, COUNT(1) OVER() QUANTIDADE FROM TARVO_FIS.EMPRESA ORDER BY 1", {"1|3", "2|3", "3|3"}},
        {"MINUS", "SELECT CODIGO_EMPRESA FROM TARVO_FIS.EMPRESA MINUS SELECT CODIGO_EMPRESA FROM TARVO_VEN.PEDIDO", {"3"}},
        {"UNION ALL keeps duplicates, ORDER BY position",
         "SELECT CODIGO_EMPRESA FROM TARVO_VEN.PEDIDO UNION ALL SELECT CODIGO_EMPRESA FROM TARVO_FIS.EMPRESA WHERE UF IS NULL ORDER BY 1 DESC",
         {"3", "2", "1", "1"}},
        {"correlated scalar sub-query",
         "SELECT E.CODIGO_EMPRESA, (SELECT COUNT(*) FROM TARVO_VEN.PEDIDO P WHERE P.CODIGO_EMPRESA = E.CODIGO_EMPRESA) N FROM TARVO_FIS.EMPRESA E ORDER BY 1",
         {"1|2", "2|1", "3|0"}},
        {"'' stored is NULL", "SELECT CODIGO_EMPRESA FROM TARVO_FIS.EMPRESA WHERE RAMO_ATIVIDADE IS NULL", {"2"}},
        {"comparing with '' is never true", "SELECT COUNT(*) FROM TARVO_FIS.EMPRESA WHERE RAMO_ATIVIDADE = ''", {"0"}},
        {"LIKE is case-sensitive", "SELECT RAZAO_SOCIAL FROM TARVO_FIS.EMPRESA WHERE RAZAO_SOCIAL LIKE 'b%' OR RAZAO_SOCIAL LIKE 'A_F%'", {"beta"}},
        {"DUAL", "SELECT * FROM DUAL", {"X"}},
        {"package function without parentheses",
         "SELECT RAZAO_SOCIAL FROM TARVO_FIS.EMPRESA WHERE CODIGO_EMPRESA = TARVO.PKG_TARVO.GET_EMPRESA", {"beta"}},
        {"USER", "SELECT USER FROM DUAL", {"MARIA"}},
        {"unqualified table name", "SELECT COUNT(*) FROM EMPRESA", {"3"}},
        {"DECODE matches NULL with NULL", "SELECT CODIGO_EMPRESA, DECODE(UF, NULL, 'nulo', 'SP', 'paulista', 'outro') FROM TARVO_FIS.EMPRESA ORDER BY 1",
         {"1|paulista", "2|outro", "3|nulo"}, "ORA_DECODE"},
        {"|| skips NULL", "SELECT 'a' || UF || 'b' FROM TARVO_FIS.EMPRESA ORDER BY CODIGO_EMPRESA", {"aSPb", "aRSb", "ab"}, "ORA_CONCAT"},
        {"NVL", "SELECT NVL(RAZAO_SOCIAL, '?') FROM TARVO_FIS.EMPRESA ORDER BY CODIGO_EMPRESA", {"Alfa", "beta", "?"}, "ORA_NVL"},
        {"exact division", "SELECT 10 / 4, 7 / 7 FROM DUAL", {"2.5|1"}, "ORA_DIV"},
        {"TO_CHAR of a DATE column", "SELECT TO_CHAR(DATA_EMISSAO, 'DD/MM/YYYY') FROM TARVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 200",
         {"29/02/2024"}, "ORA_TO_CHAR_DATE"},
        {"TRUNC of SYSDATE and date arithmetic", "SELECT TO_CHAR(TRUNC(SYSDATE) + 1, 'DD/MM/YYYY HH24:MI'), SYSDATE - TRUNC(SYSDATE) FROM DUAL",
         {"16/03/2024 00:00|0.5"}, "ORA_TRUNC_DATE"},
        {"ADD_MONTHS keeps the month's end", "SELECT TO_CHAR(ADD_MONTHS(DATA_EMISSAO, 12), 'DD/MM/YYYY') FROM TARVO_MAT.NOTA_SAIDA "
         "WHERE DATA_EMISSAO IS NOT NULL", {"28/02/2025"}, "ORA_ADD_MONTHS"},
        {"NULL through text functions", "SELECT NVL2(UF, 'com', 'sem'), SUBSTR(UF, 3), LENGTH(RAZAO_SOCIAL) FROM TARVO_FIS.EMPRESA ORDER BY CODIGO_EMPRESA",
         {"com|<null>|4", "com|<null>|4", "sem|<null>|<null>"}, "ORA_NVL2"},
        {"GREATEST with a NULL is NULL", "SELECT GREATEST(1, NOTA_SAIDA) FROM TARVO_MAT.NOTA_SAIDA ORDER BY SEQUENCIAL_NOTA_SAIDA",
         {"5", "<null>", "3", "4"}, "ORA_GREATEST"},
        {"a date compared with a text in the session's format", "SELECT SEQUENCIAL_NOTA_SAIDA FROM TARVO_MAT.NOTA_SAIDA WHERE DATA_EMISSAO = '29/02/2024'",
         {"200"}, "ORA_TO_DATE"},
        {"LISTAGG", "SELECT LISTAGG(UF, ',') FROM (SELECT UF FROM TARVO_FIS.EMPRESA ORDER BY CODIGO_EMPRESA)", {"SP,RS"}, "ORA_LISTAGG"},
        {"REGEXP_LIKE as a condition", "SELECT CODIGO_EMPRESA FROM TARVO_FIS.EMPRESA WHERE REGEXP_LIKE(RAZAO_SOCIAL, '^[a-z]')", {"2"}, "ORA_REGEXP_LIKE"},
        {"DECODE in ORDER BY", "SELECT CODIGO_EMPRESA FROM TARVO_FIS.EMPRESA ORDER BY DECODE(UF, 'RS', 0, 1), 1", {"2", "1", "3"}, "ORA_DECODE"},
    };
    // A fixed noon makes the date cases repeatable: TRUNC(SYSDATE) + 1 is 16/03/2024 00:00, and
    // SYSDATE - TRUNC(SYSDATE) is twelve hours of twenty-four, 0.5.
    if (auto* settings = oracle::SessionSettings::Of(connection.Handle()))
        settings->fixedNow = QDateTime(QDate(2024, 3, 15), QTime(12, 0));
    // Invoice 200 alone gets a date, so the date cases expect a single row. A leap day is used
    // because twelve months later there is no 29 February, and ADD_MONTHS must give 28/02/2025.
    connection.Execute(QStringLiteral("UPDATE TARVO_MAT.NOTA_SAIDA SET DATA_EMISSAO = TO_DATE('29/02/2024', 'DD/MM/YYYY') "
                                      "WHERE SEQUENCIAL_NOTA_SAIDA = 200"));
    // GET_EMPRESA returns this value, so the case that calls it without parentheses finds company
    // 2, beta.
    connection.SetSessionValue(QStringLiteral("EMPRESA"), 2);
    connection.SetSessionValue(QStringLiteral("USER"), QStringLiteral("MARIA"));
    // Each case has its own try, so one that throws is reported and the rest still run.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.construct);
        if (c.needs && !HasFunction(c.needs)) continue;  // runs once the function library is on the connection
        try {
            // The translated statement is added to the message only when the rows differ, which
            // shows what the engine was really given.
            EXPECT_EQ(Rows(QString::fromUtf8(c.oracle)), c.rows) << dialect->Translate(QString::fromUtf8(c.oracle)).sql.toStdString();
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what() << "\n" << c.oracle;
        }
    }
}

// The second call leaves out the owner and must still advance the same sequence, from 1 to 2.
// CURRVAL then repeats the 2 without advancing.
TEST_F(RunTest, SequencesCountPerSessionAndCurrvalFollows) {
    EXPECT_EQ(Value(QStringLiteral("SELECT TARVO.SQ_PREFERENCIA_USUARIO.NEXTVAL FROM DUAL")), QStringLiteral("1"));
    EXPECT_EQ(Value(QStringLiteral("SELECT SQ_PREFERENCIA_USUARIO.NEXTVAL FROM DUAL")), QStringLiteral("2"));
    EXPECT_EQ(Value(QStringLiteral("SELECT TARVO.SQ_PREFERENCIA_USUARIO.CURRVAL FROM DUAL")), QStringLiteral("2"));
    try {
        // A misspelt sequence must be refused; if it were created on first use, it would quietly
        // start counting at 1.
        Value(QStringLiteral("SELECT TARVO.SQ_NAO_EXISTE.NEXTVAL FROM DUAL"));
        ADD_FAILURE() << "an unknown sequence gave a number";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "ORA-02289: sequence TARVO.SQ_NAO_EXISTE does not exist");
    }
}

// Replaces the dialect while the connection is open and then uses things the first dialect had set
// up: a sequence and a stored function.
TEST_F(RunTest, ADialectReplacedOnAnOpenConnectionLeavesNothingDangling) {
    // Uses the sequence under the first dialect, so that there is a count to carry over.
    EXPECT_EQ(Value(QStringLiteral("SELECT TARVO.SQ_PREFERENCIA_USUARIO.NEXTVAL FROM DUAL")), QStringLiteral("1"));
    connection.SetDialect(std::make_shared<oracle::OracleDialect>());
    // Gives up the fixture's own reference, so that the first dialect is not kept alive by the
    // test. An engine function still pointing to it would then fail in the next query. From here
    // on `dialect` is null and must not be used.
    dialect.reset();
    // The 2 shows that the count outlives the dialect that began it. The company is NULL because
    // this test sets no EMPRESA value.
    EXPECT_EQ(Value(QStringLiteral("SELECT TARVO.SQ_PREFERENCIA_USUARIO.NEXTVAL, TARVO.PKG_TARVO.GET_EMPRESA FROM DUAL")), QStringLiteral("2|<null>"));
}

// SQLite words its errors in its own way, so these cases check that the Oracle number, the
// constraint and its schema are all put into the text.
TEST_F(RunTest, EngineErrorsNameWhatFailedAsOracleDoes) {
    // Number 100 of company 1 is already held by order 10, so a new key 13 still breaks the unique
    // number. The second case repeats the key 10 and leaves the number out, so the primary key is
    // what it breaks. No receivable has been inserted yet, which leaves 999 without a parent.
    const struct {
        const char* oracle;
        const char* text;
    } cases[] = {
        {"INSERT INTO TARVO_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, NUMERO_PEDIDO) VALUES (13, 1, 100)",
         "ORA-00001: unique constraint (TARVO_VEN.PEDIDO_NUMERO_UK) violated"},
        {"INSERT INTO TARVO_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA) VALUES (10, 1)",
         "ORA-00001: unique constraint (TARVO_VEN.PEDIDO_PK) violated"},
        {"INSERT INTO TARVO_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER) VALUES (999)",
         "ORA-02291: integrity constraint (TARVO_FIN.REL_TITULO_RECEBER_FK) violated - parent key not found"},
        {"INSERT INTO TARVO_FIS.EMPRESA (RAZAO_SOCIAL) VALUES ('x')", "ORA-01400: cannot insert NULL into (\"TARVO_FIS\".\"EMPRESA\".\"CODIGO_EMPRESA\")"},
        {"SELECT NAO_EXISTE FROM TARVO_FIS.EMPRESA", "ORA-00904: \"NAO_EXISTE\": invalid identifier"},
        {"SELECT TARVO.NAO_EXISTE(1) FROM DUAL", "ORA-00904: \"TARVO\".\"NAO_EXISTE\": invalid identifier"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.oracle);
        try {
            connection.Execute(QString::fromUtf8(c.oracle));
            ADD_FAILURE() << "no error";
        } catch (const std::exception& e) {
            EXPECT_STREQ(e.what(), c.text);
        }
    }
    // A parent and its child, both with key 1, for the two statements below to try to separate.
    connection.Execute(QStringLiteral("INSERT INTO TARVO_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER) VALUES (1)"));
    connection.Execute(QStringLiteral("INSERT INTO TARVO_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER) VALUES (1)"));
    // Changing the parent's key leaves the child without a parent just as deleting it does, so
    // both must give the same error. The DELETE goes first and must fail, or the UPDATE would find
    // no row to change. It also has no FROM, which Oracle allows.
    for (const char* sql : {"DELETE TARVO_FIN.TITULO_RECEBER", "UPDATE TARVO_FIN.TITULO_RECEBER SET SEQUENCIAL_TITULO_RECEBER = 2"}) {
        try {
            connection.Execute(QString::fromUtf8(sql));
            ADD_FAILURE() << "a parent with children changed: " << sql;
        } catch (const std::exception& e) {
            EXPECT_STREQ(e.what(), "ORA-02292: integrity constraint (TARVO_FIN.REL_TITULO_RECEBER_FK) violated - child record found");
        }
    }
}

// Reads the columns as values and not through Rows, which would turn them into text and hide
// whether they are still dates.
TEST_F(RunTest, ComputedDatesReadBackAsDates) {
    // With a time of 12:30, cutting the time off and keeping it give different results, so the two
    // columns cannot be confused.
    oracle::SessionSettings::Of(connection.Handle())->fixedNow = QDateTime(QDate(2024, 3, 15), QTime(12, 30));
    db::NativeStatement st = connection.Prepare(QStringLiteral("SELECT TRUNC(SYSDATE) HOJE, SYSDATE + 1 AMANHA FROM DUAL"));
    ASSERT_TRUE(st.Step());
    EXPECT_EQ(st.ColumnValue(0), db::Value(QDateTime(QDate(2024, 3, 15), QTime(0, 0))));
    // Adding 1 to a date adds a whole day and keeps the time of day.
    EXPECT_EQ(st.ColumnValue(1), db::Value(QDateTime(QDate(2024, 3, 16), QTime(12, 30))));
    // A date bound to a parameter is formatted as a date by its format model.
    db::Params p;
    // The parameter is named without its colon. The first of March 2024 under YYYYMM gives 202403,
    // to which the statement joins .TXT.
    p.Add(QStringLiteral("data_inicial"), QDateTime(QDate(2024, 3, 1), QTime(0, 0)));
    EXPECT_EQ(Value(QStringLiteral("SELECT TO_CHAR(:data_inicial,'YYYYMM') || '.TXT' FROM DUAL"), p), QStringLiteral("202403.TXT"));
}

TEST_F(RunTest, StoredFunctionRegisteredAfterAttachIsCallable) {
    // SetUp has already attached the connection, so the function has to be found without another
    // Attach. It doubles 21 as a floating-point number, and Rows writes a whole one without
    // decimals, hence 42.
    connection.Routines().AddFunction(QStringLiteral("TARVO.DOBRO"), [](db::Connection&, const std::vector<db::Value>& a) { return db::Value(a.at(0).AsFloat() * 2); });
    EXPECT_EQ(Value(QStringLiteral("SELECT TARVO.DOBRO(21) FROM DUAL")), QStringLiteral("42"));
}

// Covers both sides of a foreign key declared with ON DELETE CASCADE: deleting the parent removes
// the child, and a child without a parent is still refused.
TEST_F(RunTest, DeleteCascadeDeclaredInTheDdlIsHonoured) {
    // The quoted name holds the owner and the dot as part of the table's name, which is how the
    // Oracle statements below reach it as TARVO.PAI.
    connection.ExecuteNative(QStringLiteral("CREATE TABLE \"TARVO.PAI\" (ID NUMBER NOT NULL, CONSTRAINT PAI_PK PRIMARY KEY (ID))"));
    connection.ExecuteNative(QStringLiteral("CREATE TABLE \"TARVO.FILHO\" (ID NUMBER, "
                                            "CONSTRAINT FILHO_PAI_FK FOREIGN KEY (ID) REFERENCES \"TARVO.PAI\" (ID) ON DELETE CASCADE)"));
    // The parent comes first, since the child's key must already exist in it.
    connection.Execute(QStringLiteral("INSERT INTO TARVO.PAI (ID) VALUES (1)"));
    connection.Execute(QStringLiteral("INSERT INTO TARVO.FILHO (ID) VALUES (1)"));
    connection.Execute(QStringLiteral("DELETE TARVO.PAI"));
    // The child was removed along with its parent. Without the cascade the DELETE would have
    // failed with ORA-02292.
    EXPECT_EQ(Value(QStringLiteral("SELECT COUNT(*) FROM TARVO.FILHO")), QStringLiteral("0"));
    try {
        // Key 2 was never a parent. The error must name FILHO_PAI_FK, a constraint created after
        // the connection was attached.
        connection.Execute(QStringLiteral("INSERT INTO TARVO.FILHO (ID) VALUES (2)"));
        ADD_FAILURE() << "an orphan was inserted";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "ORA-02291: integrity constraint (TARVO.FILHO_PAI_FK) violated - parent key not found");
    }
}

// A rollback can undo a schema change that the dialect has already read, and naming a constraint
// afterwards must still work.
TEST_F(RunTest, ConstraintNamesSurviveASchemaChangeRolledBack) {
    connection.StartTransaction();
    connection.ExecuteNative(QStringLiteral("CREATE TABLE \"TARVO.TEMPORARIA\" (A NUMBER)"));
    // Querying the new table makes the dialect take notice of it while the transaction is open.
    EXPECT_EQ(Value(QStringLiteral("SELECT COUNT(*) FROM TARVO.TEMPORARIA")), QStringLiteral("0"));
    // This removes the table again, so what was read about the schema a moment ago no longer
    // matches the database.
    connection.Rollback();
    try {
        // No receivable exists in this test, so key 5 has no parent, and the full constraint name
        // must appear in the error.
        connection.Execute(QStringLiteral("INSERT INTO TARVO_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER) VALUES (5)"));
        ADD_FAILURE() << "an orphan was inserted";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "ORA-02291: integrity constraint (TARVO_FIN.REL_TITULO_RECEBER_FK) violated - parent key not found");
    }
}

TEST_F(RunTest, UpdateOfDualReportsItsOneRow) {
    // The no-op modify statement of cached updates must look like a changed row.
    EXPECT_EQ(connection.Execute(QStringLiteral("UPDATE DUAL SET DUMMY = DUMMY")), 1);
}

TEST_F(RunTest, TranslationIsCachedPerText) {
    const QString sql = QStringLiteral("SELECT RAZAO_SOCIAL FROM TARVO_FIS.EMPRESA WHERE CODIGO_EMPRESA = :c");
    const db::Translation first = dialect->Translate(sql);
    const db::Translation second = dialect->Translate(sql);
    // isSharedWith is true only when both strings use the same buffer. Two separate translations
    // would have equal texts but different buffers, so this shows that the second call returned
    // the stored one.
    EXPECT_TRUE(first.sql.isSharedWith(second.sql));
    // A schema change makes the dialect read the catalogue again.
    connection.ExecuteNative(QStringLiteral("CREATE TABLE \"TARVO.NOVA\" (A NUMBER)"));
    // NOVA is written without its owner and did not exist when the dialect translated the
    // statement above, so it can be resolved only from a catalogue read after the CREATE.
    EXPECT_EQ(Value(QStringLiteral("SELECT COUNT(*) FROM NOVA")), QStringLiteral("0"));
}

}  // namespace
