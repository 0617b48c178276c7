// Composing and rendering full form pages: 1,000 pages of 86 lines by 160 columns,
// each line carrying several texts in mixed font sets, to ESC/P and to the grid.
// Target: under 1 ms per page. One iteration is the 1,000 pages, so its time in
// milliseconds is the time per page in microseconds; items_per_second counts pages.
#include "bench/BenchMain.h"

#include <QString>
#include <QStringList>
#include <algorithm>

#include "platform/print/CodePage.h"
#include "platform/print/EscP.h"
#include "platform/print/PageGrid.h"

namespace {

constexpr int kPages = 1000;
constexpr int kLines = 86;
constexpr int kColumns = 160;

print::PageSetup Form() {
    print::PageSetup setup;
    setup.lines = kLines;
    setup.columns = kColumns;
    setup.spacing = print::TamanhoLPP::Oito;
    setup.pitch = print::FonteTamanho::S20cpp;
    return setup;
}

const QString kField = QStringLiteral("Açougue São João 12,");

// Every line full: eight texts of 20 characters, accents included, font sets
// changing along the line.
print::Document Compose() {
    static const int fontSets[] = {0, 8, 16, 32, 33, 64, 128, 0};
    const QString& field = kField;
    print::Document document;
    for (int page = 1; page <= kPages; ++page) {
        if (page > 1) document.NewPage();
        for (int line = 1; line <= kLines; ++line)
            for (int piece = 0; piece < 8; ++piece)
                document.Place(line, 1 + piece * 20, field, fontSets[(line + piece) % 8]);
    }
    return document;
}

// The bytes hold every text once, in the code page, and one form feed per page.
void CheckEscP(benchmark::State& state, const QByteArray& bytes, const print::CodePage& codePage) {
    if (bench::Expect(state, bytes.count('\f'), qsizetype(kPages), "form feeds"))
        bench::Expect(state, bytes.count(codePage.EncodeText(kField)), qsizetype(kPages) * kLines * 8, "texts printed");
}

// Every page has its lines, each the eight texts side by side.
void CheckGrid(benchmark::State& state, const QString& grid) {
    const QStringList pages = grid.split(u'\f');
    if (!bench::Expect(state, pages.size(), qsizetype(kPages), "pages rendered")) return;
    const QString line = kField.repeated(8) + u'\n';
    const QString page = line.repeated(kLines);
    const auto full = std::count(pages.begin(), pages.end(), page);
    bench::Expect(state, qsizetype(full), qsizetype(kPages), "pages with every line");
}

void BM_ComposeAndRenderEscP(benchmark::State& state) {
    const print::CodePage cp850(QStringLiteral("CP850"));
    const print::PageSetup setup = Form();
    QByteArray bytes;
    for (auto _ : state) {
        const print::Document document = Compose();
        bytes = print::RenderEscP(document, setup, cp850);
        benchmark::DoNotOptimize(bytes);
    }
    state.SetItemsProcessed(state.iterations() * kPages);
    CheckEscP(state, bytes, cp850);
}

void BM_ComposeAndRenderGrid(benchmark::State& state) {
    const print::PageSetup setup = Form();
    QString grid;
    for (auto _ : state) {
        const print::Document document = Compose();
        grid = print::RenderGrid(document, setup);
        benchmark::DoNotOptimize(grid);
    }
    state.SetItemsProcessed(state.iterations() * kPages);
    CheckGrid(state, grid);
}

}  // namespace

BENCHMARK(BM_ComposeAndRenderEscP)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ComposeAndRenderGrid)->Unit(benchmark::kMillisecond);
TARVO_BENCHMARK_MAIN()
