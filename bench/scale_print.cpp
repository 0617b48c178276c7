// Printing 100 invoices on the Cumbrel form from a plant's database against
// printing the same invoices from a database that holds only them (the demo and
// the 100 copies): with every statement on an index the plant's run costs about
// what the small one costs (target: at most 1.3 times). Both are database files
// with the host's session on them, as tarvo-host print runs; each iteration is the
// whole run, its invoices numbered, marked and rendered to the text grid.
//
// The plant's database is the file TARVO_BENCH_SCALE_DB when it is set (made once
// with tarvo-host scale-db FILE, by default 1,000,000 invoices; the run marks and
// numbers its last 100 copies of the demo's invoices 1 to 3 again at each
// iteration), otherwise one made here with the plant's sizes divided by
// TARVO_BENCH_SCALE_FACTOR (default 1000: the quick run of the test suite).
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <memory>

#include "bench/WidgetBench.h"
#include "framework/U_DataModule_Library.h"
#include "host/HostDatabase.h"
#include "host/ScaleDatabase.h"
#include "host/screens/TF_Nota_Faturada.h"
#include "layouts/invoice_out/U_Impressao_Nota_Saida_Cumbrel.h"
#include "platform/db/Connection.h"
#include "platform/print/Output.h"
#include "platform/print/PageGrid.h"
#include "platform/print/ScriptedDialogs.h"

namespace {

constexpr int kNotas = 100;

class Grade : public print::Output {
public:
    void Deliver(const print::Document& document, const print::PageSetup& setup) override {
        caracteres += print::RenderGrid(document, setup).size();
    }
    qsizetype caracteres = 0;
};

int Fator() {
    const int fator = qEnvironmentVariableIntValue("TARVO_BENCH_SCALE_FACTOR");
    return fator > 0 ? fator : 1000;
}

// A database file with the host's session, company 1 current, the library's data
// module on it and the run's invoices, the last 100 copies of invoices 1 to 3,
// under key 0 of the key list.
class Sessao {
public:
    explicit Sessao(bool planta) {
        QString arquivo = planta ? qEnvironmentVariable("TARVO_BENCH_SCALE_DB") : QString();
        if (arquivo.isEmpty()) {
            arquivo = pasta.filePath(QStringLiteral("tarvo.db"));
            host::ScaleSizes tamanhos = host::ScaleSizes().Divided(Fator());
            if (!planta) tamanhos = host::ScaleSizes{kNotas, 0, 0, 0, 0, 0, 5};
            host::MakeScaleDatabase(arquivo, tamanhos);
        }
        banco = std::make_unique<host::HostDatabase>(arquivo);
        db::Connection& c = banco->Connection();
        c.Execute(QStringLiteral("BEGIN TARVO.PKG_TARVO.SET_EMPRESA(1); END;"));
        dataModule.Database1.Attach(c);
        U_DataModule_Library::DataModule_Library = &dataModule;
        c.ExecuteScript(QStringLiteral(
            "DELETE FROM \"TARVO.CLAUSULA_IN\";"
            "INSERT INTO \"TARVO.CLAUSULA_IN\" (CHAVE, NUMERO) SELECT 0, SEQUENCIAL_NOTA_SAIDA FROM \"TARVO_MAT.NOTA_SAIDA\" "
            "WHERE SEQUENCIAL_NOTA_SAIDA > 1000000 AND SEQUENCIAL_NOTA_SAIDA % 1000000 IN (1, 2, 3) "
            "ORDER BY SEQUENCIAL_NOTA_SAIDA DESC LIMIT %1;").arg(kNotas));
        db::NativeStatement primeira(c, QStringLiteral("SELECT min(NUMERO), count(*) FROM \"TARVO.CLAUSULA_IN\" WHERE CHAVE = 0"));
        primeira.Step();
        chave = double(primeira.ColumnValue(0).AsLargeInt());
        notas = primeira.ColumnValue(1).AsInteger();
        db::NativeStatement total(c, QStringLiteral("SELECT count(*) FROM \"TARVO_MAT.NOTA_SAIDA\""));
        total.Step();
        notasNoBanco = total.ColumnValue(0).AsInteger();
    }
    ~Sessao() { U_DataModule_Library::DataModule_Library = nullptr; }

    QTemporaryDir pasta;
    std::unique_ptr<host::HostDatabase> banco;
    U_DataModule_Library::TDataModule_Library dataModule;
    print::ScriptedDialogs dialogos;
    print::ScopedDialogs instalados{dialogos};
    // The first invoice's key: past 32 bits in a plant's database.
    double chave = 0;
    int notas = 0, notasNoBanco = 0;
};

void BM_Imprime100Notas(benchmark::State& state, bool planta) {
    Sessao sessao(planta);
    db::Connection& c = sessao.banco->Connection();
    if (sessao.notas != kNotas) return state.SkipWithError("the database lacks the 100 copies of invoices 1 to 3");
    host::TF_Nota_Faturada tela(c);
    auto grade = std::make_shared<Grade>();
    tela.RDprint().SetSaida(grade);
    for (auto _ : state) {
        state.PauseTiming();
        c.ExecuteScript(QStringLiteral(
            "UPDATE \"TARVO_MAT.NOTA_SAIDA\" SET SITUACAO = 'F', NOTA_SAIDA = NULL "
            "WHERE SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM \"TARVO.CLAUSULA_IN\" WHERE CHAVE = 0);"
            "UPDATE \"TARVO_MAT.NOTA_SAIDA_SEQUENCIA\" SET SEQUENCIA_NOTA = 1000;"));
        tela.PosicionaEm(sessao.chave);
        grade->caracteres = 0;
        state.ResumeTiming();
        U_Impressao_Nota_Saida_Cumbrel::impressao_nota_saida_cumbrel(tela);
    }
    tela.RDprint().SetSaida(nullptr);
    if (grade->caracteres == 0) state.SkipWithError("the run printed nothing");
    state.SetItemsProcessed(state.iterations() * kNotas);
    state.counters["invoices_in_db"] = sessao.notasNoBanco;
}
BENCHMARK_CAPTURE(BM_Imprime100Notas, only_them, false)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_Imprime100Notas, plant, true)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) { return RunWidgetBenchmarks(argc, argv); }
