// The postal-code register over 1,000,000 postal codes (the size of the national
// table) in 5,570 municipalities, every 50th code without a city. `first_rows_ms`
// is the time from creating the list until its grid shows the first rows (target
// under 300 ms); `title_sort_ms` the time of a title click that sorts the whole
// table by city name (target under 2 s).
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/LibraryBench.h"
#include "bench/WidgetBench.h"
#include "entities/U_CepCadastro.h"
#include "host/dbpackages/Logon.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/FormDriver.h"
#include "platform/ui/ScriptedDialogs.h"

namespace {

// Both counts go into the fill script, %1 taking kCeps and %2 kCidades, so the city numbers given
// to the codes always stay within the cities inserted.
constexpr int kCeps = 1000000;
constexpr int kCidades = 5570;

struct Banco : LibraryBench {
    // Linhas is static because it runs as an argument of the base constructor, before this object
    // exists. The user is set afterwards, once the base has opened the database and prepared the
    // session.
    Banco() : LibraryBench(Linhas()) {
        host::dbpackages::Logon::SetSessionUser(connection, QStringLiteral("DEMO"));
    }

    static QString Linhas() {
        return QStringLiteral(R"(
            WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < %2)
              INSERT INTO "TARVO_FIN.CIDADE" (ID_CIDADE, CODIGO, DESCRICAO, UF)
              SELECT I, I, 'MUNICIPIO ' || ((I * 7919) % %2), 'MT' FROM N;
            WITH RECURSIVE N(I) AS (SELECT 0 UNION ALL SELECT I + 1 FROM N WHERE I < %1 - 1)
              INSERT INTO "TARVO_FIN.CEP" (CEP, LOGRADOURO, CODIGO_CIDADE)
              SELECT (I / 1000 + 10000) || '-' || substr('00' || (I % 1000), -3), 'RUA ' || I,
                     CASE WHEN I % 50 = 0 THEN NULL ELSE I % %2 + 1 END FROM N;
        )").arg(kCeps).arg(kCidades);
    }
};

// Filled on the first call and shared by both benchmarks, which call it before their loops to keep
// the inserts out of the timing.
Banco& TheBanco() {
    static Banco* banco = new Banco;
    return *banco;
}

using Relogio = std::chrono::steady_clock;

double Ms(Relogio::time_point de, Relogio::time_point ate) {
    return std::chrono::duration<double, std::milli>(ate - de).count();
}

void BM_CepRegisterFirstRows(benchmark::State& state) {
    TheBanco();
    ui::ScriptedDialogs dialogs([&](const QString& m) { state.SkipWithError(m.toStdString().c_str()); });
    double total = 0;
    int linhas = 0;
    for (auto _ : state) {
        const auto inicio = Relogio::now();
        auto* lista = new U_CepCadastro::TF_CepCadastro;
        ui::FormDriver(*lista).Show();
        ui::FormDriver::ProcessEvents();
        total += Ms(inicio, Relogio::now());
        // Counting and freeing come after the clock is read, so they weigh on the library's own
        // time column but not on first_rows_ms.
        linhas = lista->Q_Cep->RecordCount();
        lista->Free();
    }
    // The lower bound of 1 keeps the division defined when no pass ran.
    state.counters["first_rows_ms"] = total / double(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["rows_read"] = linhas;
}
BENCHMARK(BM_CepRegisterFirstRows)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_CepRegisterTitleSort(benchmark::State& state) {
    TheBanco();
    ui::ScriptedDialogs dialogs([&](const QString& m) { state.SkipWithError(m.toStdString().c_str()); });
    auto* lista = new U_CepCadastro::TF_CepCadastro;
    ui::FormDriver(*lista).Show();
    // The column belongs to the list, so the reference holds only until the Free below.
    ui::GridColumn& cidade = *lista->DBGrid1->ColumnByField(QStringLiteral("CIDADE"));
    double total = 0;
    for (auto _ : state) {
        const auto inicio = Relogio::now();
        // The handler is called directly, and each pass starts from the order the previous click
        // left.
        lista->DBGrid1->OnTitleClick(cidade);
        ui::FormDriver::ProcessEvents();
        total += Ms(inicio, Relogio::now());
    }
    state.counters["title_sort_ms"] = total / double(std::max<benchmark::IterationCount>(state.iterations(), 1));
    lista->Free();
}
BENCHMARK(BM_CepRegisterTitleSort)->Unit(benchmark::kMillisecond)->Iterations(4);

}  // namespace

int main(int argc, char** argv) { return RunWidgetBenchmarks(argc, argv); }
