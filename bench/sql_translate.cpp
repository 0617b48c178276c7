// What the dialect adds to a statement once its translation is cached: a one-row
// SELECT by primary key run on the engine's text directly, against the same
// statement given in Oracle SQL through the connection (translation cache hit,
// then the same engine statement). Both sides give the statement object the same
// parameter order and column kinds, so the difference over the direct run is the
// cache look-up alone; the goal is under 5%. BM_CachedTranslationCopy adds a copy
// of the translation to the look-up, what a caller that keeps it pays.
#include "bench/BenchMain.h"

#include <QString>
#include <memory>

#include "platform/db/Connection.h"
#include "platform/db/oracle/OracleDialect.h"

namespace {

const QString kOracle = QStringLiteral("SELECT RAZAO_SOCIAL FROM TARVO_FIS.EMPRESA WHERE CODIGO_EMPRESA = :CODIGO");

struct Database {
    db::Connection connection;
    std::shared_ptr<oracle::OracleDialect> dialect = std::make_shared<oracle::OracleDialect>();
    db::Translation translation;
    Database() {
        connection.Open(QStringLiteral(":memory:"));
        connection.ExecuteNative(QStringLiteral(
            "CREATE TABLE \"TARVO_FIS.EMPRESA\" (CODIGO_EMPRESA NUMBER NOT NULL, RAZAO_SOCIAL VARCHAR2(100), "
            "CONSTRAINT EMPRESA_PK PRIMARY KEY (CODIGO_EMPRESA))"));
        connection.StartTransaction();
        for (int i = 1; i <= 10000; ++i) {
            db::Params p;
            p.Add(QStringLiteral("c"), i);
            p.Add(QStringLiteral("r"), QStringLiteral("Empresa %1").arg(i));
            connection.ExecuteNative(QStringLiteral("INSERT INTO \"TARVO_FIS.EMPRESA\" VALUES (:c, :r)"), p);
        }
        connection.Commit();
        connection.SetDialect(dialect);
        translation = dialect->Translate(kOracle);
    }
};

Database& Shared() {
    static Database db;
    return db;
}

void Run(benchmark::State& state, bool throughDialect) {
    Database& db = Shared();
    db::Params params;
    db::Param& code = params.Add(QStringLiteral("CODIGO"), 1);
    int key = 0;
    benchmark::IterationCount found = 0;
    db::Value last;
    for (auto _ : state) {
        code.SetValue(1 + (key++ % 10000));
        db::NativeStatement st = throughDialect ? db.connection.Prepare(kOracle) : db::NativeStatement(db.connection, db.translation.sql);
        if (!throughDialect) {
            st.SetColumnKinds(db.translation.columnKinds);
            st.SetParameterOrder(db.translation.parameters);
        }
        st.Bind(params);
        found += st.Step();
        last = st.ColumnValue(0);
        benchmark::DoNotOptimize(last);
    }
    // Every lookup found its row, and the last one the company asked for.
    if (bench::Expect(state, found, state.iterations(), "rows found"))
        bench::Expect(state, last.AsString(), QStringLiteral("Empresa %1").arg(1 + (key - 1) % 10000), "the company read");
}

void BM_PrimaryKeySelectEngineText(benchmark::State& state) { Run(state, false); }
void BM_PrimaryKeySelectOracleText(benchmark::State& state) { Run(state, true); }

void BM_CachedTranslation(benchmark::State& state) {
    Database& db = Shared();
    const db::Translation* translation = nullptr;
    for (auto _ : state) {
        translation = &db.dialect->Translate(kOracle);
        benchmark::DoNotOptimize(translation);
    }
    if (translation) bench::Expect(state, translation->sql, db.translation.sql, "the cached translation");
}

void BM_CachedTranslationCopy(benchmark::State& state) {
    Database& db = Shared();
    for (auto _ : state) {
        const db::Translation copy = db.dialect->Translate(kOracle);
        benchmark::DoNotOptimize(copy);
    }
}

BENCHMARK(BM_PrimaryKeySelectEngineText);
BENCHMARK(BM_PrimaryKeySelectOracleText);
BENCHMARK(BM_CachedTranslation);
BENCHMARK(BM_CachedTranslationCopy);

}  // namespace

TARVO_BENCHMARK_MAIN()
