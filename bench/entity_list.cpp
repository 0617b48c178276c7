// The entity list over 200,000 entities, each with one of the nine roles (every
// seventh a client too, every fiftieth none), one employee row per employee, the
// relationship and employee tables indexed as a host has them. Each benchmark
// times until the grid shows its first rows (target under 300 ms each):
// `open_ms` creating and showing the list, `role_click_ms` a role box clicked,
// `search_ms` a "Contendo" search on "nome".
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/LibraryBench.h"
#include "bench/WidgetBench.h"
#include "entities/U_Entidade2.h"
#include "host/dbpackages/Logon.h"
#include "platform/ui/FormDriver.h"
#include "platform/ui/ScriptedDialogs.h"

namespace {

constexpr int kEntidades = 200000;

struct Banco : LibraryBench {
    Banco() : LibraryBench(Linhas()) {
        host::dbpackages::Logon::SetSessionUser(connection, QStringLiteral("DEMO"));
    }

    static QString Linhas() {
        // I % 9 picks the role through PAPEL, which maps 0 to 8 onto types 1 to 7, 9 and 10.
        // Entity 15 gets type 7 and so an employee row; entity 14 gets type 6 and, as a multiple
        // of 7, type 1 as well. The I % 9 <> 0 test keeps entity 63, already type 1, from getting
        // that role twice, because UNION ALL removes no duplicates. Multiples of 50 get no role,
        // so every inactive entity (multiples of 100) has none either. ANALYZE comes last because
        // its planner statistics must describe the filled tables.
        return QStringLiteral(R"(
            WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < %1)
              INSERT INTO "TARVO_VEN.ENTIDADE" (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, FANTASIA, CPF_CNPJ, ATIVA)
              SELECT I, I, CASE I % 4 WHEN 0 THEN 'AGROPECUARIA ' WHEN 1 THEN 'COMERCIAL ' WHEN 2 THEN 'FAZENDA '
                                      ELSE 'TRANSPORTES ' END || 'ENTIDADE ' || I || ' LTDA',
                     'ENTIDADE ' || I, printf('%014d', I), CASE WHEN I % 100 = 0 THEN 0 ELSE 1 END FROM N;
            WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < %1),
              PAPEL(K, T) AS (VALUES (0, 1), (1, 2), (2, 3), (3, 4), (4, 5), (5, 6), (6, 7), (7, 9), (8, 10)),
              LINHAS(E, T) AS (SELECT I, T FROM N JOIN PAPEL ON PAPEL.K = N.I % 9 WHERE I % 50 <> 0
                               UNION ALL SELECT I, 1 FROM N WHERE I % 7 = 0 AND I % 9 <> 0 AND I % 50 <> 0)
              INSERT INTO "TARVO_VEN.RELACIONAMENTO_ENTIDADE" (ID_RELACIONAMENTO_ENTIDADE, ID_ENTIDADE, ID_TIPO_ENTIDADE)
              SELECT ROW_NUMBER() OVER (ORDER BY E, T), E, T FROM LINHAS;
            INSERT INTO "TARVO_RH.FUNCIONARIO" (CODIGO_FUNCIONARIO, ID_ENTIDADE, NOME, TIPO)
              SELECT ID_ENTIDADE, ID_ENTIDADE, 'FUNCIONARIO ' || ID_ENTIDADE, 'PR'
                FROM "TARVO_VEN.RELACIONAMENTO_ENTIDADE" WHERE ID_TIPO_ENTIDADE = 7;
            ANALYZE;
        )").arg(kEntidades);
    }
};

// The first benchmark to run pays for the fill, before its loop starts; the others reuse the same
// rows.
Banco& TheBanco() {
    static Banco* banco = new Banco;
    return *banco;
}

using Relogio = std::chrono::steady_clock;

double Ms(Relogio::time_point de, Relogio::time_point ate) {
    return std::chrono::duration<double, std::milli>(ate - de).count();
}

// Mean per pass of a total in milliseconds. IterationCount is spelled out because std::max cannot
// deduce one type from it and the int 1.
double Media(double total, const benchmark::State& state) {
    return total / double(std::max<benchmark::IterationCount>(state.iterations(), 1));
}

void BM_EntityListOpen(benchmark::State& state) {
    TheBanco();
    ui::ScriptedDialogs dialogs([&](const QString& m) { state.SkipWithError(m.toStdString().c_str()); });
    double total = 0;
    int linhas = 0;
    for (auto _ : state) {
        // The clock starts before the constructor, so each pass pays for a whole new list. The
        // other two benchmarks create and show theirs once, before timing.
        const auto inicio = Relogio::now();
        auto* lista = new U_Entidade2::TF_Entidade2;
        ui::FormDriver(*lista).Show();
        ui::FormDriver::ProcessEvents();
        total += Ms(inicio, Relogio::now());
        linhas = lista->qryEntidades->RecordCount();
        lista->Free();
    }
    state.counters["open_ms"] = Media(total, state);
    state.counters["rows_read"] = linhas;
}
BENCHMARK(BM_EntityListOpen)->Unit(benchmark::kMillisecond)->Iterations(5);

// Each click turns the client box on or off: the list alternates between the
// clients (with the entities without a role) and every role.
void BM_EntityListRoleClick(benchmark::State& state) {
    TheBanco();
    ui::ScriptedDialogs dialogs([&](const QString& m) { state.SkipWithError(m.toStdString().c_str()); });
    auto* lista = new U_Entidade2::TF_Entidade2;
    ui::FormDriver d(*lista);
    d.Show();
    double total = 0;
    for (auto _ : state) {
        const auto inicio = Relogio::now();
        d.Click(QStringLiteral("CheckBox2"));
        // Handles the events the click has queued before the clock is read, so that work counts
        // too.
        ui::FormDriver::ProcessEvents();
        total += Ms(inicio, Relogio::now());
    }
    state.counters["role_click_ms"] = Media(total, state);
    lista->Free();
}
// An even number of passes gives both states of the box the same weight in the mean: three clicks
// each way.
BENCHMARK(BM_EntityListRoleClick)->Unit(benchmark::kMillisecond)->Iterations(6);

void BM_EntityListSearch(benchmark::State& state) {
    TheBanco();
    ui::ScriptedDialogs dialogs([&](const QString& m) { state.SkipWithError(m.toStdString().c_str()); });
    auto* lista = new U_Entidade2::TF_Entidade2;
    ui::FormDriver d(*lista);
    d.Show();
    // Lower case on purpose of the data: the stored names are in capitals, so a match needs a
    // search that ignores case. The word stands in the names where I % 4 = 2, such as FAZENDA
    // ENTIDADE 2 LTDA, which makes 50,000 of the 200,000 entities.
    lista->Word_Search->SetText(QStringLiteral("fazenda"));
    double total = 0;
    int linhas = 0;
    for (auto _ : state) {
        const auto inicio = Relogio::now();
        d.Click(QStringLiteral("B_Pesquisa"));
        ui::FormDriver::ProcessEvents();
        total += Ms(inicio, Relogio::now());
        // Read after the timed span; the counter shows the value of the last pass.
        linhas = lista->qryEntidades->RecordCount();
    }
    state.counters["search_ms"] = Media(total, state);
    state.counters["rows_read"] = linhas;
    lista->Free();
}
BENCHMARK(BM_EntityListSearch)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

// The widget application must exist before any form is created, so this main goes through
// RunWidgetBenchmarks.
int main(int argc, char** argv) { return RunWidgetBenchmarks(argc, argv); }
