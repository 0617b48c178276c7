// The fetched rows are kept in as few bytes as hold each value: every value must
// read back exactly, of the kind it was stored as, whatever its size, and rows of
// any size must keep their places in a result of many.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/db/ClientDataSet.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "tests/support/DbFixture.h"
#include "tests/support/QtPrint.h"

using namespace db;
using testsupport::DbFixture;

namespace {

std::vector<Value> Edges() {
    const QByteArray bytes("\0\1\2zero\0", 9);
    return {
        Value(),
        Value(std::int64_t(0)), Value(std::int64_t(-1)), Value(std::int64_t(127)), Value(std::int64_t(128)),
        Value(std::int64_t(-129)), Value(std::int64_t(32767)), Value(std::int64_t(-8388609)),
        Value(std::int64_t(1) << 40), Value(std::numeric_limits<std::int64_t>::max()),
        Value(std::numeric_limits<std::int64_t>::min()),
        Value(2.0), Value(-0.0), Value(0.1), Value(0.07), Value(1234.56), Value(-7.25), Value(45000.5),
        Value(45200.0 + 1.0 / 3), Value(1e300), Value(-1e-300), Value(5e-324), Value(9007199254740993.0 * 4),
        Value(123456789.0001), Value(-0.0001),
        Value(QStringLiteral("a")), Value(QStringLiteral("Açougue São João")), Value(QString(70000, u'ç')),
        Value::Blob(bytes), Value::Blob(QByteArray(300, 'x')),
    };
}

// Same kind, same value, and for floats the same bits (-0.0 is not 0.0).
void ExpectSame(const Value& read, const Value& stored, int row) {
    ASSERT_EQ(read.Kind(), stored.Kind()) << "row " << row;
    if (stored.Kind() == ValueKind::Float) {
        EXPECT_EQ(std::signbit(read.AsFloat()), std::signbit(stored.AsFloat())) << "row " << row;
        EXPECT_EQ(read.AsFloat(), stored.AsFloat()) << "row " << row;
    } else {
        EXPECT_TRUE(read == stored) << "row " << row << ": " << read.AsString().left(40).toStdString();
    }
}

TEST(RowStoreTest, EveryValueReadsBackExactlyAndOfItsKind) {
    const std::vector<Value> values = Edges();
    DbFixture fx{QStringList()};
    fx.Exec(QStringLiteral("CREATE TABLE T (N INTEGER, V)"));  // no declared type: each value keeps its own
    for (std::size_t i = 0; i < values.size(); ++i) {
        Params p;
        p.Add(QStringLiteral("N"), int(i));
        p.Add(QStringLiteral("V"), values[i]);
        fx.Connection().ExecuteNative(QStringLiteral("INSERT INTO T VALUES (:N, :V)"), p);
    }
    Database database;
    database.Attach(fx.Connection());
    Query q(database, QStringLiteral("Q_T"));
    q.SQL().Add(QStringLiteral("SELECT V, N FROM T ORDER BY N"));
    q.Open();
    ClientDataSet copy(QStringLiteral("Q_Copia"));
    copy.AddField(QStringLiteral("V"), FieldType::Unknown);
    copy.CreateDataSet();
    ASSERT_EQ(q.RecordCount(), int(values.size()));
    for (q.First(); !q.Eof(); q.Next()) {
        const int row = q.RecNo() - 1;
        const Value& stored = values[std::size_t(row)];
        Field& v = q.FieldByName(QStringLiteral("V"));
        ExpectSame(v.Value(), stored, row);
        EXPECT_EQ(v.IsNull(), stored.IsNull()) << "row " << row;
        if (stored.Kind() != ValueKind::Blob) {
            EXPECT_EQ(v.AsString(), stored.AsString()) << "row " << row;
        }
        if (stored.Kind() == ValueKind::Integer || stored.Kind() == ValueKind::Float) {
            EXPECT_EQ(v.AsFloat(), stored.AsFloat()) << "row " << row;
            EXPECT_EQ(v.AsLargeInt(), stored.AsLargeInt()) << "row " << row;
        }
        copy.Append();
        copy.FieldByName(QStringLiteral("V")).SetValue(stored);
        copy.Post();
    }
    // The in-memory table keeps its rows in the same store.
    for (copy.First(); !copy.Eof(); copy.Next())
        ExpectSame(copy.FieldByName(QStringLiteral("V")).Value(), values[std::size_t(copy.RecNo() - 1)], copy.RecNo() - 1);
}

// Rows go into blocks that are never moved: a row larger than a block gets one of
// its own, and every row keeps its values however the cursor moves.
TEST(RowStoreTest, RowsOfEverySizeKeepTheirPlaces) {
    DbFixture fx{QStringList()};
    fx.Exec(QStringLiteral(
        "CREATE TABLE T (N INTEGER, TEXTO VARCHAR2(40), VALOR NUMBER(15,2));"
        "WITH RECURSIVE S(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM S WHERE I < 20000)"
        " INSERT INTO T SELECT I, CASE WHEN I % 5000 = 0 THEN replace(hex(zeroblob(1500000)), '0', 'x') ELSE 'Texto ' || I END,"
        " I * 1.25 FROM S"));
    Database database;
    database.Attach(fx.Connection());
    Query q(database, QStringLiteral("Q_T"));
    q.SQL().Add(QStringLiteral("SELECT * FROM T ORDER BY N"));
    q.Open();
    ASSERT_EQ(q.RecordCount(), 20000);
    const auto expectRow = [&](int n) {
        EXPECT_EQ(q.FieldByName(QStringLiteral("N")).AsInteger(), n);
        EXPECT_EQ(q.FieldByName(QStringLiteral("VALOR")).AsFloat(), n * 1.25) << n;
        const QString texto = q.FieldByName(QStringLiteral("TEXTO")).AsString();
        if (n % 5000 == 0) EXPECT_EQ(texto.size(), 3000000) << n;
        else EXPECT_EQ(texto, QStringLiteral("Texto %1").arg(n));
    };
    int walked = 0;
    for (q.First(); !q.Eof(); q.Next()) {
        if (q.RecNo() % 997 == 0 || q.RecNo() % 5000 <= 1) expectRow(q.RecNo());
        ++walked;
    }
    EXPECT_EQ(walked, 20000);
    q.SetRecNo(5000);
    const Bookmark big = q.GetBookmark();
    q.Last();
    expectRow(20000);
    q.Prior();
    expectRow(19999);
    q.GotoBookmark(big);
    expectRow(5000);
    q.MoveBy(1);
    expectRow(5001);
}

}  // namespace
