// The export order list over 10,000 open orders of one company, each with two
// items, an invoice with two containers and a queue row: the clerk runs the
// search ("Localiza"). `first_screen` is the time until the grid has its first
// screen of rows, `last_row` the time until the last order has been read.
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/LibraryBench.h"
#include "bench/WidgetBench.h"
#include "export_sales/U_OrdemVendaExportacao.h"
#include "host/dbpackages/Logon.h"
#include "platform/db/oracle/functions/SessionSettings.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/FormDriver.h"
#include "platform/ui/ScriptedDialogs.h"

namespace {

constexpr int kOrdens = 10000;

struct Banco : LibraryBench {
    // The clock of the session is fixed because the orders have fixed dates: with the real date
    // they would in time drop out of the list's last year. Company 27 is selected last, after the
    // user whom the script links to it.
    Banco() : LibraryBench(Linhas()) {
        host::dbpackages::Logon::SetSessionUser(connection, QStringLiteral("DEMO"));
        // 45300 is 08/01/2024: every order lies in the list's last year.
        oracle::SessionSettings::Of(connection.Handle())->fixedNow = QDateTime(QDate(2024, 3, 15), QTime(10, 0));
        connection.Execute(QStringLiteral("BEGIN TARVO.PKG_TARVO.SET_EMPRESA(27); END;"));
    }

    static QString Linhas() {
        // Customers and products cycle through the 200 and 50 rows inserted first, so those limits
        // and the % 200 and % 50 below must change together. Order 1 takes customer 2 and products
        // 2 and 9; the offset of 7 keeps the two products of an order different. Doubling the key
        // gives the two items unique numbers: 2 and 3 for order 1, 4 and 5 for order 2. Containers
        // are numbered from their invoice in the same way. Creation dates repeat every 60 orders,
        // from 45300 to 45359.
        return QStringLiteral(R"(
            INSERT INTO "TARVO_FIS.EMPRESA" (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (27, 'Ventana Alimentos S/A');
            INSERT INTO "TARVO.USUARIO_EMPRESA" (USERNAME, CODIGO_EMPRESA) VALUES ('DEMO', 27);
            INSERT INTO "TARVO_VEN.PARAMETRO_EXPORTACAO" (CODIGO_EMPRESA, UTILIZA_INTEGRACAO_OSGT) VALUES (27, 1);
            WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < 50)
              INSERT INTO "TARVO_VEN.PRODUTO" (SEQUENCIAL_PRODUTO, DESCRICAO) SELECT I, 'PRODUTO ' || I FROM N;
            WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < 200)
              INSERT INTO "TARVO_FIN.CLIENTE" (CODIGO_CLIENTE, RAZAO_SOCIAL) SELECT I, 'IMPORTADOR ' || I FROM N;
            WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < %1)
              INSERT INTO "TARVO_VEN.ORDEM_VENDA" (ID_ORDEM_VENDA, CODIGO_EMPRESA, DESCRICAO, CATEGORIA, TIPO,
                CODIGO_CLIENTE, CODIGO_CONSIGNATARIO, CODIGO_NOTIFICADO, DATA_CRIACAO)
              SELECT I, 27, 'ORDEM ' || I, 'C', 'ED', I % 200 + 1, I % 200 + 1, I % 200 + 1, 45300 + I % 60 FROM N;
            INSERT INTO "TARVO_VEN.ORDEM_VENDA_ITEM" (ID_ORDEM_VENDA_ITEM, ID_ORDEM_VENDA, SEQUENCIAL_PRODUTO, QUANTIDADE)
              SELECT ID_ORDEM_VENDA * 2, ID_ORDEM_VENDA, ID_ORDEM_VENDA % 50 + 1, 1000 FROM "TARVO_VEN.ORDEM_VENDA";
            INSERT INTO "TARVO_VEN.ORDEM_VENDA_ITEM" (ID_ORDEM_VENDA_ITEM, ID_ORDEM_VENDA, SEQUENCIAL_PRODUTO, QUANTIDADE)
              SELECT ID_ORDEM_VENDA * 2 + 1, ID_ORDEM_VENDA, (ID_ORDEM_VENDA + 7) % 50 + 1, 500 FROM "TARVO_VEN.ORDEM_VENDA";
            INSERT INTO "TARVO_VEN.INVOICE" (ID_INVOICE, ID_ORDEM_VENDA) SELECT ID_ORDEM_VENDA, ID_ORDEM_VENDA FROM "TARVO_VEN.ORDEM_VENDA";
            INSERT INTO "TARVO_VEN.CONTAINER" (ID_CONTAINER, ID_INVOICE) SELECT ID_INVOICE * 2, ID_INVOICE FROM "TARVO_VEN.INVOICE";
            INSERT INTO "TARVO_VEN.CONTAINER" (ID_CONTAINER, ID_INVOICE) SELECT ID_INVOICE * 2 + 1, ID_INVOICE FROM "TARVO_VEN.INVOICE";
            INSERT INTO "TARVO_VEN.INTEGRACAO_OSGT" (ID_INTEGRACAO_OSGT, CHAVE, DATA_TRANSACAO, TABELA, STATUS_INTEGRACAO, CODIGO_EMPRESA)
              SELECT ID_ORDEM_VENDA, ID_ORDEM_VENDA, 45300, 'ORDEM_VENDA', 'I', 27 FROM "TARVO_VEN.ORDEM_VENDA";
        )").arg(kOrdens);
    }
};

// One database for the whole program, filled on the first call and never deleted, so it outlives
// the forms that read it.
Banco& TheBanco() {
    static Banco* banco = new Banco;
    return *banco;
}

void BM_OrderListSearch(benchmark::State& state) {
    TheBanco();
    // Declared before the list is created, so a message raised while the form is being built or
    // shown can already end the run with an error.
    ui::ScriptedDialogs dialogs([&](const QString& m) { state.SkipWithError(m.toStdString().c_str()); });
    auto* lista = new U_OrdemVendaExportacao::TF_OrdemVendaExportacao;
    // Creating and showing the list is set-up; only the searches inside the loop are timed.
    ui::FormDriver(*lista).Show();
    using Relogio = std::chrono::steady_clock;
    double primeira = 0, ultima = 0;
    int linhas = 0;
    for (auto _ : state) {
        const auto inicio = Relogio::now();
        lista->B_Localiza->Click();
        ui::FormDriver::ProcessEvents();
        // Taken after the events are handled and before any further rows are asked for, so the
        // first screen does not pay for the rest of the result.
        const auto tela = Relogio::now();
        // Fetches the remaining pages before moving to the end. The record number on the last row
        // then serves as the row count.
        lista->Paginada->FetchAll();
        lista->MainTable->Last();
        linhas = lista->MainTable->RecNo();
        const auto fim = Relogio::now();
        primeira += std::chrono::duration<double, std::milli>(tela - inicio).count();
        // Measured from the click, not from the first screen, so it contains that time: 100 ms to
        // the first screen and 400 ms more to the end count as 500.
        ultima += std::chrono::duration<double, std::milli>(fim - inicio).count();
        // Back to the top outside the timing, so the next search does not start from the last row.
        lista->MainTable->First();
    }
    // At least 1, so that a run stopped before its first pass does not divide by zero.
    const double vezes = double(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["first_screen_ms"] = primeira / vezes;
    state.counters["last_row_ms"] = ultima / vezes;
    state.counters["rows"] = linhas;
    lista->Free();
}
BENCHMARK(BM_OrderListSearch)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

// Exits 0 when all runs passed, 1 when a run ended in an error and 2 for an unknown argument.
int main(int argc, char** argv) { return RunWidgetBenchmarks(argc, argv); }
