// The SQLite text the dialect makes of each Oracle construct. Results on a database
// are checked in RunTest; here the emitted form itself is the contract (the ORA_*
// names the function library implements, the explicit NULL ordering, the join
// order of old-style outer joins).
#include "OracleFixture.h"
#include "platform/db/oracle/OracleError.h"

namespace {

class TranslationTest : public OracleFixture {
protected:
    void SetUp() override {
        OracleFixture::SetUp();
        Attach();
    }
    QString Sql(const QString& oracle) { return dialect->Translate(oracle).sql; }
};

struct Case {
    const char* construct;
    const char* oracle;
    std::vector<const char*> fragments;  // each must appear in the SQLite text
};

TEST_F(TranslationTest, ConstructsBecomeTheirSqliteForms) {
    const Case cases[] = {
        {"qualified table keeps its bare name as alias", "SELECT RAZAO_SOCIAL FROM TARVO_FIS.EMPRESA",
         {"FROM \"TARVO_FIS.EMPRESA\" AS \"EMPRESA\""}},
        {"unqualified table resolved through the catalogue", "SELECT RAZAO_SOCIAL FROM EMPRESA", {"\"TARVO_FIS.EMPRESA\" AS \"EMPRESA\""}},
        {"schema.table.column reference", "SELECT TARVO_FIS.EMPRESA.UF FROM TARVO_FIS.EMPRESA", {"\"EMPRESA\".\"UF\" AS \"UF\""}},
        {"'' is NULL", "SELECT NVL(UF, '') FROM TARVO_FIS.EMPRESA", {"ORA_NVL(\"EMPRESA\".\"UF\", NULL)"}},
        {"|| skips NULL through ORA_CONCAT", "SELECT UF || '-' || RAZAO_SOCIAL X FROM TARVO_FIS.EMPRESA",
         {"ORA_CONCAT(ORA_CONCAT(\"EMPRESA\".\"UF\", '-'), \"EMPRESA\".\"RAZAO_SOCIAL\") AS \"X\""}},
        {"exact division", "SELECT CODIGO_EMPRESA / 4 FROM TARVO_FIS.EMPRESA", {"ORA_DIV(\"EMPRESA\".\"CODIGO_EMPRESA\", 4) AS \"CODIGO_EMPRESA/4\""}},
        {"DECODE", "SELECT DECODE(UF, NULL, 'n', 'SP', 's', 'x') FROM TARVO_FIS.EMPRESA", {"ORA_DECODE(\"EMPRESA\".\"UF\", NULL, 'n', 'SP', 's', 'x')"}},
        {"TO_CHAR of a DATE column", "SELECT TO_CHAR(DATA_EMISSAO, 'DD/MM/YYYY') FROM TARVO_MAT.NOTA_SAIDA",
         {"ORA_TO_CHAR_DATE(\"NOTA_SAIDA\".\"DATA_EMISSAO\", 'DD/MM/YYYY')"}},
        {"TO_CHAR of a number", "SELECT TO_CHAR(VALOR_TOTAL, '999G990D00') FROM TARVO_MAT.NOTA_SAIDA", {"ORA_TO_CHAR(\"NOTA_SAIDA\".\"VALOR_TOTAL\""}},
        {"TO_CHAR of a bind with a date model", "SELECT TO_CHAR(:data_inicial,'YYYYMM') X FROM DUAL", {"ORA_TO_CHAR_DATE(?1, 'YYYYMM')"}},
        {"TO_CHAR of a bind with a number model", "SELECT TO_CHAR(:valor, 'FM999G990D00') X FROM DUAL", {"ORA_TO_CHAR(?1, 'FM999G990D00')"}},
        {"TRUNC of a date", "SELECT TRUNC(SYSDATE) FROM DUAL", {"ORA_TRUNC_DATE(ORA_SYSDATE())"}},
        {"TRUNC of a number", "SELECT TRUNC(VALOR_TOTAL, 2) FROM TARVO_MAT.NOTA_SAIDA", {"ORA_TRUNC(\"NOTA_SAIDA\".\"VALOR_TOTAL\", 2)"}},
        {"date arithmetic stays a date", "SELECT TO_CHAR(DATA_EMISSAO + 30) FROM TARVO_MAT.NOTA_SAIDA", {"ORA_TO_CHAR_DATE((\"NOTA_SAIDA\".\"DATA_EMISSAO\" + 30))"}},
        {"DATE literal as days", "SELECT 1 FROM DUAL WHERE SYSDATE > DATE '2000-01-01'", {"(ORA_SYSDATE() > 36526.0)"}},
        {"text literal into a DATE column", "INSERT INTO TARVO_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, DATA_EMISSAO) VALUES (1, 1, '01/02/2024')",
         {"VALUES (1, 1, ORA_TO_DATE('01/02/2024'))"}},
        {"text literal set on a DATE column", "UPDATE TARVO_MAT.NOTA_SAIDA SET DATA_SAIDA = '01/02/2024', SERIE = '1'",
         {"SET \"DATA_SAIDA\" = ORA_TO_DATE('01/02/2024'), \"SERIE\" = '1'"}},
        {"USER", "SELECT USER FROM DUAL", {"ORA_USER() AS \"USER\"", "FROM temp.\"DUAL\""}},
        {"sequence NEXTVAL", "SELECT TARVO.SQ_PREFERENCIA_USUARIO.NEXTVAL FROM DUAL", {"ORA_NEXTVAL('TARVO.SQ_PREFERENCIA_USUARIO')"}},
        {"package function without parentheses", "SELECT 1 FROM DUAL WHERE TARVO.PKG_TARVO.GET_EMPRESA = 1", {"TARVO__PKG_TARVO__GET_EMPRESA()"}},
        {"schema function with arguments", "SELECT TARVO.FORMATA_RG_INSCRICAO(:a, :b, :c) X FROM DUAL", {"TARVO__FORMATA_RG_INSCRICAO(?1, ?2, ?3)"}},
        {"ascending sorts NULLs last", "SELECT UF FROM TARVO_FIS.EMPRESA ORDER BY UF", {"ORDER BY \"UF\" ASC NULLS LAST"}},
        {"descending sorts NULLs first", "SELECT UF FROM TARVO_FIS.EMPRESA ORDER BY 1 DESC", {"ORDER BY 1 DESC NULLS FIRST"}},
        {"explicit NULLS FIRST kept", "SELECT UF FROM TARVO_FIS.EMPRESA ORDER BY UF NULLS FIRST", {"ASC NULLS FIRST"}},
        {"MINUS", "SELECT UF FROM TARVO_FIS.EMPRESA MINUS SELECT UF FROM TARVO_FIN.CLIENTE", {" EXCEPT SELECT "}},
        {"UNION ALL with ORDER BY", "SELECT UF FROM TARVO_FIS.EMPRESA UNION ALL SELECT UF FROM TARVO_FIN.CLIENTE ORDER BY 1",
         {" UNION ALL SELECT ", "ORDER BY 1 ASC NULLS LAST"}},
        {"ROWNUM filter becomes a limit", "SELECT UF FROM TARVO_FIS.EMPRESA WHERE ROWNUM <= :n", {"LIMIT MAX(CAST(?1 AS INTEGER), 0)"}},
        {"ROWNUM as a value numbers rows before grouping", "SELECT UF, MAX(ROWNUM) N FROM TARVO_FIS.EMPRESA GROUP BY UF",
         {"ROW_NUMBER() OVER () AS \"ORA_ROWNUM\"", "MAX(\"ORA_ROWS\".\"ORA_ROWNUM\")", "GROUP BY \"ORA_ROWS\".\"EMPRESA.UF\""}},
        {"analytic COUNT(1) OVER ()", "SELECT UF, COUNT(1) OVER() TOTAL FROM TARVO_FIS.EMPRESA", {"COUNT(1) OVER () AS \"TOTAL\""}},
        {"analytic with partition and order", "SELECT ROW_NUMBER() OVER (PARTITION BY UF ORDER BY RAZAO_SOCIAL DESC) FROM TARVO_FIS.EMPRESA",
         {"ROW_NUMBER() OVER (PARTITION BY \"EMPRESA\".\"UF\" ORDER BY \"EMPRESA\".\"RAZAO_SOCIAL\" DESC NULLS FIRST)"}},
        {"LIKE with ESCAPE", "SELECT 1 FROM TARVO_FIS.EMPRESA WHERE UF LIKE 'S\\_%' ESCAPE '\\'", {"LIKE 'S\\_%' ESCAPE '\\'"}},
        {"a parameter used twice is one engine parameter", "SELECT 1 FROM TARVO_FIS.EMPRESA WHERE UF = :uf OR RAZAO_SOCIAL = :UF",
         {"= ?1) OR (\"EMPRESA\".\"RAZAO_SOCIAL\" = ?1)"}},
        {"DELETE without FROM", "DELETE TARVO.CLAUSULA_IN WHERE CHAVE = 0", {"DELETE FROM \"TARVO.CLAUSULA_IN\" AS \"CLAUSULA_IN\""}},
        {"UPDATE with qualified SET column", "UPDATE TARVO_FIS.EMPRESA E SET E.UF = 'SP'", {"UPDATE \"TARVO_FIS.EMPRESA\" AS \"E\" SET \"UF\" = 'SP'"}},
        {"UPDATE of a column list from a sub-query", "UPDATE TARVO_FIS.EMPRESA E SET (UF, RAZAO_SOCIAL) = (SELECT UF, RAZAO_SOCIAL FROM TARVO_FIN.CLIENTE WHERE ROWNUM = 1)",
         {"SET (\"UF\", \"RAZAO_SOCIAL\") = (SELECT"}},
        {"FOR UPDATE is dropped", "SELECT UF FROM TARVO_FIS.EMPRESA FOR UPDATE", {"SELECT \"EMPRESA\".\"UF\" AS \"UF\" FROM \"TARVO_FIS.EMPRESA\" AS \"EMPRESA\""}},
        {"ANSI left join", "SELECT E.UF FROM TARVO_FIS.EMPRESA E LEFT OUTER JOIN TARVO_VEN.PEDIDO P ON P.CODIGO_EMPRESA = E.CODIGO_EMPRESA",
         {"LEFT OUTER JOIN \"TARVO_VEN.PEDIDO\" AS \"P\" ON"}},
        {"(+) on a function result", "SELECT E.UF FROM TARVO_FIS.EMPRESA E, TARVO_VEN.PEDIDO P WHERE P.CODIGO_EMPRESA(+) = NVL(E.CODIGO_EMPRESA, 0)",
         {"FROM \"TARVO_FIS.EMPRESA\" AS \"E\" LEFT JOIN \"TARVO_VEN.PEDIDO\" AS \"P\" ON (\"P\".\"CODIGO_EMPRESA\" = ORA_NVL(\"E\".\"CODIGO_EMPRESA\", 0))"}},
        {"(+) chain placed after what it reads",
         "SELECT 1 FROM TARVO_VEN.ENTIDADE ET, TARVO_VEN.TRANSPORTADORA T, TARVO_MAT.NOTA_SAIDA N "
         "WHERE ET.ID_ENTIDADE(+) = T.ID_ENTIDADE AND T.SEQUENCIAL_TRANSPORTADORA(+) = N.SEQUENCIAL_TRANSPORTADORA AND ET.UF(+) = 'SP'",
         {"FROM \"TARVO_MAT.NOTA_SAIDA\" AS \"N\" LEFT JOIN \"TARVO_VEN.TRANSPORTADORA\" AS \"T\" ON",
          "LEFT JOIN \"TARVO_VEN.ENTIDADE\" AS \"ET\" ON (\"ET\".\"ID_ENTIDADE\" = \"T\".\"ID_ENTIDADE\") AND (\"ET\".\"UF\" = 'SP')"}},
        {"program tags and comments dropped", "SELECT /*PRG#6197*/ UF -- the state\n FROM TARVO_FIS.EMPRESA", {"SELECT \"EMPRESA\".\"UF\" AS \"UF\" FROM"}},
        {"quoted alias keeps its letters", "SELECT UF \"Estado\" FROM TARVO_FIS.EMPRESA", {"AS \"Estado\""}},
        {"unaliased expression named as Oracle names it", "Select Max(sequencia_nota) + 1 from tarvo_mat.nota_saida_sequencia",
         {"AS \"MAX(SEQUENCIA_NOTA)+1\""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.construct);
        const QString sql = Sql(QString::fromUtf8(c.oracle));
        for (const char* fragment : c.fragments) EXPECT_TRUE(sql.contains(QString::fromUtf8(fragment))) << sql.toStdString() << "\n  lacks: " << fragment;
    }
}

TEST_F(TranslationTest, ParametersKeepTheirNamesInEngineOrder) {
    const db::Translation t = dialect->Translate(QStringLiteral("SELECT 1 FROM TARVO_FIS.EMPRESA WHERE UF = :Uf AND CODIGO_EMPRESA BETWEEN :low AND :high AND UF <> :UF"));
    EXPECT_EQ(t.parameters, (QStringList{QStringLiteral("Uf"), QStringLiteral("low"), QStringLiteral("high")}));
    EXPECT_TRUE(t.sql.contains(QStringLiteral("BETWEEN ?2 AND ?3"))) << t.sql.toStdString();
}

TEST_F(TranslationTest, ComputedDatesAreMarkedAsDates) {
    const db::Translation t = dialect->Translate(QStringLiteral("SELECT TRUNC(SYSDATE) D, ADD_MONTHS(DATA_EMISSAO, 1) M, VALOR_TOTAL, DATA_EMISSAO - 1 P FROM TARVO_MAT.NOTA_SAIDA"));
    ASSERT_EQ(t.columnKinds.size(), 4);
    EXPECT_EQ(t.columnKinds[0], db::ValueKind::DateTime);
    EXPECT_EQ(t.columnKinds[1], db::ValueKind::DateTime);
    EXPECT_NE(t.columnKinds[2], db::ValueKind::DateTime);
    EXPECT_EQ(t.columnKinds[3], db::ValueKind::DateTime);
    // Columns behind stars are counted, so each kind stays on its own column.
    const db::Translation star = dialect->Translate(QStringLiteral("SELECT T.*, SYSDATE D FROM (SELECT * FROM TARVO_MAT.NOTA_SAIDA_SEQUENCIA) T"));
    EXPECT_EQ(star.columnKinds, (QList<db::ValueKind>{db::ValueKind::Float, db::ValueKind::Float, db::ValueKind::DateTime}));
}

TEST_F(TranslationTest, BlocksAndLocksRunThroughTheInterpreter) {
    for (const char* sql : {"BEGIN NULL; END;", "LOCK TABLE TARVO_MAT.NOTA_SAIDA_SEQUENCIA IN EXCLUSIVE MODE", "COMMIT", "ROLLBACK",
                            "SET ROLE TARVO_USER IDENTIFIED BY x", "INSERT INTO TARVO.CLAUSULA_IN (CHAVE, NUMERO) VALUES (1, 2) RETURNING NUMERO INTO :n"}) {
        EXPECT_TRUE(dialect->Translate(QString::fromUtf8(sql)).isBlock) << sql;
    }
}

TEST_F(TranslationTest, ConstructsOutsideTheSubsetFailNamingThem) {
    const struct {
        const char* oracle;
        const char* message;
    } cases[] = {
        {"SELECT LEVEL FROM DUAL CONNECT BY LEVEL < 3", "CONNECT BY"},
        {"MERGE INTO TARVO.CLAUSULA_IN C USING DUAL ON (1 = 1) WHEN MATCHED THEN UPDATE SET NUMERO = 1", "MERGE"},
        {"WITH X AS (SELECT 1 FROM DUAL) SELECT * FROM X", "WITH clause"},
        {"CREATE TABLE X (A NUMBER)", "CREATE"},
        {"SELECT UF FROM TARVO_FIS.EMPRESA@REMOTO", "database link"},
        {"BEGIN LOOP NULL; END LOOP; END;", "PL/SQL statement LOOP"},
        {"DECLARE CURSOR C IS SELECT 1 FROM DUAL; BEGIN NULL; END;", "CURSOR"},
        {"SELECT LISTAGG(UF, ',') WITHIN GROUP (ORDER BY UF) FROM TARVO_FIS.EMPRESA", "WITHIN GROUP"},
        {"SELECT E.UF FROM TARVO_FIS.EMPRESA E, TARVO_VEN.PEDIDO P WHERE P.CODIGO_EMPRESA(+) = E.CODIGO_EMPRESA OR P.NUMERO_PEDIDO(+) = 1",
         "ORA-01719"},
        {"SELECT UF FROM TARVO_FIS.NAO_EXISTE", "ORA-00942: table or view TARVO_FIS.NAO_EXISTE does not exist"},
        {"SELECT UF FROM TARVO_FIS.EMPRESA E, TARVO_FIN.CLIENTE C", "ORA-00918: column ambiguously defined: UF"},
        {"SELECT UF FROM TARVO_FIS.EMPRESA WHERE", "unexpected end of statement"},
        {"SELECT 'aberto FROM DUAL", "unterminated string"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.oracle);
        try {
            Sql(QString::fromUtf8(c.oracle));
            ADD_FAILURE() << "translated";
        } catch (const std::exception& e) {
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QString::fromUtf8(c.message))) << e.what();
        }
    }
}

TEST_F(TranslationTest, BlockDescribesEachStatementInOrder) {
    const QStringList parts = dialect->Describe(QStringLiteral(
        "DECLARE v NUMBER := 0; BEGIN FOR r IN (SELECT CODIGO_EMPRESA FROM TARVO_FIS.EMPRESA) LOOP v := v + r.CODIGO_EMPRESA; END LOOP; "
        "UPDATE TARVO.CONFIG_TARVO SET TABELA_PAUTA = v; COMMIT; END;"));
    ASSERT_EQ(parts.size(), 5) << parts.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(parts[0], QStringLiteral("SELECT 0"));
    EXPECT_TRUE(parts[1].startsWith(QStringLiteral("SELECT \"EMPRESA\".\"CODIGO_EMPRESA\"")));
    EXPECT_EQ(parts[2], QStringLiteral("SELECT ORA_ADD(?1, ?2)"));
    EXPECT_EQ(parts[3], QStringLiteral("UPDATE \"TARVO.CONFIG_TARVO\" AS \"CONFIG_TARVO\" SET \"TABELA_PAUTA\" = ?1"));
    EXPECT_EQ(parts[4], QStringLiteral("COMMIT"));
}

}  // namespace
