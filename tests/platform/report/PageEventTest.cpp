// A band's page event runs when the page that holds the band goes out (the
// preview showing it, the printer, a PDF file), once per page produced and on
// the row the band printed on; a sub-report may reopen its rows for each band.
#include <gtest/gtest.h>

#include <QPrinter>
#include <QTemporaryDir>

#include "ReportFixture.h"
#include "platform/report/SheetPainter.h"
#include "platform/report/Viewer.h"

using namespace report;
using namespace reporttest;

namespace {

struct Produced {
    Device device;
    QString grupo;
    bool operator==(const Produced&) const = default;
};

// Three groups of two rows, each group on its own page; the group header's page
// event notes the device and the group the rows stand on.
struct GroupPages {
    GroupPages() {
        BuildListing(report, *data);
        Group& group = report.AddGroup(QStringLiteral("GRUPO")).SetNewPage(true);
        group.Header().SetHeight(6).AddField(QStringLiteral("GRUPO"), {0, 0, 40, 5});
        group.Header().AfterPagePrint = [this](Device device) {
            events.push_back({device, data->FieldByName(QStringLiteral("GRUPO")).AsString()});
        };
    }
    std::unique_ptr<db::ClientDataSet> data = MakeRows({{1, "Item 1", 1, "A", ""}, {2, "Item 2", 2, "A", ""},
                                                        {3, "Item 3", 3, "B", ""}, {4, "Item 4", 4, "B", ""},
                                                        {5, "Item 5", 5, "C", ""}, {6, "Item 6", 6, "C", ""}});
    Report report;
    std::vector<Produced> events;
};

TEST(ReportPageEvent, PreparingRunsNoneAndAPdfRunsOnePerGroupPageOnItsRow) {
    QTemporaryDir dir;
    GroupPages t;
    const Document document = t.report.Prepare();
    ASSERT_EQ(document.PageCount(), 3);
    EXPECT_TRUE(t.events.empty());

    ASSERT_EQ(t.report.ExportPdf(dir.filePath(QStringLiteral("grupos.pdf"))), 3);
    const std::vector<Produced> pdf{{Device::Pdf, "A"}, {Device::Pdf, "B"}, {Device::Pdf, "C"}};
    EXPECT_EQ(t.events, pdf);
    // The rows go back where the preparation left them: the last row.
    EXPECT_EQ(t.data->FieldByName(QStringLiteral("CODIGO")).AsInteger(), 6);
}

TEST(ReportPageEvent, ThePreviewRunsItForThePagesItShowsOnceAndThePrinterForThoseItPrints) {
    QTemporaryDir dir;
    GroupPages t;
    Viewer viewer;
    viewer.SetDocument(t.report.Prepare());
    const std::vector<Produced> first{{Device::Screen, "A"}};
    EXPECT_EQ(t.events, first);  // page 3 is never shown
    viewer.GotoPage(2);
    viewer.SetZoomPercent(150);
    viewer.GotoPage(1);
    const std::vector<Produced> shown{{Device::Screen, "A"}, {Device::Screen, "B"}};
    EXPECT_EQ(t.events, shown);

    t.events.clear();
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("impressora.pdf")));
    SheetPainter::PrintPages(viewer.GetDocument(), printer, 2, 3);
    const std::vector<Produced> printed{{Device::Printer, "B"}, {Device::Printer, "C"}};
    EXPECT_EQ(t.events, printed);
}

TEST(ReportPageEvent, AGroupLaidOutAgainOnTheNextPageRunsItOnlyWhereItEnded) {
    QTemporaryDir dir;
    auto data = MakeNumbered(50);
    for (int i = 0; i < 50; ++i) {
        data->SetRecNo(i + 1);
        data->Edit();
        data->FieldByName(QStringLiteral("GRUPO")).SetAsString(i < 40 ? QStringLiteral("A") : QStringLiteral("B"));
        data->Post();
    }
    Report report;
    BuildListing(report, *data);
    Group& group = report.AddGroup(QStringLiteral("GRUPO")).SetKeepTogether(true);
    group.Header().SetHeight(6).AddField(QStringLiteral("GRUPO"), {0, 0, 40, 5});
    QStringList grupos;
    group.Header().AfterPagePrint = [&](Device) { grupos << data->FieldByName(QStringLiteral("GRUPO")).AsString(); };
    report.ExportPdf(dir.filePath(QStringLiteral("juntos.pdf")));
    EXPECT_EQ(grupos, QStringList({"A", "B"}));
}

TEST(ReportSubReport, ASubReportAskingForItReopensItsRowsForEachBand) {
    auto orders = MakeRows({{1, "Item 1", 0, "A", ""}, {2, "Item 2", 0, "A", ""}});
    auto source = MakeRows({});
    db::ClientDataSet installments(QStringLiteral("Q_Parcelas"));
    installments.SetProvider(source.get());
    // As a query's parameters would: the rows are those of the master's current order.
    installments.BeforeOpen = [&](db::DataSet&) {
        const int order = orders->FieldByName(QStringLiteral("CODIGO")).AsInteger();
        source = MakeRows({{order, QStringLiteral("Parcela da ordem %1").arg(order), 0, "A", ""}});
        installments.SetProvider(source.get());
    };
    installments.Open();
    Report sub;
    sub.SetDataSet(&installments);
    sub.Detail().SetHeight(4).AddField(QStringLiteral("NOME"), {0, 0, 50, 4});
    Report report;
    BuildListing(report, *orders);
    report.Detail().AddSubReport(sub, {100, 0, 60, 5});

    QStringList texts = report.Prepare().Pages(0).Texts();
    EXPECT_EQ(texts.count(QStringLiteral("Parcela da ordem 1")), 2) << "laid out as it stood";

    sub.SetReopenDataSet(true);
    texts = report.Prepare().Pages(0).Texts();
    EXPECT_EQ(texts.count(QStringLiteral("Parcela da ordem 1")), 1);
    EXPECT_EQ(texts.count(QStringLiteral("Parcela da ordem 2")), 1);
}

}  // namespace
