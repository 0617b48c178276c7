// Walking a 100,000-row (TARVO_DB_WALK_ROWS in the environment: any other
// number), 20-column result through db::Query against the same
// statement stepped with the engine's C API. Both sides produce the same C++
// values for every cell (numbers, QStrings for texts, dates as their days), so
// the difference is the cost of the dataset layer: buffering, fields and
// navigation. (Making a QDateTime of each date costs the same on both sides and
// would only hide that difference.)
#include "bench/BenchMain.h"
#include <sqlite3.h>

#include <QString>

#include "platform/db/Connection.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/oracle/functions/Functions.h"

namespace {

const int Rows = [] {
    const int asked = qEnvironmentVariableIntValue("TARVO_DB_WALK_ROWS");
    return asked > 0 ? asked : 100000;
}();
const char* const Select = "SELECT * FROM ITEM ORDER BY ID";

// 1 key, 9 numbers, 6 texts, 4 dates: the shape of an ERP document list.
db::Connection& Source() {
    static db::Connection* connection = [] {
        auto* c = new db::Connection;
        c->Open(QStringLiteral(":memory:"));
        QString ddl = QStringLiteral("CREATE TABLE ITEM (ID NUMBER(9) PRIMARY KEY");
        for (int i = 1; i <= 9; ++i) ddl += QStringLiteral(", VALOR%1 NUMBER(15,2)").arg(i);
        for (int i = 1; i <= 6; ++i) ddl += QStringLiteral(", TEXTO%1 VARCHAR2(40)").arg(i);
        for (int i = 1; i <= 4; ++i) ddl += QStringLiteral(", DATA%1 DATE").arg(i);
        c->ExecuteScript(ddl + u')');
        c->ExecuteScript(QStringLiteral(
            "WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < %1)"
            " INSERT INTO ITEM SELECT I, I * 1.25, I * 2.5, I % 97, I * 0.01, I + 0.5, I * 3.75, I % 13, I * 1.5, I / 7.0,"
            " 'Produto ' || I, 'Cliente número ' || (I % 500), 'SC', 'Observação ' || I, 'Lote ' || (I % 50), 'UN',"
            " 45000 + I % 365, 45000.5 + I % 30, 45100, 45200.25 FROM N").arg(Rows));
        static oracle::SessionSettings settings;
        oracle::RegisterFunctions(c->Handle(), &settings);
        return c;
    }();
    return *connection;
}

struct Sink {
    double numbers = 0;
    qsizetype chars = 0;
    double days = 0;
};

// One walk of the statement with the engine's C API: the sums of every cell.
Sink RawWalk(sqlite3_stmt* stmt, int& rows) {
    Sink sink;
    rows = 0;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        sink.numbers += double(sqlite3_column_int64(stmt, 0));
        for (int col = 1; col <= 9; ++col) sink.numbers += sqlite3_column_double(stmt, col);
        for (int col = 10; col <= 15; ++col) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, col));
            sink.chars += QString::fromUtf8(text, sqlite3_column_bytes(stmt, col)).size();
        }
        for (int col = 16; col <= 19; ++col) sink.days += sqlite3_column_double(stmt, col);
        ++rows;
    }
    sqlite3_reset(stmt);
    return sink;
}

// What every walk must add up to, from the engine's own values.
const Sink& EngineSums() {
    static const Sink sums = [] {
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(Source().Handle(), Select, -1, &stmt, nullptr);
        int rows = 0;
        const Sink sink = RawWalk(stmt, rows);
        sqlite3_finalize(stmt);
        return sink;
    }();
    return sums;
}

bool CheckSums(benchmark::State& state, const Sink& sink) {
    const Sink& sums = EngineSums();
    return bench::Expect(state, sink.numbers, sums.numbers, "sum of the numbers") &&
           bench::Expect(state, sink.chars, sums.chars, "characters of the texts") &&
           bench::Expect(state, sink.days, sums.days, "sum of the dates");
}

void RawStep(benchmark::State& state) {
    db::Connection& c = Source();
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(c.Handle(), Select, -1, &stmt, nullptr);
    for (auto _ : state) {
        int rows = 0;
        const Sink sink = RawWalk(stmt, rows);
        if (!bench::Expect(state, rows, Rows, "rows walked")) break;
        benchmark::DoNotOptimize(sink);
    }
    sqlite3_finalize(stmt);
}

void QueryWalk(benchmark::State& state) {
    db::Database database;
    database.Attach(Source());
    db::Query q(database, QStringLiteral("Q_Item"));
    q.SQL().Add(QString::fromLatin1(Select));
    EngineSums();  // worked out before the timing starts
    for (auto _ : state) {
        Sink sink;
        int rows = 0;
        q.Open();
        std::vector<db::Field*> fields;
        for (int i = 0; i < q.FieldCount(); ++i) fields.push_back(&q.Fields(i));
        for (q.First(); !q.Eof(); q.Next()) {
            sink.numbers += double(fields[0]->AsLargeInt());
            for (int col = 1; col <= 9; ++col) sink.numbers += fields[std::size_t(col)]->AsFloat();
            for (int col = 10; col <= 15; ++col) sink.chars += fields[std::size_t(col)]->AsString().size();
            for (int col = 16; col <= 19; ++col) sink.days += fields[std::size_t(col)]->AsFloat();
            ++rows;
        }
        q.Close();
        if (!bench::Expect(state, rows, Rows, "rows walked") || !CheckSums(state, sink)) break;
        benchmark::DoNotOptimize(sink);
    }
}

// Opening alone: the buffering of the rows.
void QueryOpen(benchmark::State& state) {
    db::Database database;
    database.Attach(Source());
    db::Query q(database, QStringLiteral("Q_Item"));
    q.SQL().Add(QString::fromLatin1(Select));
    for (auto _ : state) {
        q.Open();
        const int rows = q.RecordCount();
        q.Close();
        if (!bench::Expect(state, rows, Rows, "rows buffered")) break;
    }
}

// Amounts worked out over every row, with the engine's binary operators and SUM
// against the exact decimal ones the dialect emits for the same Oracle text: the
// cost of exact amounts on a walk. The amounts columns hold short decimals (1.25 x
// I) and binary noise (0.01 x I), which takes the longer way to its digits.
void StepAmounts(benchmark::State& state, const char* sql, int rows) {
    db::Connection& c = Source();
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(c.Handle(), sql, -1, &stmt, nullptr);
    for (auto _ : state) {
        double sink = 0;
        int seen = 0;
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            for (int col = 0; col < sqlite3_column_count(stmt); ++col) sink += sqlite3_column_double(stmt, col);
            ++seen;
        }
        sqlite3_reset(stmt);
        if (!bench::Expect(state, seen, rows, "rows stepped")) break;
        benchmark::DoNotOptimize(sink);
    }
    sqlite3_finalize(stmt);
}

void AmountsWalkBinary(benchmark::State& state) {
    StepAmounts(state, "SELECT VALOR1 * VALOR3 + VALOR2, VALOR5 - VALOR4 FROM ITEM ORDER BY ID", Rows);
}
void AmountsWalkExact(benchmark::State& state) {
    StepAmounts(state, "SELECT ORA_ADD(ORA_MUL(VALOR1, VALOR3), VALOR2), ORA_SUB(VALOR5, VALOR4) FROM ITEM ORDER BY ID", Rows);
}
void AmountsTotalBinary(benchmark::State& state) { StepAmounts(state, "SELECT SUM(VALOR1), SUM(VALOR4) FROM ITEM", 1); }
void AmountsTotalExact(benchmark::State& state) { StepAmounts(state, "SELECT ORA_SUM(VALOR1), ORA_SUM(VALOR4) FROM ITEM", 1); }

}  // namespace

BENCHMARK(RawStep)->Unit(benchmark::kMillisecond);
BENCHMARK(QueryWalk)->Unit(benchmark::kMillisecond);
BENCHMARK(QueryOpen)->Unit(benchmark::kMillisecond);
BENCHMARK(AmountsWalkBinary)->Unit(benchmark::kMillisecond);
BENCHMARK(AmountsWalkExact)->Unit(benchmark::kMillisecond);
BENCHMARK(AmountsTotalBinary)->Unit(benchmark::kMillisecond);
BENCHMARK(AmountsTotalExact)->Unit(benchmark::kMillisecond);
TARVO_BENCHMARK_MAIN()
