// Opening the entity list, searching the export order list and the purchase
// order list, and exporting the commodity register of the demo's period on a
// plant's database against the demo's: with every statement on an index the
// plant's list opens in about the demo's time (target: at most 1.5 times).
// `open_ms` is the time until the grid shows its first rows (the register: until
// its file is written). The purchase orders and the register run on the newer
// library's own connection, as the host hands it over (DBSyncXE).
//
// The plant's database is the file TARVO_BENCH_SCALE_DB when it is set (made with
// tarvo-host scale-db FILE), otherwise one made here with the plant's sizes
// divided by TARVO_BENCH_SCALE_FACTOR (default 1000: the quick run of the tests).
#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <memory>

#include "bench/WidgetBench.h"
#include "entities/U_Entidade2.h"
#include "export_sales/U_OrdemVendaExportacao.h"
#include "frame1/U_ApuracaoRegistroTransacaoCommodities.h"
#include "frame1/Ventrel.h"
#include "framework/U_DataModule_Library.h"
#include "host/HostDatabase.h"
#include "host/ScaleDatabase.h"
#include "host/dbpackages/Dictionary.h"
#include "host/dbpackages/Logon.h"
#include "host/dbpackages/PasswordHash.h"
#include "platform/db/NativeStatement.h"
#include "platform/print/CodePage.h"
#include "platform/ui/FormDriver.h"
#include "platform/ui/ScriptedDialogs.h"
#include "purchasing/U_OrdemCompraDireta.h"

namespace {

using Relogio = std::chrono::steady_clock;

// The passwords the newer library's own connection logs on with; the bench gives
// them to both files, whatever the file was made with.
const QString kSenhaPapel = QStringLiteral("Papel2026");
const QString kSenhaDemo = QStringLiteral("demo");

// One database file with the host's session, the demo user logged in and the
// library's data module on it.
struct Banco {
    QTemporaryDir pasta;
    QString arquivo;
    std::unique_ptr<host::HostDatabase> banco;
    U_DataModule_Library::TDataModule_Library modulo;

    explicit Banco(bool planta) {
        arquivo = planta ? qEnvironmentVariable("TARVO_BENCH_SCALE_DB") : QString();
        if (arquivo.isEmpty()) {
            arquivo = pasta.filePath(QStringLiteral("tarvo.db"));
            const int fator = qEnvironmentVariableIntValue("TARVO_BENCH_SCALE_FACTOR");
            host::ScaleSizes tamanhos = host::ScaleSizes().Divided(fator > 0 ? fator : 1000);
            if (!planta) tamanhos = host::ScaleSizes{0, 0, 0, 0, 0, 0, 5};
            host::MakeScaleDatabase(arquivo, tamanhos);
        }
        banco = std::make_unique<host::HostDatabase>(arquivo);
        db::Connection& c = banco->Connection();
        host::dbpackages::Logon::SetSessionUser(c, QStringLiteral("DEMO"));
        modulo.Database1.Attach(c);
        db::Params senhas;
        senhas.Add(QStringLiteral("USUARIO"), host::dbpackages::PasswordHash::Make(kSenhaDemo, 1000));
        senhas.Add(QStringLiteral("PAPEL"), host::dbpackages::PasswordHash::Make(host::dbpackages::Dictionary::RolePassword(kSenhaPapel), 1000));
        c.ExecuteNative(QStringLiteral(R"(UPDATE "SYS.USER$" SET PASSWORD = CASE NAME WHEN 'DEMO' THEN :USUARIO ELSE :PAPEL END )"
                                       R"(WHERE NAME IN ('DEMO', 'TARVO_USER'))"),
                        senhas);
    }
    void Use(int empresa) {
        U_DataModule_Library::DataModule_Library = &modulo;
        banco->Connection().Execute(QStringLiteral("BEGIN TARVO.PKG_TARVO.SET_EMPRESA(%1); END;").arg(empresa));
    }
    // The newer library's own connection to this file with `empresa` current, as
    // the host hands it over.
    void UseXe(int empresa) {
        static const bool iniciada = [] {
            qputenv("TARVO_DATABASE_ROLEPASSWORD", kSenhaPapel.toUtf8());
            Ventrel::InicializaBiblioteca();
            return true;
        }();
        (void)iniciada;
        const QByteArray texto = print::CodePage(QStringLiteral("CP1252"))
                                     .EncodeText(QStringLiteral("SERVER NAME=%1\r\nUSER NAME=DEMO\r\nPASSWORD=%2\r\nDEFAULT COMPANY=%3")
                                                     .arg(arquivo, kSenhaDemo)
                                                     .arg(empresa));
        Ventrel::DBSyncXE(texto.constData());
    }
    qint64 Conta(const QString& sql) {
        db::NativeStatement st(banco->Connection(), sql);
        st.Step();
        return st.ColumnValue(0).AsLargeInt();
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

// The purchase orders of company 27 issued in the 300 days up to the demo's
// latest: the copies lie more than a year before it, so the plant's list shows
// the demo's rows.
void BM_PurchaseOrderListOpen(benchmark::State& state, bool planta) {
    static int linhasDemo = -1;
    Banco& banco = TheBanco(planta);
    banco.UseXe(27);
    const QString demo = QStringLiteral(R"( FROM "TARVO_MAT.ORDEM_COMPRA" WHERE CODIGO_EMPRESA = 27 AND SEQUENCIAL_ORDEM_COMPRA < 1000000)");
    const QDate dia0(1899, 12, 30);
    const QDate fim = dia0.addDays(banco.Conta(QStringLiteral("SELECT floor(max(DATA_EMISSAO))") + demo));
    const QDate inicio = fim.addDays(-300);
    ui::ScriptedDialogs dialogs([&](const QString& m) { state.SkipWithError(m.toStdString().c_str()); });
    double total = 0;
    int linhas = 0;
    for (auto _ : state) {
        const auto comeco = Relogio::now();
        auto* lista = new U_OrdemCompraDireta::TF_OrdemCompraDireta;
        ui::FormDriver(*lista).Show();
        lista->edtDateInicial->SetDate(inicio);
        lista->edtDateFinal->SetDate(fim);
        lista->btnLocaliza->Click();
        ui::FormDriver::ProcessEvents();
        total += Ms(comeco);
        linhas = lista->MainTable->RecordCount();
        lista->Free();
    }
    state.counters["open_ms"] = total / double(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["rows"] = linhas;
    if (!planta) {
        linhasDemo = linhas;
        bench::Expect(state, linhas > 0, true, "the demo's purchase orders listed");
    } else if (linhasDemo >= 0) {
        bench::Expect(state, linhas, linhasDemo, "the demo's purchase orders listed");
    }
}
BENCHMARK_CAPTURE(BM_PurchaseOrderListOpen, demo, false)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(BM_PurchaseOrderListOpen, plant, true)->Unit(benchmark::kMillisecond)->Iterations(5);

// The register of company 9 for the demo's November, written to a file (the
// export's pauses left out); the plant's copies of its orders lie years before.
void BM_CommodityRegisterExport(benchmark::State& state, bool planta) {
    Banco& banco = TheBanco(planta);
    banco.UseXe(9);
    ui::ScriptedDialogs dialogs([&](const QString& m) { state.SkipWithError(m.toStdString().c_str()); });
    const QString arquivo = banco.pasta.filePath(QStringLiteral("registro.txt"));
    double total = 0;
    qint64 bytes = 0;
    for (auto _ : state) {
        const auto inicio = Relogio::now();
        using U_ApuracaoRegistroTransacaoCommodities::TF_ApuracaoRegistroTransacaoCommodities;
        auto* tela = new TF_ApuracaoRegistroTransacaoCommodities(&Ventrel::Application());
        tela->Pausa = [](int) {};
        ui::FormDriver(*tela).Show();
        tela->cxDataInicial->SetDate(QDate(2026, 11, 1));
        tela->cxDataFinal->SetDate(QDate(2026, 11, 30));
        tela->cxbtneditSalvar->SetText(arquivo);
        dialogs.ExpectMessage(QStringLiteral("Confirma a geração do Arquivo RTC?")).Answer(ui::mrYes);
        dialogs.ExpectMessage(QStringLiteral("Arquivos gerados com sucesso!"));
        tela->btnExportar->Click();
        ui::FormDriver::ProcessEvents();
        total += Ms(inicio);
        bytes = QFile(arquivo).size();
        tela->Free();
    }
    state.counters["open_ms"] = total / double(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["bytes"] = double(bytes);
    bench::Expect(state, bytes > 0, true, "the register file written");
}
BENCHMARK_CAPTURE(BM_CommodityRegisterExport, demo, false)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(BM_CommodityRegisterExport, plant, true)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) { return RunWidgetBenchmarks(argc, argv); }
