/*
 * Exercises the layer directly above SQLite: parameters are found by name, converted and bound,
 * statements are prepared and cached, and transactions decide when writes become visible. Most
 * tests use a private in-memory database. Those about locks and visibility open two connections on
 * one temporary file, since separate in-memory connections would not share their rows.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "platform/db/Connection.h"
#include "platform/db/DatabaseError.h"

using db::Connection;
using db::DatabaseError;
using db::Params;
using db::Value;
using db::ValueKind;

namespace {

// The table name is joined into the text because SQL parameters can stand for values but not for
// names. COUNT(*) yields one row even for an empty table, so the result of Step needs no check.
int CountRows(Connection& c, const QString& table) {
    auto st = c.Prepare(QStringLiteral("SELECT COUNT(*) FROM ") + table);
    st.Step();
    return st.ColumnValue(0).AsInteger();
}

class FileDb : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath(QStringLiteral("tarvo.db"));
        a.Open(path);
        a.Execute(QStringLiteral("CREATE TABLE T (ID NUMBER PRIMARY KEY, NOME VARCHAR2(20))"));
        b.Open(path);
    }
    // Declared before the connections, so it is destroyed after them: both close the file before
    // the directory is removed.
    QTemporaryDir dir;
    QString path;
    Connection a, b;
};

}  // namespace

TEST(Params, LookupIgnoresCaseAndColonAndNamesTheMissingOne) {
    Params p;
    p.Add(QStringLiteral(":Id_Entidade"), 5);
    EXPECT_EQ(p.ParamByName(QStringLiteral("ID_ENTIDADE")).AsInteger(), 5);
    // Compares addresses: the lookup returns the stored parameter itself, so a change made through
    // the pointer reaches the list.
    EXPECT_EQ(p.FindParam(QStringLiteral(":id_entidade")), &p[0]);
    try {
        p.ParamByName(QStringLiteral("CODIGO"));
        FAIL() << "no error";
    } catch (const DatabaseError& e) {
        EXPECT_NE(QString::fromUtf8(e.what()).indexOf(QStringLiteral("'CODIGO'")), -1) << e.what();
    }
}

// The conversion happens in BindValue, not when the value is set. Text "1,5", with a decimal
// comma, is bound as the number 1.5 because the parameter was declared as Float.
TEST(Params, ValueIsConvertedToTheDeclaredKindWhenBound) {
    Params p;
    auto& f = p.Add(QStringLiteral("F"), QStringLiteral("1,5"), db::ParamDirection::In, ValueKind::Float);
    EXPECT_EQ(f.BindValue(), Value(1.5));
    auto& i = p.Add(QStringLiteral("I"));
    i.SetAsInteger(7);
    // SetAsInteger has fixed the kind, so the text "8" set afterwards is still bound as the
    // integer 8.
    i.SetValue(QStringLiteral("8"));
    EXPECT_EQ(i.BindValue(), Value(std::int64_t(8)));
    // Clear drops the value but keeps the kind.
    i.Clear();
    EXPECT_TRUE(i.BindValue().IsNull());
    EXPECT_EQ(i.DataType(), ValueKind::Integer);
}

// Values move by name, ignoring case: "A" takes the 1 of "a". "B" has no counterpart and stays
// null, and "gone" is not added, so the new list keeps its own two entries.
TEST(Params, AssignValuesKeepsValuesOfSameNamedParameters) {
    Params old, fresh;
    old.Add(QStringLiteral("a"), 1);
    old.Add(QStringLiteral("gone"), 2);
    fresh.Add(QStringLiteral("A"));
    fresh.Add(QStringLiteral("B"));
    fresh.AssignValues(old);
    EXPECT_EQ(fresh[0].AsInteger(), 1);
    EXPECT_TRUE(fresh[1].IsNull());
    EXPECT_EQ(fresh.Count(), 2);
}

TEST(Connection, BindsByNameEmptyTextAsNullAndDatesAsDays) {
    Connection c;
    c.Open(QStringLiteral(":memory:"));
    c.Execute(QStringLiteral("CREATE TABLE T (ID NUMBER, NOME VARCHAR2(20), DATA DATE)"));
    Params p;
    p.Add(QStringLiteral("id"), 1);
    p.Add(QStringLiteral("nome"), QString());
    p.Add(QStringLiteral("data"), QDateTime(QDate(2024, 3, 1), QTime(12, 0)));
    // Names match whatever their case, and the returned 1 is the number of rows written.
    EXPECT_EQ(c.Execute(QStringLiteral("INSERT INTO T VALUES (:ID, :Nome, :data)"), p), 1);

    // Looks at the stored form as well as the value read back. The date is a number of days, and
    // noon adds half a day, so SQLite reports a real and DATA + 1 is the same time on the next
    // day.
    auto st = c.Prepare(QStringLiteral("SELECT NOME IS NULL, DATA, typeof(DATA), DATA + 1 FROM T"));
    ASSERT_TRUE(st.Step());
    EXPECT_EQ(st.ColumnValue(0).AsInteger(), 1);
    EXPECT_EQ(st.ColumnValue(1).AsDateTime(), QDateTime(QDate(2024, 3, 1), QTime(12, 0)));
    EXPECT_EQ(st.ColumnValue(2).AsString(), QStringLiteral("real"));
    EXPECT_DOUBLE_EQ(st.ColumnValue(3).AsFloat(), Value::DateTimeToDays(QDateTime(QDate(2024, 3, 2), QTime(12, 0))));
    EXPECT_FALSE(st.Step());
}

// Parameter a is supplied and b is not. The call must fail rather than bind null, which would turn
// the whole sum into null without notice; the message gives the name without its colon.
TEST(Connection, StatementParameterMissingFromParamsIsNamed) {
    Connection c;
    c.Open(QStringLiteral(":memory:"));
    Params p;
    p.Add(QStringLiteral("a"), 1);
    try {
        c.ExecuteNative(QStringLiteral("SELECT :a + :b"), p);
        FAIL();
    } catch (const DatabaseError& e) {
        EXPECT_STREQ(e.what(), "Parameter 'b' not found");
    }
}

TEST(Connection, EngineErrorCarriesTheEngineMessageAndCode) {
    Connection c;
    c.Open(QStringLiteral(":memory:"));
    try {
        c.Execute(QStringLiteral("SELECT * FROM NO_SUCH_TABLE"));
        FAIL();
    } catch (const DatabaseError& e) {
        EXPECT_NE(QString::fromUtf8(e.what()).indexOf(QStringLiteral("no such table: NO_SUCH_TABLE")), -1);
        EXPECT_NE(e.EngineCode(), 0);
    }
}

TEST(Connection, AutoCommitUnlessATransactionWasStarted) {
    Connection c;
    c.Open(QStringLiteral(":memory:"));
    c.Execute(QStringLiteral("CREATE TABLE T (ID NUMBER)"));
    EXPECT_FALSE(c.InTransaction());
    c.StartTransaction();
    EXPECT_TRUE(c.InTransaction());
    // Transactions do not nest. The refused second start leaves the first one active, so the
    // insert below still belongs to it and is undone by the rollback.
    EXPECT_THROW(c.StartTransaction(), DatabaseError);
    c.Execute(QStringLiteral("INSERT INTO T VALUES (1)"));
    c.Rollback();
    EXPECT_FALSE(c.InTransaction());
    EXPECT_EQ(CountRows(c, QStringLiteral("T")), 0);
    c.Execute(QStringLiteral("INSERT INTO T VALUES (2)"));
    c.Rollback();  // nothing active: no effect on the auto-committed row
    EXPECT_EQ(CountRows(c, QStringLiteral("T")), 1);
}

// SQLite checks foreign keys only on connections where this is switched on, so the test shows that
// an opened connection has it on. P is empty, so 9 has no parent row.
TEST(Connection, ForeignKeysAreEnforced) {
    Connection c;
    c.Open(QStringLiteral(":memory:"));
    c.Execute(QStringLiteral("CREATE TABLE P (ID NUMBER PRIMARY KEY)"));
    c.Execute(QStringLiteral("CREATE TABLE F (P_ID NUMBER CONSTRAINT FK_F_P REFERENCES P(ID))"));
    EXPECT_THROW(c.Execute(QStringLiteral("INSERT INTO F VALUES (9)")), DatabaseError);
}

TEST(Connection, StatementCacheHandsEachCursorItsOwnStatement) {
    Connection c;
    c.Open(QStringLiteral(":memory:"));
    const QString sql = QStringLiteral("SELECT 1 UNION ALL SELECT 2");
    sqlite3_stmt* first = nullptr;
    {
        auto outer = c.Prepare(sql);
        first = outer.Handle();
        ASSERT_TRUE(outer.Step());
        // The outer cursor is still on its first row. Sharing one statement for the same text
        // would make both cursors move together, so the second Prepare has to return another
        // handle.
        auto inner = c.Prepare(sql);
        EXPECT_NE(inner.Handle(), first);
        EXPECT_TRUE(inner.Step());
        EXPECT_EQ(inner.ColumnValue(0).AsInteger(), 1);
    }
    // Both statements are back in the cache by now, inner first and outer last, and the one
    // prepared first is handed out again.
    auto again = c.Prepare(sql);
    EXPECT_EQ(again.Handle(), first);
    ASSERT_TRUE(again.Step());
    EXPECT_EQ(again.ColumnValue(0).AsInteger(), 1);  // reset when it went back to the cache
}

TEST(Connection, StatementOutlivingCloseIsFinalizedSafely) {
    Connection c;
    c.Open(QStringLiteral(":memory:"));
    auto st = c.Prepare(QStringLiteral("SELECT 1"));
    c.Close();
    EXPECT_FALSE(c.IsOpen());
}  // st released after close: finalized, no leak reported by the sanitizer

TEST_F(FileDb, SecondConnectionSeesCommittedRowsOnly) {
    a.StartTransaction();
    a.Execute(QStringLiteral("INSERT INTO T VALUES (1, 'pending')"));
    EXPECT_EQ(CountRows(b, QStringLiteral("T")), 0);  // WAL: the reader neither waits nor sees it
    a.Commit();
    EXPECT_EQ(CountRows(b, QStringLiteral("T")), 1);
    a.StartTransaction();
    a.Execute(QStringLiteral("INSERT INTO T VALUES (2, 'rolled back')"));
    a.Rollback();
    EXPECT_EQ(CountRows(b, QStringLiteral("T")), 1);
}

// SQLite lets one connection write at a time. The first keeps its transaction open, so the second
// waits for its short timeout and then gets an error that says who is in the way.
TEST_F(FileDb, BusyTimeOutTurnsAHeldLockIntoAClearError) {
    a.StartTransaction();
    a.Execute(QStringLiteral("INSERT INTO T VALUES (1, 'x')"));
    b.SetBusyTimeout(50);
    try {
        b.Execute(QStringLiteral("INSERT INTO T VALUES (2, 'y')"));
        FAIL() << "the second writer did not fail";
    } catch (const DatabaseError& e) {
        EXPECT_NE(QString::fromUtf8(e.what()).indexOf(QStringLiteral("database is locked")), -1) << e.what();
        EXPECT_NE(QString::fromUtf8(e.what()).indexOf(QStringLiteral("another connection holds the lock")), -1);
    }
    // The failed write must not leave the second connection inside a transaction; its retry
    // succeeds as soon as the first one commits.
    EXPECT_FALSE(b.InTransaction());
    a.Commit();
    b.Execute(QStringLiteral("INSERT INTO T VALUES (2, 'y')"));
    EXPECT_EQ(CountRows(a, QStringLiteral("T")), 2);
}
