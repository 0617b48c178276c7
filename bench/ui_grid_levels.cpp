// Grids of detail levels and groups on large orders: a three-level grid over 1,000
// invoices × 5 containers × 4 products opened collapsed, one invoice expanded with
// all its rows, and a grid over 50,000 rows grouped by two columns opened. Each
// opening builds the grid on queries already open and paints it, as a screen
// showing its order does.
#include <QString>

#include "bench/WidgetBench.h"
#include "platform/db/Connection.h"
#include "platform/db/Database.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/ui/Form.h"
#include "platform/ui/GridLevels.h"

namespace {

// The script in Data() repeats this number as a literal, so a change here needs the same change
// there, together with the container and product counts that depend on it.
constexpr int Invoices = 1000;
constexpr int BoxRows = 50000;

// Built on the first call and kept until the process ends, so the benchmarks share one set of
// tables. The connection is static because the database stays attached to it after the lambda
// returns.
db::Database& Data() {
    static db::Database* database = [] {
        static db::Connection connection;
        connection.Open(QStringLiteral(":memory:"));
        // The multipliers spread the details evenly but out of order. 7919 shares no factor with
        // 1000, so 5,000 containers give each invoice exactly 5: container 1 goes to invoice 1 +
        // 7919 % 1000 = 920, container 2 to 839. In the same way 104729 shares none with 5000, so
        // each container gets 4 of the 20,000 products. The checks below rest on these exact
        // counts.
        connection.ExecuteScript(QStringLiteral(
            "CREATE TABLE NF (ID NUMBER(9) PRIMARY KEY, NUMERO NUMBER(9), VALOR NUMBER(15,2));"
            "CREATE TABLE CONT (ID NUMBER(9) PRIMARY KEY, NF_ID NUMBER(9), NUMERO VARCHAR2(12), PESO NUMBER(15,3));"
            "CREATE TABLE PROD (ID NUMBER(9) PRIMARY KEY, CONT_ID NUMBER(9), DESCR VARCHAR2(30), QTD NUMBER(9));"
            "CREATE TABLE ETQ (ID NUMBER(9) PRIMARY KEY, LINHA VARCHAR2(20), DATA DATE, PESO NUMBER(15,3));"
            "WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < 1000)"
            " INSERT INTO NF SELECT I, 5000 + I, I * 10.5 FROM N;"
            "WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < 5000)"
            " INSERT INTO CONT SELECT I, 1 + (I * 7919) % 1000, printf('MSKU%07d', I), I * 1.5 FROM N;"
            "WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < 20000)"
            " INSERT INTO PROD SELECT I, 1 + (I * 104729) % 5000, 'CORTE ' || (I % 37), I % 50 FROM N;"
            "WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < 50000)"
            " INSERT INTO ETQ SELECT I, 'LINHA ' || (I % 6), 46000 + I % 30, 20 + (I % 17) * 0.25 FROM N"));
        auto* d = new db::Database;
        d->Attach(connection);
        return d;
    }();
    return *database;
}

// A query opened as soon as it is built, so that opening it stays out of the timed loops. The
// query is declared before the data source that points at it and is therefore destroyed after it.
struct Source {
    db::Query query;
    db::DataSource source{&query};
    explicit Source(const char* sql) : query(Data()) {
        query.SQL().SetText(QString::fromLatin1(sql));
        query.Open();
    }
};

// The destructor body frees the form while the three sources are still alive, because members are
// destroyed only after that body ends.
struct OrderScreen {
    Source nf{"SELECT * FROM NF ORDER BY ID"};
    Source cont{"SELECT * FROM CONT ORDER BY ID"};
    Source prod{"SELECT * FROM PROD ORDER BY ID"};
    ui::Form* form = new ui::Form;
    ui::LevelGrid* grid = nullptr;

    OrderScreen() { form->resize(900, 600); }
    ~OrderScreen() { form->Free(); }

    // Puts a fresh grid on the form, dropping the one before it; on the first call the pointer is
    // null and the delete does nothing. When called in a timed loop, that removal is part of the
    // time.
    void Build() {
        delete grid;
        grid = new ui::LevelGrid(form, QStringLiteral("grdPedido"));
        grid->setGeometry(0, 0, 900, 600);
        // Levels are added from the outside in, and the calls below address the invoices as level
        // 0. This one has no parent, so both of its key lists are empty.
        grid->AddLevel({&nf.source, {}, {}, {{.field = "NUMERO"}, {.field = "VALOR", .format = ",0.00"}}});
        // A container belongs to the invoice whose ID equals its NF_ID; the products hang on the
        // containers by CONT_ID in the same way.
        grid->AddLevel({&cont.source, {"NF_ID"}, {"ID"}, {{.field = "NUMERO"}, {.field = "PESO"}}});
        grid->AddLevel({&prod.source, {"CONT_ID"}, {"ID"}, {{.field = "DESCR"}, {.field = "QTD"}}});
        form->show();
    }
    void Paint() { benchmark::DoNotOptimize(grid->viewport()->grab()); }
};

void BM_ThreeLevelsOpenCollapsed(benchmark::State& state) {
    OrderScreen screen;
    for (auto _ : state) {
        screen.Build();
        screen.Paint();
    }
    state.counters["rows_shown"] = double(screen.grid->Rows().size());
    bench::Expect(state, screen.grid->Rows().size(), std::size_t(Invoices), "invoices shown collapsed");
}

void BM_ThreeLevelsExpandOneInvoice(benchmark::State& state) {
    OrderScreen screen;
    screen.Build();
    screen.Paint();
    // With 1,000 invoices this is 500, a record in the middle of the list, so the detail rows have
    // to go between existing ones.
    const int invoice = Invoices / 2;
    for (auto _ : state) {
        screen.grid->Expand(0, invoice, true);
        screen.Paint();
        state.PauseTiming();
        // Collapsed again outside the timing, so that each pass starts from the same closed grid.
        screen.grid->Collapse(0, invoice);
        state.ResumeTiming();
    }
    // The loop leaves the invoice collapsed, so it is opened once more for the rows to be counted.
    screen.grid->Expand(0, invoice, true);
    state.counters["rows_shown_expanded"] = double(screen.grid->Rows().size());
    // Every invoice, the expanded one's 5 containers and their 4 products each;
    // each expanded record also shows its detail level's titles (1 + 5 rows).
    int records[3] = {0, 0, 0};
    // Rows() also holds the title rows, so just the records are counted, one slot per level.
    // Together they must come to 1000 + 1 + 5 + 5 + 20 = 1031 rows.
    for (const ui::LevelRow& row : screen.grid->Rows())
        if (row.kind == ui::LevelRow::Kind::Record) ++records[row.level];
    // The chain stops at the first count that differs, so the error names the outermost level that
    // went wrong.
    if (bench::Expect(state, records[0], Invoices, "invoices shown") && bench::Expect(state, records[1], 5, "containers shown") &&
        bench::Expect(state, records[2], 20, "products shown"))
        bench::Expect(state, screen.grid->Rows().size(), std::size_t(Invoices + 1 + 5 + 5 + 20), "rows shown");
}

void BM_GroupedByTwoColumnsOpen(benchmark::State& state) {
    Source etq("SELECT * FROM ETQ ORDER BY ID");
    ui::Form* form = new ui::Form;
    form->resize(900, 600);
    form->show();
    int groups = 0;
    for (auto _ : state) {
        auto* grid = new ui::LevelGrid(form, QStringLiteral("grdEtiquetas"));
        grid->setGeometry(0, 0, 900, 600);
        // LINHA forms the outer groups and DATA the groups within them; PESO carries a sum.
        grid->AddLevel({&etq.source, {}, {},
                        {{.field = "LINHA", .group = 0}, {.field = "DATA", .group = 1}, {.field = "ID"},
                         {.field = "PESO", .summary = ui::SummaryKind::Sum, .summaryFormat = ",0.000"}}});
        grid->show();
        benchmark::DoNotOptimize(grid->viewport()->grab());
        // Read before the delete, as the grid no longer exists when the counters are set.
        groups = grid->GroupCount();
        delete grid;
    }
    state.counters["groups"] = groups;
    form->Free();
    // Six lines (I % 6) and 30 dates (I % 30), a date falling on one line only:
    // 6 first-level groups holding 30 second-level ones.
    bench::Expect(state, groups, 6 + 30, "groups");
}

BENCHMARK(BM_ThreeLevelsOpenCollapsed)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ThreeLevelsExpandOneInvoice)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GroupedByTwoColumnsOpen)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunWidgetBenchmarks(argc, argv); }
