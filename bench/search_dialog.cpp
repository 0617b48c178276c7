// The newer search dialogs over the demo table filled with 1,000,000 rows: the
// user opens one and searches a word found in one row of ten. The dialog shows
// the first page of matches; the rows past that page are never read. The same
// run reading every match shows what the page saves. `rows_read` is what the
// dialog holds after the search. The newer screens' dialog runs the same on the
// library form's connection, both on opening (its first rows) and on a search.
#include <benchmark/benchmark.h>

#include "bench/LibraryBench.h"
#include "bench/WidgetBench.h"
#include "framework/C_PesquisaGlobal5.h"
#include "framework_xe/C_PesquisaGlobalXE.h"
#include "framework_xe/U_Global_Library.h"
#include "platform/ui/FormDriver.h"
#include "platform/ui/ScriptedDialogs.h"

namespace {

constexpr int kRows = 1000000;

struct Banco : LibraryBench {
    U_Global_Library::TGlobal_Library biblioteca;

    Banco()
        : LibraryBench(QStringLiteral(
                           "WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < %1)"
                           " INSERT INTO \"TARVO.DEMO_PESQUISA\" (CODIGO, NOME, CIDADE, VALOR, DATA_CADASTRO, ATIVO)"
                           " SELECT I, 'CLIENTE ' || I || ' LTDA', CASE I % 3 WHEN 0 THEN 'Cuiabá' WHEN 1 THEN 'Sinop' ELSE"
                           " 'Sorriso' END, I * 1.25, 45000 + I % 365, I % 2 FROM N")
                           .arg(kRows)) {
        biblioteca.DBXConnection.Attach(connection);
    }
};

Banco& TheBanco() {
    static Banco* banco = new Banco;
    return *banco;
}

// One opening of the dialog: the word typed (none: only the first rows shown),
// then Cancel.
template <class Dialogo>
void Pesquisa(benchmark::State& state, int pageSize, const QString& palavra) {
    TheBanco();
    ui::ScriptedDialogs dialogs([&](const QString& m) { state.SkipWithError(m.toStdString().c_str()); });
    Dialogo dialogo;
    dialogo.Query.PageSize = pageSize;
    int lidas = 0;
    for (auto _ : state) {
        dialogs.ExpectModal(dialogo.objectName(), [&](ui::Form& f) {
            ui::FormDriver d(f);
            if (!palavra.isEmpty()) {
                d.Get<ui::Edit>(QStringLiteral("Word_Search")).SetText(palavra);
                d.Click(QStringLiteral("B_Localiza"));
            }
            lidas = dialogo.Query.RecordCount();
            d.Click(QStringLiteral("B_Cancela"));
        });
        dialogo.Open(QStringLiteral("SELECT CODIGO, NOME, CIDADE, VALOR FROM TARVO.DEMO_PESQUISA"), 1, 2, 3,
                     C_PesquisaGlobal5::pgWordSearch, QString());
    }
    state.counters["rows_read"] = lidas;
}

const QString kPalavra = QStringLiteral("7 ltda");

void BM_SearchFirstPage(benchmark::State& state) { Pesquisa<C_PesquisaGlobal5::TF_PesquisaGlobal5>(state, 500, kPalavra); }
BENCHMARK(BM_SearchFirstPage)->Unit(benchmark::kMillisecond);

void BM_SearchReadingEveryMatch(benchmark::State& state) {
    Pesquisa<C_PesquisaGlobal5::TF_PesquisaGlobal5>(state, 0, kPalavra);
}
BENCHMARK(BM_SearchReadingEveryMatch)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_XEOpenFirstPage(benchmark::State& state) { Pesquisa<C_PesquisaGlobalXE::TF_PesquisaGlobalXE>(state, 500, {}); }
BENCHMARK(BM_XEOpenFirstPage)->Unit(benchmark::kMillisecond);

void BM_XESearchFirstPage(benchmark::State& state) {
    Pesquisa<C_PesquisaGlobalXE::TF_PesquisaGlobalXE>(state, 500, kPalavra);
}
BENCHMARK(BM_XESearchFirstPage)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunWidgetBenchmarks(argc, argv); }
