// A data grid over a 100,000-row query: the time to open the query with the grid on
// it (and to put a grid on a query already open), and the time to move to the last
// row and paint the grid there. The grid reads only the cells it paints; the
// counters show how many rows the view was shown and how many cells were read.
#include "bench/BenchMain.h"

#include <QApplication>
#include <QString>

#include "platform/db/Connection.h"
#include "platform/db/Database.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Form.h"

namespace {

constexpr int Rows = 100000;

// An entity list: key, code, four texts, a number and a date per row.
db::Database& Data() {
    static db::Database* database = [] {
        static db::Connection connection;
        connection.Open(QStringLiteral(":memory:"));
        connection.ExecuteScript(QStringLiteral(
            "CREATE TABLE ENT (ID NUMBER(9) PRIMARY KEY, CODIGO NUMBER(9), NOME VARCHAR2(60), CIDADE VARCHAR2(40),"
            " UF VARCHAR2(2), CPF_CNPJ VARCHAR2(18), LIMITE NUMBER(15,2), CADASTRO DATE);"
            "WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < 100000)"
            " INSERT INTO ENT SELECT I, 1000 + I, 'ENTIDADE NÚMERO ' || I, 'CIDADE ' || (I % 700), 'PR',"
            " printf('%014d', I), I * 1.5, 45000 + I % 365 FROM N"));
        auto* d = new db::Database;
        d->Attach(connection);
        return d;
    }();
    return *database;
}

struct GridScreen {
    db::Query query{Data(), QStringLiteral("qryEntidades")};
    db::DataSource source{&query};
    ui::Form* form = new ui::Form;
    ui::DBGrid* grid = new ui::DBGrid(form, QStringLiteral("ListaEntidades"));
    int cellsRead = 0;

    GridScreen() {
        query.SQL().SetText(QStringLiteral("SELECT * FROM ENT ORDER BY ID"));
        form->resize(900, 600);
        grid->setGeometry(0, 0, 900, 600);
        grid->AddColumn(QStringLiteral("CODIGO"), QStringLiteral("Entidade"), 70);
        grid->AddColumn(QStringLiteral("NOME"), QStringLiteral("Razão Social"), 260);
        grid->AddColumn(QStringLiteral("CIDADE"), QStringLiteral("Cidade"), 160);
        grid->AddColumn(QStringLiteral("UF"), QStringLiteral("UF"), 40);
        grid->AddColumn(QStringLiteral("CPF_CNPJ"), QStringLiteral("CPF / CNPJ"), 140);
        grid->AddColumn(QStringLiteral("LIMITE"), QStringLiteral("Limite"), 100);
        // Counts the cells the grid reads (through the colour event, asked once per
        // painted cell).
        grid->OnGetCellColor = [this](QObject*, const ui::GridCell&, QColor&, QColor&) { ++cellsRead; };
        form->show();
    }
    ~GridScreen() { form->Free(); }

    // Renders the visible part of the grid, as a repaint on screen does.
    void Paint() { benchmark::DoNotOptimize(grid->viewport()->grab()); }
};

void BM_OpenQueryAlone(benchmark::State& state) {
    db::Query query(Data());
    query.SQL().SetText(QStringLiteral("SELECT * FROM ENT ORDER BY ID"));
    for (auto _ : state) {
        query.Close();
        query.Open();
        benchmark::DoNotOptimize(query.RecordCount());
    }
}

void BM_OpenQueryWithGrid(benchmark::State& state) {
    GridScreen screen;
    screen.grid->SetDataSource(&screen.source);
    for (auto _ : state) {
        screen.query.Close();
        screen.query.Open();
        screen.Paint();
    }
    state.counters["rows_shown_to_view"] = screen.grid->Model().Fetched();
}

void BM_AttachGridToOpenQuery(benchmark::State& state) {
    GridScreen screen;
    screen.query.Open();
    for (auto _ : state) {
        screen.grid->SetDataSource(nullptr);
        screen.grid->SetDataSource(&screen.source);
        screen.Paint();
    }
}

void BM_MoveToLastRow(benchmark::State& state) {
    GridScreen screen;
    screen.query.Open();
    screen.grid->SetDataSource(&screen.source);
    screen.Paint();
    for (auto _ : state) {
        state.PauseTiming();
        screen.query.First();
        screen.Paint();
        screen.cellsRead = 0;
        state.ResumeTiming();
        screen.query.Last();
        screen.Paint();
    }
    state.counters["current_row"] = screen.grid->currentIndex().row() + 1;
    state.counters["cells_read_per_move"] = screen.cellsRead;
    if (screen.grid->currentIndex().row() != Rows - 1) state.SkipWithError("the grid did not follow to the last row");
}

BENCHMARK(BM_OpenQueryAlone)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenQueryWithGrid)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AttachGridToOpenQuery)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MoveToLastRow)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return bench::Run(argc, argv);
}
