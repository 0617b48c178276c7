// What the server answers, case by case, where a plain translation would differ:
// each statement with the rows it gives or the Oracle error it fails with.
#include <sqlite3.h>

#include "OracleFixture.h"
#include "platform/db/oracle/ErrorTexts.h"

namespace {

// One case of a table. `error` defaults to 0, so a case that succeeds can leave it out. A failing
// query lists no rows: Rows throws before the comparison is made, so `rows` is not looked at.
struct Answer {
    QString sql;
    QStringList rows;  // for a query: its rows ("|" between columns); otherwise empty
    int error = 0;     // the Oracle error number, 0 when it succeeds
};

class OracleAnswersTest : public OracleFixture {
protected:
    // The base SetUp creates the dialect that Attach hands to the connection, so it has to come
    // first.
    void SetUp() override {
        OracleFixture::SetUp();
        Attach();
    }
    // Runs one case and compares either its rows or the number of the error it throws. Translate
    // is called inside the try, so an error raised while translating counts the same as one raised
    // while running.
    void Expect(const Answer& a) {
        SCOPED_TRACE(a.sql.toStdString());
        try {
            // Only a statement that begins with upper-case SELECT and is not a block has its rows
            // compared. Blocks, DML and the like go to Execute, and `rows` is ignored for them.
            const bool query = !dialect->Translate(a.sql).isBlock && a.sql.startsWith(QLatin1String("SELECT"));
            if (query) EXPECT_EQ(Rows(a.sql), a.rows);
            else connection.Execute(a.sql);
            // Reached only when nothing was thrown, so a case that expects an error and gets none
            // fails here.
            EXPECT_EQ(a.error, 0) << "succeeded";
        } catch (const std::exception& e) {
            // A failed EXPECT_EQ above does not throw, so this sees just the errors of the
            // translation or the run.
            EXPECT_EQ(oracle::OracleCodeOf(e), a.error) << e.what();
        }
    }
};

// An inline view with the rows 1, 2 and 3, which lets the ROWNUM cases work without a stored
// table.
const char* const kThreeRows = "(SELECT 1 X FROM DUAL UNION ALL SELECT 2 FROM DUAL UNION ALL SELECT 3 FROM DUAL)";

// Over("ROWNUM > 1") gives SELECT X FROM (...) WHERE ROWNUM > 1 ORDER BY X. The sort fixes the
// order in which the rows are compared. Both texts go into a single arg call, so a percent sign
// within one of them would not be taken for a place marker.
QString Over(const char* where) { return QStringLiteral("SELECT X FROM %1 WHERE %2 ORDER BY X").arg(QLatin1String(kThreeRows), QLatin1String(where)); }

TEST_F(OracleAnswersTest, StatementsGiveTheServersRowsOrErrors) {
    // The NUL is added as a QChar because QString keeps its own length; within a plain C string it
    // would end the statement early.
    const QString nul = QStringLiteral("SELECT 'a") + QChar(0) + QStringLiteral("b' X FROM DUAL");
    const QString control = QStringLiteral("SELECT 'a") + QChar(1) + QStringLiteral("b' X FROM DUAL");
    // In the comparisons the shorter literal is padded first: 'a' against 'a ' becomes equal, so
    // neither <> nor < finds a row, while 'ab' > 'a ' compares b with a blank and holds. In the
    // blocks, a value longer than its variable fails with 6502 whether it comes from an
    // assignment, an initial value or SELECT INTO. The number 12345 becomes a text of five
    // characters, too long for VARCHAR2(3).
    const Answer answers[] = {
        // ROWNUM > n: the first row fails with ROWNUM 1, so none follows.
        {Over("ROWNUM > 1"), {}},
        {Over("ROWNUM > 2"), {}},
        {Over("ROWNUM > 0"), {"1", "2", "3"}},
        {Over("ROWNUM >= 1"), {"1", "2", "3"}},
        {Over("ROWNUM >= 2"), {}},
        {Over("1 < ROWNUM"), {}},
        {Over("ROWNUM <= 2 AND ROWNUM > 0"), {"1", "2"}},
        {"SELECT TO_DATE('31/02/2024', 'DD/MM/YYYY') FROM DUAL", {}, 1839},
        {"SELECT TO_DATE('32/01/2024', 'DD/MM/YYYY') FROM DUAL", {}, 1847},
        {"SELECT TO_CHAR(TO_DATE('29/02/2024', 'DD/MM/YYYY'), 'DD/MM') FROM DUAL", {"29/02"}},
        // Text literals compare blank-padded, as CHAR values do.
        {"SELECT 1 FROM DUAL WHERE 'a' = 'a  '", {"1"}},
        {"SELECT 1 FROM DUAL WHERE 'a ' <> 'a'", {}},
        {"SELECT 1 FROM DUAL WHERE 'a' < 'a '", {}},
        {"SELECT 1 FROM DUAL WHERE 'ab' > 'a '", {"1"}},
        {"DECLARE V VARCHAR2(3); BEGIN V := 'abc'; END;", {}},
        {"DECLARE V VARCHAR2(3); BEGIN V := 'abcd'; END;", {}, 6502},
        {"DECLARE V VARCHAR2(3) := 'abcd'; BEGIN NULL; END;", {}, 6502},
        {"DECLARE V CHAR(2); BEGIN SELECT 'abc' INTO V FROM DUAL; END;", {}, 6502},
        {"DECLARE V VARCHAR2(3); BEGIN V := 12345; END;", {}, 6502},
        {"BEGIN NULL; END", {}, 900},
        {"BEGIN NULL; END;", {}},
        {"BEGIN NULL; END;\n/", {}},
        // A NUL would cut the statement's text; other control characters stay.
        {nul, {}, 911},
        {control, {QStringLiteral("a") + QChar(1) + QStringLiteral("b")}},
    };
    // The cases share one connection, but none of them writes to a table, so their order does not
    // matter.
    for (const Answer& a : answers) Expect(a);
}

// A NUL inside a bound text is part of the value, through the engine and through
// a stored function alike.
TEST_F(OracleAnswersTest, ABoundTextKeepsItsNul) {
    // The function returns its argument untouched, so a text cut short could only have been cut on
    // its way in or out.
    connection.Routines().AddFunction("TARVO.ECO", [](db::Connection&, const std::vector<db::Value>& args) { return args.at(0); });
    const QString text = QStringLiteral("a") + QChar(0) + QStringLiteral("b");
    db::Params params;
    // The name is added without its colon, and one value serves both places where :T stands.
    params.Add("T", db::Value(text));
    // The text has three characters, so the expected row has seven: the text, the bar and the text
    // again.
    EXPECT_EQ(Rows("SELECT :T, TARVO.ECO(:T) FROM DUAL", params), QStringList{text + "|" + text});
}

// Translation checks what the server checks when it parses: argument counts,
// columns, and the stored routines the connection's server holds.
TEST_F(OracleAnswersTest, TranslationChecksNamesAndArgumentCounts) {
    // The bodies of these two routines do not matter, since the test translates calls of them and
    // runs none. Registering them is what lets the dialect tell a known routine from an unknown
    // one.
    connection.Routines().AddFunction("TARVO.PKG_TARVO.GET_EMPRESA", [](db::Connection&, const std::vector<db::Value>&) { return db::Value(1); });
    connection.Routines().AddProcedure("TARVO.PKG_TARVO.SET_EMPRESA", [](db::Connection&, std::vector<db::Value>&) {});
    // An unknown procedure called as a statement gives 6550, while an unknown function in an
    // expression gives 904, even inside a block, as in V := ...NAO_EXISTE(1). The two cases with
    // SELECT * show that the star stands for the table's real columns: UF is found through it and
    // X is not. E.UF inside EXISTS must resolve to the outer query's table.
    const struct {
        const char* sql;
        int error;
    } cases[] = {
        {"SELECT NVL(1) FROM DUAL", 909},
        {"SELECT SUBSTR() FROM DUAL", 909},
        {"SELECT DECODE(1, 2) FROM DUAL", 909},
        {"SELECT COUNT(1, 2) FROM DUAL", 909},
        {"SELECT ROW_NUMBER(1) OVER (ORDER BY 1) FROM DUAL", 909},
        {"SELECT NVL(1, 2), SUBSTR('abc', 2), COUNT(*), GREATEST(1, 2, 3) FROM DUAL", 0},
        {"SELECT NAO_EXISTE FROM TARVO_FIS.EMPRESA", 904},
        {"SELECT E.NAO_EXISTE FROM TARVO_FIS.EMPRESA E", 904},
        {"SELECT X FROM (SELECT 1 X FROM DUAL) WHERE Y = 1", 904},
        {"SELECT UF FROM TARVO_FIS.EMPRESA E WHERE EXISTS (SELECT 1 FROM DUAL WHERE DUMMY = E.UF)", 0},
        {"SELECT X FROM (SELECT * FROM TARVO_FIS.EMPRESA)", 904},
        {"SELECT UF FROM (SELECT * FROM TARVO_FIS.EMPRESA)", 0},
        {"INSERT INTO TARVO.CLAUSULA_IN (CHAVE, NAO_EXISTE) VALUES (1, 2)", 904},
        {"UPDATE TARVO.CLAUSULA_IN SET NAO_EXISTE = 1", 904},
        {"SELECT NAO_EXISTE(1) FROM DUAL", 904},
        {"SELECT TARVO.PKG_TARVO.NAO_EXISTE FROM DUAL", 904},
        {"SELECT TARVO.PKG_TARVO.GET_EMPRESA FROM DUAL", 0},
        {"BEGIN TARVO.PKG_TARVO.SET_EMPRESA(1); END;", 0},
        {"BEGIN TARVO.PKG_NAO_EXISTE.SET_EMPRESA(1); END;", 6550},
        {"BEGIN IF 1 = 1 THEN TARVO.PKG_TARVO.NAO_EXISTE; END IF; END;", 6550},
        {"BEGIN UPDATE TARVO.CLAUSULA_IN SET NUMERO = NVL(1); END;", 909},
        {"DECLARE V NUMBER; BEGIN V := TARVO.PKG_TARVO.NAO_EXISTE(1); END;", 904},
        {"BEGIN RAISE_APPLICATION_ERROR(-20001, 'x'); END;", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sql);
        try {
            // Nothing is executed, so the UPDATE cases change no row and RAISE_APPLICATION_ERROR
            // raises nothing.
            dialect->Translate(QString::fromUtf8(c.sql));
            EXPECT_EQ(c.error, 0) << "translated";
        } catch (const std::exception& e) {
            EXPECT_EQ(oracle::OracleCodeOf(e), c.error) << e.what();
            // 6550 is the general number for a block that does not compile, so the text must also
            // carry PLS-00201, the message for an undeclared name.
            if (c.error == 6550) {
                EXPECT_TRUE(QString::fromUtf8(e.what()).contains("PLS-00201")) << e.what();
            }
        }
    }
}

// The host's views read like tables, with their columns; DUAL answers under
// the owner some statements give it.
TEST_F(OracleAnswersTest, ViewsResolveWithTheirColumnsAndTarvoDualIsDual) {
    // The rows are linked: the client points to entity 70, and the occurrence below to client 7
    // and motive 3. The entity needs its document, or its check constraint would refuse it.
    connection.Execute("INSERT INTO TARVO_VEN.ENTIDADE (ID_ENTIDADE, NOME, CPF_CNPJ) VALUES (70, 'Entidade', '11222333000181')");
    connection.Execute("INSERT INTO TARVO_FIN.CLIENTE (CODIGO_CLIENTE, ID_ENTIDADE, RAZAO_SOCIAL) VALUES (7, 70, 'Cliente')");
    connection.Execute("INSERT INTO TARVO_FIN.MOTIVO_OCORRENCIA_SCPC_BV (CODIGO_MOTIVO_OCORRENCIA, DESCRICAO_MOTIVO_OCORRENCIA) VALUES (3, 'Motivo')");
    // HISTORICO is made 300 characters long so that the view's shortened column, expected to be
    // 250, shows that it was cut.
    connection.Execute("INSERT INTO TARVO_FIN.OCORRENCIA_CLIENTE (SEQUENCIAL_OCORRENCIA_CLIENTE, CODIGO_CLIENTE, TIPO_CONSULTA, HISTORICO, "
                       "BV_MOTIVO_OCORRENCIA) VALUES (1, 7, 'B', RPAD('h', 300, 'x'), 3)");
    const Answer answers[] = {
        {"SELECT V.CODIGO, V.DESCRICAO FROM TARVO_VEN.V_TIPO_EMAIL V ORDER BY V.CODIGO", {"CP|Compras", "FA|Faturamento"}},
        {"SELECT DESCRICAO FROM V_TIPO_EMAIL WHERE CODIGO = 'FA'", {"Faturamento"}},
        {"SELECT V.NAO_EXISTE FROM TARVO_VEN.V_TIPO_EMAIL V", {}, 904},
        {"SELECT RAZAO_SOCIAL FROM TARVO_FIN.V_CLIENTE WHERE ID_ENTIDADE = 70 ORDER BY RAZAO_SOCIAL", {"Cliente"}},
        {"SELECT LENGTH(O.HISTORICO_REDUZIDO), O.DESC_TIPO_CONSULTA, M.DESCRICAO_MOTIVO_OCORRENCIA "
         "FROM TARVO_FIN.V_OCORRENCIA_CLIENTE O, TARVO_FIN.V_MOTIVO_OCORRENCIA_SCPC_BV M "
         "WHERE M.CODIGO_MOTIVO_OCORRENCIA(+) = O.BV_MOTIVO_OCORRENCIA AND O.CODIGO_CLIENTE = 7 ORDER BY O.DATA DESC",
         {"250|SCPC Boa Vista|Motivo"}},
        {"SELECT E.RAZAO_SOCIAL FROM TARVO_VEN.V_ENTIDADE E WHERE E.ID_ENTIDADE = 70", {"Entidade"}},
        {"SELECT U.DESCRICAO FROM TARVO_FIS.V_CTE_UNIDADE_MEDIDA U WHERE U.CODIGO_UNIDADE_MEDIDA = '01'", {"KG"}},
        {"SELECT DUMMY FROM TARVO.DUAL", {"X"}},
        {"SELECT SYSDATE - SYSDATE FROM TARVO.DUAL D", {"0"}},
        {"DELETE FROM TARVO_VEN.V_TIPO_EMAIL", {}, 1732},
    };
    for (const Answer& a : answers) Expect(a);
}

// Every constraint failure is worded as the server words it, naming the
// constraint with its schema.
TEST_F(OracleAnswersTest, ConstraintFailuresGiveTheServersTexts) {
    // The quotes make TARVO.FAIXA a single table name with a dot in it; unquoted, SQLite would
    // look for a database called TARVO. The constraints are declared without a schema, yet the
    // messages must show one. ASSERT ends the test here on failure, as what follows needs the
    // table.
    ASSERT_EQ(sqlite3_exec(connection.Handle(),
                           "CREATE TABLE \"TARVO.FAIXA\" (CODIGO NUMBER NOT NULL, LIMITE NUMBER, "
                           "CONSTRAINT FAIXA_PK PRIMARY KEY (CODIGO), CONSTRAINT FAIXA_CK_LIMITE CHECK (LIMITE >= 0))",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    // These rows are what the cases collide with: code 1 is taken, client 7 has an occurrence that
    // blocks its deletion, and entity 70 has a document to be emptied.
    connection.Execute("INSERT INTO TARVO.FAIXA (CODIGO, LIMITE) VALUES (1, 5)");
    connection.Execute("INSERT INTO TARVO_FIN.CLIENTE (CODIGO_CLIENTE) VALUES (7)");
    connection.Execute("INSERT INTO TARVO_FIN.OCORRENCIA_CLIENTE (SEQUENCIAL_OCORRENCIA_CLIENTE, CODIGO_CLIENTE) VALUES (1, 7)");
    connection.Execute("INSERT INTO TARVO_VEN.ENTIDADE (ID_ENTIDADE, NOME, CPF_CNPJ) VALUES (70, 'Entidade', '11222333000181')");
    // Each case breaks one rule alone. The duplicate code 1 comes with a limit of 0, which the
    // check allows, and the limit of -1 comes with the unused code 2.
    const struct {
        const char* sql;
        const char* text;
    } cases[] = {
        {"INSERT INTO TARVO.FAIXA (CODIGO, LIMITE) VALUES (2, -1)", "ORA-02290: check constraint (TARVO.FAIXA_CK_LIMITE) violated"},
        {"UPDATE TARVO.FAIXA SET LIMITE = -5", "ORA-02290: check constraint (TARVO.FAIXA_CK_LIMITE) violated"},
        // An entity's document is required; an empty text is no document.
        {"INSERT INTO TARVO_VEN.ENTIDADE (ID_ENTIDADE, NOME) VALUES (71, 'Sem documento')",
         "ORA-02290: check constraint (TARVO_VEN.VEN0580_0009) violated"},
        {"UPDATE TARVO_VEN.ENTIDADE SET CPF_CNPJ = '' WHERE ID_ENTIDADE = 70",
         "ORA-02290: check constraint (TARVO_VEN.VEN0580_0009) violated"},
        {"INSERT INTO TARVO.FAIXA (CODIGO, LIMITE) VALUES (1, 0)", "ORA-00001: unique constraint (TARVO.FAIXA_PK) violated"},
        {"INSERT INTO TARVO.FAIXA (LIMITE) VALUES (0)", "ORA-01400: cannot insert NULL into (\"TARVO\".\"FAIXA\".\"CODIGO\")"},
        {"INSERT INTO TARVO_FIN.OCORRENCIA_CLIENTE (SEQUENCIAL_OCORRENCIA_CLIENTE, CODIGO_CLIENTE) VALUES (2, 8)",
         "ORA-02291: integrity constraint (TARVO_FIN.OCORRENCIA_CLIENTE_FK_CLIENTE) violated - parent key not found"},
        {"DELETE FROM TARVO_FIN.CLIENTE WHERE CODIGO_CLIENTE = 7",
         "ORA-02292: integrity constraint (TARVO_FIN.OCORRENCIA_CLIENTE_FK_CLIENTE) violated - child record found"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sql);
        try {
            connection.Execute(QString::fromUtf8(c.sql));
            ADD_FAILURE() << "no error";
        } catch (const std::exception& e) {
            // The whole text is compared, so an engine message added before or after it would fail
            // the case.
            EXPECT_STREQ(e.what(), c.text);
        }
    }
}

// A connection told nothing of the server's routines translates calls of them;
// only running one finds out.
TEST_F(OracleAnswersTest, WithoutRegisteredRoutinesCallsAreLeftToTheRun) {
    const Answer chamadas[] = {
        {"SELECT TARVO.PKG_TARVO.GET_EMPRESA FROM DUAL", {}, 904},
        {"BEGIN TARVO.PKG_TARVO.SET_EMPRESA(1); END;", {}, 6550},
    };
    for (const Answer& a : chamadas) {
        // Expect catches errors of translation and run alike and could not tell which one failed,
        // so translation is first shown to pass by itself.
        EXPECT_NO_THROW(dialect->Translate(a.sql)) << a.sql.toStdString();
        Expect(a);
    }
    // The argument count of a built-in function does not depend on registered routines, so it is
    // still checked during translation.
    EXPECT_THROW(dialect->Translate("SELECT NVL(1) FROM DUAL"), std::exception);
}

}  // namespace
