// Preparing and writing a long listing: 10,000 rows of five columns, one a memo
// that wraps on every tenth row, into 250 A4 pages, then those pages as a PDF
// file; and the time until its first page can be shown. items_per_second counts
// rows for the preparation and pages for the PDF.
#include "bench/BenchMain.h"

#include <QDir>
#include <chrono>
#include <QGuiApplication>
#include <QTemporaryDir>

#include "platform/db/ClientDataSet.h"
#include "platform/report/Report.h"
#include "platform/report/SheetPainter.h"

namespace {

constexpr int kRows = 10000;
// A page has 251 mm between its headers (12 + 6 mm) and its footer (8 mm): 50
// plain rows of 5 mm would give 200 pages, but every tenth row's memo of 204
// characters wraps in its 57 mm column to about 17 mm, so a page holds 36 plain
// rows and 4 memo rows: 40 rows a page.
constexpr int kPages = 250;

std::unique_ptr<db::ClientDataSet> Rows() {
    auto data = std::make_unique<db::ClientDataSet>(QStringLiteral("Q_Lista"));
    data->AddField(QStringLiteral("CODIGO"), db::FieldType::Integer);
    data->AddField(QStringLiteral("NOME"), db::FieldType::Text);
    data->AddField(QStringLiteral("VALOR"), db::FieldType::Float);
    data->AddField(QStringLiteral("DATA"), db::FieldType::DateTime);
    data->AddField(QStringLiteral("OBS"), db::FieldType::Memo);
    data->CreateDataSet();
    const QString memo = QStringLiteral("Observação de contabilização que ocupa mais de uma linha na coluna. ").repeated(3);
    for (int i = 1; i <= kRows; ++i) {
        data->Append();
        data->FieldByName(QStringLiteral("CODIGO")).SetAsInteger(i);
        data->FieldByName(QStringLiteral("NOME")).SetAsString(QStringLiteral("Cliente número %1 da listagem").arg(i));
        data->FieldByName(QStringLiteral("VALOR")).SetAsFloat(i * 1.25);
        data->FieldByName(QStringLiteral("DATA")).SetAsDateTime(QDateTime(QDate(2024, 1, 1).addDays(i % 365), QTime()));
        data->FieldByName(QStringLiteral("OBS")).SetAsString(i % 10 == 0 ? memo : QStringLiteral("ok"));
        data->Post();
    }
    return data;
}

void Define(report::Report& report, db::DataSet& data) {
    using report::Align;
    report.SetDataSet(&data);
    report.SetPrintDateTime(QDateTime(QDate(2024, 3, 5), QTime(9, 0)));
    report.PageHeader().SetHeight(12).AddLabel(QStringLiteral("Listagem"), {0, 0, 190, 8}).SetFontSize(12).SetBold(true);
    report.ColumnHeader().SetHeight(6).SetColor(Qt::lightGray).AddLabel(QStringLiteral("Código"), {0, 0, 20, 5});
    report::Band& detail = report.Detail().SetHeight(5);
    detail.AddField(QStringLiteral("CODIGO"), {0, 0, 20, 5}).SetAlignment(Align::Right);
    detail.AddField(QStringLiteral("NOME"), {22, 0, 60, 5});
    detail.AddField(QStringLiteral("VALOR"), {84, 0, 25, 5}).SetDisplayFormat(QStringLiteral("#,0.00")).SetAlignment(Align::Right);
    detail.AddField(QStringLiteral("DATA"), {111, 0, 20, 5}).SetDisplayFormat(QStringLiteral("dd/mm/yyyy"));
    detail.AddMemo(QStringLiteral("OBS"), {133, 0, 57, 5});
    report.Summary().SetHeight(6).AddSum(QStringLiteral("VALOR"), {84, 0, 25, 5}, QStringLiteral("Total: "));
    report.PageFooter().SetHeight(8).AddSystem(report::SysValue::PageOfPages, {150, 2, 40, 5}, QStringLiteral("Página "));
}

// Every row once, in order, and the total on the last page.
void CheckListing(benchmark::State& state, const report::Document& document) {
    if (!bench::Expect(state, document.PageCount(), kPages, "pages")) return;
    int next = 1;
    for (const report::Page& page : document.AllPages())
        for (const QString& text : page.Texts())
            if (text == QString::number(next)) ++next;
    if (bench::Expect(state, next - 1, kRows, "rows listed in order"))
        bench::Expect(state, document.Pages(kPages - 1).Contains(QStringLiteral("Total: 62.506.250,00")), true, "the total");
}

void BM_PrepareListing(benchmark::State& state) {
    auto data = Rows();
    report::Report report;
    Define(report, *data);
    report::Document document;
    for (auto _ : state) {
        document = report.Prepare();
        benchmark::DoNotOptimize(document);
    }
    state.counters["pages"] = document.PageCount();
    state.SetItemsProcessed(state.iterations() * kRows);
    CheckListing(state, document);
}
BENCHMARK(BM_PrepareListing)->Unit(benchmark::kMillisecond);

// The listing's first page as a preview shows it: drawn as soon as it is final,
// while the others are laid out. The time is to that moment.
void BM_ListingFirstPage(benchmark::State& state) {
    auto data = Rows();
    report::Report report;
    Define(report, *data);
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        const auto start = Clock::now();
        double seconds = 0;
        bool drawn = false;
        const report::Document document = report.Prepare([&](const report::Document& composing, int finalPages) {
            if (drawn || finalPages < 1) return;
            drawn = !report::SheetPainter::Render(composing, 0, 96).isNull();
            seconds = std::chrono::duration<double>(Clock::now() - start).count();
        });
        state.SetIterationTime(seconds);
        if (!bench::Expect(state, drawn, true, "the first page drawn before the end") ||
            !bench::Expect(state, document.PageCount(), kPages, "pages"))
            break;
    }
}
BENCHMARK(BM_ListingFirstPage)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_WriteListingPdf(benchmark::State& state) {
    auto data = Rows();
    report::Report report;
    Define(report, *data);
    const report::Document document = report.Prepare();
    QTemporaryDir dir;
    for (auto _ : state) report::SheetPainter::WritePdf(document, dir.filePath(QStringLiteral("listagem.pdf")));
    state.SetItemsProcessed(state.iterations() * document.PageCount());
}
BENCHMARK(BM_WriteListingPdf)->Unit(benchmark::kMillisecond);

}  // namespace

// Fonts need a GUI application; no window is shown.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    return bench::Run(argc, argv);
}
