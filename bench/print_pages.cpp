// Composing and rendering full form pages: 1,000 pages of 86 lines by 160 columns,
// each line carrying several texts in mixed font sets, to ESC/P and to the grid.
// Target: under 1 ms per page. One iteration is the 1,000 pages, so its time in
// milliseconds is the time per page in microseconds; items_per_second counts pages.
#include <benchmark/benchmark.h>

#include <QString>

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

// Every line full: eight texts of 20 characters, accents included, font sets
// changing along the line.
print::Document Compose() {
    static const int fontSets[] = {0, 8, 16, 32, 33, 64, 128, 0};
    const QString field = QStringLiteral("Açougue São João 12,");
    print::Document document;
    for (int page = 1; page <= kPages; ++page) {
        if (page > 1) document.NewPage();
        for (int line = 1; line <= kLines; ++line)
            for (int piece = 0; piece < 8; ++piece)
                document.Place(line, 1 + piece * 20, field, fontSets[(line + piece) % 8]);
    }
    return document;
}

void BM_ComposeAndRenderEscP(benchmark::State& state) {
    const print::CodePage cp850(QStringLiteral("CP850"));
    const print::PageSetup setup = Form();
    for (auto _ : state) {
        const print::Document document = Compose();
        benchmark::DoNotOptimize(print::RenderEscP(document, setup, cp850));
    }
    state.SetItemsProcessed(state.iterations() * kPages);
}

void BM_ComposeAndRenderGrid(benchmark::State& state) {
    const print::PageSetup setup = Form();
    for (auto _ : state) {
        const print::Document document = Compose();
        benchmark::DoNotOptimize(print::RenderGrid(document, setup));
    }
    state.SetItemsProcessed(state.iterations() * kPages);
}

}  // namespace

BENCHMARK(BM_ComposeAndRenderEscP)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ComposeAndRenderGrid)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
