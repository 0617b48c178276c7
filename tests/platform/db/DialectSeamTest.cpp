/*
 * Checks the place where a dialect stands between the queries and SQLite. Statement text is
 * translated before it runs, blocks are handed over whole, and engine errors are reworded on the
 * way back, while native SQL goes past the translation. A stub with fixed answers takes the
 * dialect's part, so the tests show what the connection does with them. The last test covers the
 * day numbers in which dates are carried.
 */
#include <gtest/gtest.h>

#include "platform/db/Connection.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "tests/support/DbFixture.h"
#include "tests/support/QtPrint.h"

using namespace db;

namespace {

// Stands in for the SQL dialect: a fixed table of translations, a block that
// writes its OUT bind, and engine errors reworded.
class StubDialect : public Dialect {
public:
    // The returned reference points to the member last, so it holds only until the next call. The
    // member is reset first, or the block mark and parameter list of an earlier statement would
    // remain.
    const Translation& Translate(const QString& sql) override {
        ++translations;
        Translation& t = last;
        t = Translation();
        if (sql.trimmed() == u"SELECT SYSDATE D, :B B, :A A FROM DUAL") {
            t.sql = QStringLiteral("SELECT 45000.75 AS D, ?1 AS B, ?2 AS A");
            // Lists the names in the order of the numbered places: B fills ?1 and A fills ?2.
            t.parameters = QStringList{QStringLiteral("B"), QStringLiteral("A")};
            // Gives a kind for the first column only, without which the plain number would not be
            // known as a date.
            t.columnKinds = {ValueKind::DateTime};
        } else if (sql.startsWith(u"BEGIN")) {
            t.isBlock = true;
        } else {
            t.sql = sql;
        }
        return t;
    }
    void RunBlock(Connection&, const QString&, Params& params) override {
        params.ParamByName(QStringLiteral("SAIDA")).SetValue(params.ParamByName(QStringLiteral("ENTRADA")).AsInteger() * 2);
    }
    void Attach(Connection& c) override { attachedTo = &c; }
    QString ErrorText(Connection&, int code, const QString& message) override {
        // Pads the code to five digits, so 19 becomes ORA-00019.
        return QStringLiteral("ORA-%1: %2").arg(code, 5, 10, QChar(u'0')).arg(message);
    }
    int translations = 0;
    Translation last;
    Connection* attachedTo = nullptr;
};

}  // namespace

TEST(DialectSeam, QueriesRunTheTranslationWithItsParameterOrderAndKinds) {
    auto dialect = std::make_shared<StubDialect>();
    testsupport::DbFixture fx{QStringList(), dialect};
    EXPECT_EQ(dialect->attachedTo, &fx.Connection());
    Database database;
    database.Attach(fx.Connection());
    Query q(database);
    q.SQL().SetText(QStringLiteral("SELECT SYSDATE D, :B B, :A A FROM DUAL"));
    // Set in the opposite order to the places in the statement: the values must be bound by the
    // translation's name list, not by the order of these calls.
    q.ParamByName(QStringLiteral("A")).SetAsString(QStringLiteral("a"));
    q.ParamByName(QStringLiteral("B")).SetAsInteger(2);
    q.Open();
    EXPECT_EQ(q.FieldByName(QStringLiteral("D")).DataType(), FieldType::DateTime);
    // Day 45000 is 15 March 2023, and the fraction 0.75 of 24 hours gives 18:00.
    EXPECT_EQ(q.FieldByName(QStringLiteral("D")).AsDateTime(), QDateTime(QDate(2023, 3, 15), QTime(18, 0)));
    EXPECT_EQ(q.FieldByName(QStringLiteral("B")).AsInteger(), 2);
    EXPECT_EQ(q.FieldByName(QStringLiteral("A")).AsString(), QStringLiteral("a"));
}

TEST(DialectSeam, BlocksRunThroughTheDialectAndWriteOutBindsBack) {
    auto dialect = std::make_shared<StubDialect>();
    testsupport::DbFixture fx{QStringList(), dialect};
    Database database;
    database.Attach(fx.Connection());
    Query q(database);
    q.SQL().SetText(QStringLiteral("BEGIN PKG.DOBRA(:ENTRADA, :SAIDA); END;"));
    q.ParamByName(QStringLiteral("ENTRADA")).SetAsInteger(21);
    // The output parameter gets no value beforehand. RunBlock stores 21 * 2 in it, and the 42 must
    // come back to the query's own parameter.
    q.ParamByName(QStringLiteral("SAIDA")).SetDirection(ParamDirection::Out);
    q.ExecSQL();
    EXPECT_EQ(q.ParamByName(QStringLiteral("SAIDA")).AsInteger(), 42);
    EXPECT_THROW(q.Open(), DatabaseError);  // a block has no rows to open
}

TEST(DialectSeam, EngineErrorsAreWordedByTheDialectAndNativeSqlBypassesIt) {
    auto dialect = std::make_shared<StubDialect>();
    Connection c;
    c.SetDialect(dialect);
    c.Open(QStringLiteral(":memory:"));  // attached on opening
    EXPECT_EQ(dialect->attachedTo, &c);
    // Counted after opening, so that only the native statement lies between the two readings.
    const int before = dialect->translations;
    c.ExecuteNative(QStringLiteral("CREATE TABLE T (ID NUMBER CONSTRAINT PK_T PRIMARY KEY)"));
    EXPECT_EQ(dialect->translations, before);
    c.Execute(QStringLiteral("INSERT INTO T VALUES (1)"));
    try {
        // Repeats the key to provoke SQLite's constraint error, whose code 19 and message reach
        // ErrorText.
        c.Execute(QStringLiteral("INSERT INTO T VALUES (1)"));
        FAIL();
    } catch (const DatabaseError& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith(QStringLiteral("ORA-00019: UNIQUE constraint failed"))) << e.what();
    }
}

TEST(Value, DatesTravelAsDaysAndInvalidOnesAreNull) {
    const QDateTime noon(QDate(2024, 2, 29), QTime(12, 0));
    const Value v(noon);
    EXPECT_EQ(v.Kind(), ValueKind::DateTime);
    // 29 February 2024 is day 45351, and noon adds one half.
    EXPECT_DOUBLE_EQ(v.AsFloat(), 45351.5);
    EXPECT_EQ(v.AsDateTime(), noon);
    EXPECT_EQ(v.AsString(), QStringLiteral("29/02/2024 12:00:00"));
    EXPECT_EQ(Value(QDate(2024, 2, 29)).AsString(), QStringLiteral("29/02/2024"));
    // The value lies a few microseconds before midnight. It is rounded to the full day and so
    // gives 1 March, not a time just before the end of 29 February.
    EXPECT_EQ(Value::FromDays(45351.9999999999).AsDateTime(), QDateTime(QDate(2024, 3, 1), QTime(0, 0)));
    EXPECT_TRUE(Value(QDateTime()).IsNull());
    EXPECT_EQ(Value(noon), Value::FromDays(45351.5));
}
