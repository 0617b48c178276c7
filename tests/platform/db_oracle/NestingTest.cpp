// Statements nested past any sensible depth (generated or hostile input) end with
// an Oracle error, never with the stack: translating and running them both throw
// ORA-00900, also on a thread with a small stack and under the sanitizers.
#include <QThread>
#include <functional>

#include "OracleFixture.h"
#include "platform/db/oracle/ErrorTexts.h"
#include "platform/db/oracle/Parser.h"

namespace {

struct Shape {
    const char* kind;
    // The statement nested `n` levels deep.
    std::function<QString(int n)> make;
};

QString Repeat(const char* text, int n) { return QString::fromUtf8(text).repeated(n); }

const std::vector<Shape>& Shapes() {
    static const std::vector<Shape> shapes = {
        {"parentheses", [](int n) { return "SELECT " + Repeat("(", n) + "1" + Repeat(")", n) + " FROM DUAL"; }},
        {"scalar sub-queries", [](int n) { return Repeat("SELECT (", n) + "SELECT 1 FROM DUAL" + Repeat(") FROM DUAL", n); }},
        {"sub-queries in FROM", [](int n) { return Repeat("SELECT * FROM (", n) + "SELECT 1 X FROM DUAL" + Repeat(")", n); }},
        {"IN sub-queries", [](int n) { return Repeat("SELECT 1 FROM DUAL WHERE 1 IN (", n) + "SELECT 1 FROM DUAL" + Repeat(")", n); }},
        {"EXISTS", [](int n) { return Repeat("SELECT 1 FROM DUAL WHERE EXISTS (", n) + "SELECT 1 FROM DUAL" + Repeat(")", n); }},
        {"parenthesised tables", [](int n) { return "SELECT 1 FROM " + Repeat("(", n) + "DUAL" + Repeat(")", n); }},
        {"joins", [](int n) { return "SELECT 1 FROM DUAL D" + Repeat(" JOIN DUAL ON 1 = 1", n); }},
        {"function calls", [](int n) { return "SELECT " + Repeat("NVL(", n) + "1" + Repeat(", 2)", n) + " FROM DUAL"; }},
        {"CASE", [](int n) { return "SELECT " + Repeat("CASE WHEN 1 = 1 THEN ", n) + "1" + Repeat(" END", n) + " FROM DUAL"; }},
        {"NOT", [](int n) { return "SELECT 1 FROM DUAL WHERE " + Repeat("NOT ", n) + "1 = 0"; }},
        {"signs", [](int n) { return "SELECT " + Repeat("- ", n) + "1 FROM DUAL"; }},
        {"AND within parentheses", [](int n) { return "SELECT 1 FROM DUAL WHERE " + Repeat("(1 = 1 AND ", n) + "1 = 1" + Repeat(")", n); }},
        {"OR within parentheses", [](int n) { return "SELECT 1 FROM DUAL WHERE " + Repeat("(1 = 0 OR ", n) + "1 = 1" + Repeat(")", n); }},
        {"arithmetic chain", [](int n) { return "SELECT 1" + Repeat(" + 1", n) + " FROM DUAL"; }},
        {"concatenation chain", [](int n) { return "SELECT 'a'" + Repeat(" || 'a'", n) + " FROM DUAL"; }},
        {"blocks", [](int n) { return Repeat("BEGIN ", n) + "NULL;" + Repeat(" END;", n); }},
        {"IF", [](int n) { return "BEGIN " + Repeat("IF 1 = 1 THEN ", n) + "NULL;" + Repeat(" END IF;", n) + " END;"; }},
        {"FOR loops", [](int n) { return "BEGIN " + Repeat("FOR R IN (SELECT 1 X FROM DUAL) LOOP ", n) + "NULL;" + Repeat(" END LOOP;", n) + " END;"; }},
        {"expressions in a block", [](int n) { return "DECLARE V NUMBER; BEGIN V := " + Repeat("(", n) + "1" + Repeat(")", n) + "; END;"; }},
    };
    return shapes;
}

class NestingTest : public OracleFixture {
protected:
    void SetUp() override {
        OracleFixture::SetUp();
        Attach();
    }

    // The Oracle error number of translating and of running `sql`; 0 when it passed.
    std::pair<int, int> Codes(const QString& sql) {
        std::pair<int, int> codes{0, 0};
        try {
            dialect->Translate(sql);
        } catch (const std::exception& e) {
            codes.first = oracle::OracleCodeOf(e);
        }
        try {
            connection.Execute(sql);
        } catch (const std::exception& e) {
            codes.second = oracle::OracleCodeOf(e);
        }
        return codes;
    }
};

TEST_F(NestingTest, EveryKindNestedAHundredThousandLevelsFailsWithOra00900) {
    for (const Shape& shape : Shapes()) {
        SCOPED_TRACE(shape.kind);
        // Running translates first; the text is long enough that doing both twice
        // would only cost time.
        try {
            connection.Execute(shape.make(100000));
            ADD_FAILURE() << "ran";
        } catch (const std::exception& e) {
            EXPECT_EQ(oracle::OracleCodeOf(e), 900) << e.what();
        }
    }
}

// The deepest statement the parser takes must still be emitted, run and freed on a
// thread whose stack is far smaller than a process's main stack; what the engine
// itself can't nest that deep fails as an Oracle error too.
TEST_F(NestingTest, StatementsAtTheLimitRunOrFailCleanlyOnASmallStack) {
    std::vector<std::pair<std::string, std::pair<int, int>>> results;
    QThread* thread = QThread::create([&] {
        for (const Shape& shape : Shapes()) {
            // Each shape spends a different number of levels per repetition; the
            // largest count the parser takes is found from below.
            int n = oracle::Parser::MaxNesting;
            while (n > 0) {
                try {
                    oracle::Parser(shape.make(n)).ParseStatement();
                    break;
                } catch (const std::exception&) {
                    --n;
                }
            }
            results.emplace_back(shape.kind, Codes(shape.make(n)));
        }
    });
    thread->setStackSize(2 * 1024 * 1024);
    thread->start();
    thread->wait();
    delete thread;
    ASSERT_EQ(results.size(), Shapes().size());
    for (const auto& [kind, codes] : results) {
        SCOPED_TRACE(kind);
        EXPECT_EQ(codes.first, 0);
        EXPECT_TRUE(codes.second == 0 || codes.second == 900) << codes.second;
    }
}

// A generated filter of thousands of conditions is long, not deep.
TEST_F(NestingTest, LongAndOrChainsOfAGeneratedFilterRun) {
    QStringList conditions;
    for (int i = 1; i <= 5000; ++i) conditions << QStringLiteral("CODIGO_EMPRESA = %1").arg(i);
    const QString sql = QStringLiteral("SELECT COUNT(*) FROM TARVO_FIS.EMPRESA WHERE (%1) AND UF IS NULL AND %2")
                            .arg(conditions.join(QStringLiteral(" OR ")), QStringList(5000, QStringLiteral("1 = 1")).join(QStringLiteral(" AND ")));
    EXPECT_EQ(Value(sql), QStringLiteral("0"));
}

}  // namespace
