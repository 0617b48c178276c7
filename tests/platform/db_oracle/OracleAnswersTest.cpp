// What the server answers, case by case, where a plain translation would differ:
// each statement with the rows it gives or the Oracle error it fails with.
#include "OracleFixture.h"
#include "platform/db/oracle/ErrorTexts.h"

namespace {

class OracleAnswersTest : public OracleFixture {
protected:
    void SetUp() override {
        OracleFixture::SetUp();
        Attach();
    }
};

const char* const kThreeRows = "(SELECT 1 X FROM DUAL UNION ALL SELECT 2 FROM DUAL UNION ALL SELECT 3 FROM DUAL)";

struct Answer {
    QString sql;
    QStringList rows;  // for a query: its rows ("|" between columns); for a block: empty
    int error = 0;     // the Oracle error number, 0 when it succeeds
};

QString Over(const char* where) { return QStringLiteral("SELECT X FROM %1 WHERE %2 ORDER BY X").arg(QLatin1String(kThreeRows), QLatin1String(where)); }

TEST_F(OracleAnswersTest, StatementsGiveTheServersRowsOrErrors) {
    const QString nul = QStringLiteral("SELECT 'a") + QChar(0) + QStringLiteral("b' X FROM DUAL");
    const QString control = QStringLiteral("SELECT 'a") + QChar(1) + QStringLiteral("b' X FROM DUAL");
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
    for (const Answer& a : answers) {
        SCOPED_TRACE(a.sql.toStdString());
        try {
            const bool block = dialect->Translate(a.sql).isBlock;
            if (block) connection.Execute(a.sql);
            else EXPECT_EQ(Rows(a.sql), a.rows);
            EXPECT_EQ(a.error, 0) << "succeeded";
        } catch (const std::exception& e) {
            EXPECT_EQ(oracle::OracleCodeOf(e), a.error) << e.what();
        }
    }
}

}  // namespace
