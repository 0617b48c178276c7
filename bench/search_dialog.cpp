// The newer search dialog over the demo table filled with 1,000,000 rows: the
// user opens it and searches a word found in one row of ten. The dialog shows
// the first page of matches; the rows past that page are never read. The same
// run reading every match shows what the page saves. `rows_read` is what the
// dialog holds after the search.
#include <benchmark/benchmark.h>

#include "bench/LibraryBench.h"
#include "bench/WidgetBench.h"
#include "framework/C_PesquisaGlobal5.h"
#include "platform/ui/FormDriver.h"
#include "platform/ui/ScriptedDialogs.h"

namespace {

constexpr int kRows = 1000000;

struct Banco : LibraryBench {
    Banco()
        : LibraryBench(QStringLiteral(
                           "WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < %1)"
                           " INSERT INTO \"TARVO.DEMO_PESQUISA\" (CODIGO, NOME, CIDADE, VALOR, DATA_CADASTRO, ATIVO)"
                           " SELECT I, 'CLIENTE ' || I || ' LTDA', CASE I % 3 WHEN 0 THEN 'Cuiabá' WHEN 1 THEN 'Sinop' ELSE"
                           " 'Sorriso' END, I * 1.25, 45000 + I % 365, I % 2 FROM N")
                           .arg(kRows)) {}
};

Banco& TheBanco() {
    static Banco* banco = new Banco;
    return *banco;
}

void Pesquisa(benchmark::State& state, int pageSize) {
    TheBanco();
    ui::ScriptedDialogs dialogs([&](const QString& m) { state.SkipWithError(m.toStdString().c_str()); });
    C_PesquisaGlobal5::TF_PesquisaGlobal5 dialogo;
    dialogo.Query.PageSize = pageSize;
    int lidas = 0;
    for (auto _ : state) {
        dialogs.ExpectModal(QStringLiteral("F_PesquisaGlobal5"), [&](ui::Form& f) {
            ui::FormDriver d(f);
            d.Get<ui::Edit>(QStringLiteral("Word_Search")).SetText(QStringLiteral("7 ltda"));
            d.Click(QStringLiteral("B_Localiza"));
            lidas = dialogo.Query.RecordCount();
            d.Click(QStringLiteral("B_Cancela"));
        });
        dialogo.Open(QStringLiteral("SELECT CODIGO, NOME, CIDADE, VALOR FROM TARVO.DEMO_PESQUISA"), 1, 2, 3,
                     C_PesquisaGlobal5::pgWordSearch, QString());
    }
    state.counters["rows_read"] = lidas;
}

void BM_SearchFirstPage(benchmark::State& state) { Pesquisa(state, 500); }
BENCHMARK(BM_SearchFirstPage)->Unit(benchmark::kMillisecond);

void BM_SearchReadingEveryMatch(benchmark::State& state) { Pesquisa(state, 0); }
BENCHMARK(BM_SearchReadingEveryMatch)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) { return RunWidgetBenchmarks(argc, argv); }
