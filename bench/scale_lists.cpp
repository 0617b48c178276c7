// Opening the entity list and searching the export order list on a plant's
// database against the demo's: with every statement on an index the plant's list
// opens in about the demo's time (target: at most 1.5 times). `open_ms` is the time
// until the grid shows its first rows.
//
// The plant's database is the file TARVO_BENCH_SCALE_DB when it is set (made with
// tarvo-host scale-db FILE), otherwise one made here with the plant's sizes
// divided by TARVO_BENCH_SCALE_FACTOR (default 1000: the quick run of the tests).
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <chrono>
#include <memory>

#include "bench/WidgetBench.h"
#include "entities/U_Entidade2.h"
#include "export_sales/U_OrdemVendaExportacao.h"
#include "framework/U_DataModule_Library.h"
#include "host/HostDatabase.h"
#include "host/ScaleDatabase.h"
#include "host/dbpackages/Logon.h"
#include "platform/ui/FormDriver.h"
#include "platform/ui/ScriptedDialogs.h"

namespace {

using Relogio = std::chrono::steady_clock;

// One database file with the host's session, the demo user logged in and the
// library's data module on it.
struct Banco {
    QTemporaryDir pasta;
    std::unique_ptr<host::HostDatabase> banco;
    U_DataModule_Library::TDataModule_Library modulo;

    explicit Banco(bool planta) {
        QString arquivo = planta ? qEnvironmentVariable("TARVO_BENCH_SCALE_DB") : QString();
        if (arquivo.isEmpty()) {
            arquivo = pasta.filePath(QStringLiteral("tarvo.db"));
            const int fator = qEnvironmentVariableIntValue("TARVO_BENCH_SCALE_FACTOR");
            host::ScaleSizes tamanhos = host::ScaleSizes().Divided(fator > 0 ? fator : 1000);
            if (!planta) tamanhos = host::ScaleSizes{0, 0, 0, 0, 0, 0, 5};
            host::MakeScaleDatabase(arquivo, tamanhos);
        }
        banco = std::make_unique<host::HostDatabase>(arquivo);
        host::dbpackages::Logon::SetSessionUser(banco->Connection(), QStringLiteral("DEMO"));
        modulo.Database1.Attach(banco->Connection());
    }
    void Use(int empresa) {
        U_DataModule_Library::DataModule_Library = &modulo;
        banco->Connection().Execute(QStringLiteral("BEGIN TARVO.PKG_TARVO.SET_EMPRESA(%1); END;").arg(empresa));
    }
};

Banco& TheBanco(bool planta) {
    static Banco* demo = nullptr;
    static Banco* escala = nullptr;
    Banco*& b = planta ? escala : demo;
    if (!b) b = new Banco(planta);
    return *b;
}

double Ms(Relogio::time_point de) { return std::chrono::duration<double, std::milli>(Relogio::now() - de).count(); }

void BM_EntityListOpen(benchmark::State& state, bool planta) {
    Banco& banco = TheBanco(planta);
    banco.Use(1);
    ui::ScriptedDialogs dialogs([&](const QString& m) { state.SkipWithError(m.toStdString().c_str()); });
    double total = 0;
    for (auto _ : state) {
        const auto inicio = Relogio::now();
        auto* lista = new U_Entidade2::TF_Entidade2;
        ui::FormDriver(*lista).Show();
        ui::FormDriver::ProcessEvents();
        total += Ms(inicio);
        lista->Free();
    }
    state.counters["open_ms"] = total / double(std::max<benchmark::IterationCount>(state.iterations(), 1));
}
BENCHMARK_CAPTURE(BM_EntityListOpen, demo, false)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(BM_EntityListOpen, plant, true)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_ExportOrderListOpen(benchmark::State& state, bool planta) {
    Banco& banco = TheBanco(planta);
    banco.Use(27);
    ui::ScriptedDialogs dialogs([&](const QString& m) { state.SkipWithError(m.toStdString().c_str()); });
    double total = 0;
    for (auto _ : state) {
        const auto inicio = Relogio::now();
        auto* lista = new U_OrdemVendaExportacao::TF_OrdemVendaExportacao;
        ui::FormDriver(*lista).Show();
        lista->B_Localiza->Click();
        ui::FormDriver::ProcessEvents();
        total += Ms(inicio);
        lista->Free();
    }
    state.counters["open_ms"] = total / double(std::max<benchmark::IterationCount>(state.iterations(), 1));
}
BENCHMARK_CAPTURE(BM_ExportOrderListOpen, demo, false)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(BM_ExportOrderListOpen, plant, true)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) { return RunWidgetBenchmarks(argc, argv); }
