// Outputs of a prepared report: the PDF file, a page as a PNG picture, the
// printer and preview seams, the preview window's navigation and zoom.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>

#include "ReportFixture.h"
#include "platform/report/Devices.h"
#include "platform/report/PreviewWindow.h"
#include "platform/report/ReportError.h"
#include "platform/report/SheetPainter.h"
#include "platform/ui/ScriptedDialogs.h"
#include "tests/support/QtPrint.h"

using namespace report;
using namespace reporttest;

namespace {

// Records what reached the printer and the preview instead of showing anything.
struct RecordingDevices : Devices {
    bool Print(const Document& document, const PrintOptions& options) override {
        printed.push_back(document.PageCount());
        dialogs.push_back(options.showDialog);
        return answer;
    }
    void Preview(const Document& document, const QString& caption) override {
        previewed.push_back(document.PageCount());
        captions += caption;
    }
    std::vector<int> printed, previewed;
    std::vector<bool> dialogs;
    QStringList captions;
    bool answer = true;
};

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Page objects of a PDF ("/Type /Page", not the "/Type /Pages" tree).
int PdfPageCount(const QByteArray& pdf) {
    int count = 0;
    for (qsizetype at = pdf.indexOf("/Type /Page"); at >= 0; at = pdf.indexOf("/Type /Page", at + 1))
        count += pdf.mid(at + 11, 1) != "s";
    return count;
}

TEST(ReportPdf, FileIsAPdfWithOnePageObjectPerReportPage) {
    QTemporaryDir dir;
    auto data = MakeNumbered(130);
    Report report;
    BuildListing(report, *data);
    const QString path = dir.filePath(QStringLiteral("listagem.pdf"));
    const int pages = report.ExportPdf(path);
    ASSERT_EQ(pages, 3);
    const QByteArray pdf = ReadAll(path);
    EXPECT_TRUE(pdf.startsWith("%PDF-"));
    EXPECT_EQ(PdfPageCount(pdf), 3);

    report.SetLandscape(true);
    report.SetDevice(Device::Pdf);
    report.SetOutputFile(dir.filePath(QStringLiteral("paisagem.pdf")));
    report.Print();
    const QByteArray landscape = ReadAll(report.OutputFile());
    EXPECT_EQ(PdfPageCount(landscape), report.Prepare().PageCount());
    const qsizetype box = landscape.indexOf("/MediaBox");
    ASSERT_GE(box, 0);
    EXPECT_TRUE(landscape.mid(box, 30).contains("842.000000 595")) << landscape.mid(box, 40).toStdString();
}

TEST(ReportPdf, UnwritablePathIsNamedAndAnEmptyReportWritesNoFile) {
    QTemporaryDir dir;
    auto data = MakeNumbered(2);
    Report report;
    BuildListing(report, *data);
    const QString bad = dir.filePath(QStringLiteral("nao/existe/rel.pdf"));
    try {
        report.ExportPdf(bad);
        FAIL() << "no error";
    } catch (const ReportError& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(bad));
    }
    EXPECT_THROW(report.ExportPdf(QString()), ReportError);

    auto empty = MakeRows({});
    report.SetDataSet(empty.get());
    report.SetPrintIfEmpty(false);
    const QString none = dir.filePath(QStringLiteral("vazio.pdf"));
    EXPECT_EQ(report.ExportPdf(none), 0);
    EXPECT_FALSE(QFile::exists(none));
}

TEST(ReportPrinter, PrintsThePageRangeChosenOnThePrinter) {
    QTemporaryDir dir;
    auto data = MakeNumbered(200);
    Report report;
    BuildListing(report, *data);
    const Document doc = report.Prepare();
    ASSERT_EQ(doc.PageCount(), 4);
    const struct {
        int from, to, pages;
    } ranges[] = {{2, 3, 2}, {1, 99, 4}, {4, 4, 1}};
    for (const auto& r : ranges) {
        QPrinter printer(QPrinter::HighResolution);  // a PDF printer: no device needed
        printer.setOutputFormat(QPrinter::PdfFormat);
        const QString path = dir.filePath(QStringLiteral("impresso%1-%2.pdf").arg(r.from).arg(r.to));
        printer.setOutputFileName(path);
        SheetPainter::PrintPages(doc, printer, r.from, r.to);
        EXPECT_EQ(PdfPageCount(ReadAll(path)), r.pages) << r.from << "-" << r.to;
    }
}

// The picture is kept under the build folder to be looked at.
TEST(ReportPicture, FirstPageRendersHeaderShadedColumnsAndRows) {
    auto data = MakeRows({{1, "Item 1", 10, "A", "Observação curta"},
                          {2, "Item 2", 20, "A", QStringLiteral("Uma observação longa que quebra em várias linhas e faz a faixa crescer. ").repeated(3)},
                          {3, "Item 3", 30, "A", ""}});
    Report report;
    BuildListing(report, *data);
    report.Detail().AddMemo(QStringLiteral("OBS"), {130, 0, 60, 5});
    QImage logo(60, 30, QImage::Format_RGB32);
    logo.fill(QColor(0, 90, 160));
    report.PageHeader().AddImage({0, 0, 24, 9}).SetImage(logo);
    report.Summary().SetHeight(8).AddSum(QStringLiteral("VALOR"), {0, 2, 60, 5}, QStringLiteral("Total: ")).SetBold(true);
    const Document doc = report.Prepare();
    const QImage page = SheetPainter::Render(doc, 0, 100);
    EXPECT_EQ(page.width(), qRound(210 / 25.4 * 100));
    EXPECT_EQ(page.height(), qRound(297 / 25.4 * 100));
    const QString out = QStringLiteral(TARVO_BINARY_DIR "/report-listing-page1.png");
    ASSERT_TRUE(page.save(out));
    EXPECT_EQ(report.ExportPdf(QStringLiteral(TARVO_BINARY_DIR "/report-listing.pdf")), 1);

    auto at = [&](double xMm, double yMm) { return page.pixelColor(qRound(xMm / 25.4 * 100), qRound(yMm / 25.4 * 100)); };
    EXPECT_EQ(at(15, 15), QColor(0, 90, 160));                 // logo
    EXPECT_EQ(at(180, 24.5), QColor(Qt::lightGray));          // shaded column header, past its captions
    EXPECT_EQ(at(150, 150), QColor(Qt::white));               // below the rows
    // The title, right-aligned in the header's first 8 mm: some ink in its box, wherever
    // the font in use puts its glyphs.
    int ink = 0;
    for (double y = 10.5; y < 18; y += 0.3)
        for (double x = 150; x < 200; x += 0.3) ink += at(x, y).lightness() < 128;
    EXPECT_GT(ink, 20);
}

TEST(ReportDevices, PrintGoesToTheDeviceSetWithoutOpeningAnyDialog) {
    RecordingDevices devices;
    ScopedDevices scope(devices);
    auto data = MakeNumbered(70);
    Report report;
    BuildListing(report, *data);
    report.SetCaption(QStringLiteral("Inconsistências"));

    report.Print();  // the screen by default
    EXPECT_EQ(devices.previewed, std::vector<int>{2});
    EXPECT_EQ(devices.captions, QStringList{"Inconsistências"});

    report.SetDevice(Device::Printer);
    report.SetShowPrintDialog(false);
    report.Print();
    devices.answer = false;
    report.SetShowPrintDialog(true);
    EXPECT_FALSE(report.PrintToPrinter());
    EXPECT_EQ(devices.printed, (std::vector<int>{2, 2}));
    EXPECT_EQ(devices.dialogs, (std::vector<bool>{false, true}));
}

TEST(ReportPreview, NavigationPageBoxAndZoom) {
    RecordingDevices devices;
    ScopedDevices scope(devices);
    auto data = MakeNumbered(240);
    Report report;
    BuildListing(report, *data);
    const Document doc = report.Prepare();
    ASSERT_EQ(doc.PageCount(), 5);
    PreviewWindow window(doc);
    window.resize(900, 700);
    window.show();
    Viewer* viewer = window.GetViewer();

    EXPECT_EQ(viewer->PageNo(), 1);
    EXPECT_FALSE(window.First()->isEnabled());
    EXPECT_FALSE(window.Prior()->isEnabled());
    window.Next()->click();
    EXPECT_EQ(viewer->PageNo(), 2);
    EXPECT_EQ(window.PageBox()->value(), 2);
    window.Last()->click();
    EXPECT_EQ(viewer->PageNo(), 5);
    EXPECT_FALSE(window.Next()->isEnabled());
    window.Next()->click();  // stays on the last page
    EXPECT_EQ(viewer->PageNo(), 5);
    window.Prior()->click();
    EXPECT_EQ(viewer->PageNo(), 4);
    window.PageBox()->setValue(3);
    EXPECT_EQ(viewer->PageNo(), 3);
    EXPECT_EQ(window.Status()->text(), QStringLiteral("Página 3 de 5"));
    window.First()->click();
    EXPECT_EQ(viewer->PageNo(), 1);
    viewer->GotoPage(99);
    EXPECT_EQ(viewer->PageNo(), 5);

    // Zoom: the sheet's width follows the choice.
    window.ZoomBox()->setCurrentText(QStringLiteral("50%"));
    const int half = viewer->Sheet()->width();
    window.ZoomBox()->setCurrentText(QStringLiteral("100%"));
    EXPECT_NEAR(viewer->Sheet()->width(), 2 * half, 2);
    window.ZoomBox()->setCurrentText(QStringLiteral("Largura da Página"));
    EXPECT_LE(viewer->Sheet()->width(), viewer->viewport()->width());
    EXPECT_GE(viewer->Sheet()->width(), viewer->viewport()->width() - 10);
    window.ZoomBox()->setCurrentText(QStringLiteral("Página Inteira"));
    EXPECT_LE(viewer->Sheet()->height(), viewer->viewport()->height());

    window.PrintButton()->click();
    EXPECT_EQ(devices.printed, std::vector<int>{5});
    EXPECT_EQ(devices.dialogs, std::vector<bool>{true});
}

TEST(ReportPreview, SaveAsPdfAsksForTheFileAndReportsAFailure) {
    QTemporaryDir dir;
    auto data = MakeNumbered(10);
    Report report;
    BuildListing(report, *data);
    PreviewWindow window(report.Prepare());
    ui::ScriptedDialogs dialogs([](const QString& m) { ADD_FAILURE() << m.toStdString(); });

    dialogs.ExpectFile(ui::DialogKind::SaveFile).Value(dir.filePath(QStringLiteral("salvo.pdf")));
    window.PdfButton()->click();
    EXPECT_TRUE(ReadAll(dir.filePath(QStringLiteral("salvo.pdf"))).startsWith("%PDF"));

    dialogs.ExpectFile(ui::DialogKind::SaveFile).Value(dir.filePath(QStringLiteral("sem/pasta.pdf")));
    dialogs.ExpectMessage().Answer(ui::mrOk);
    window.PdfButton()->click();
    ASSERT_EQ(dialogs.Messages().size(), 1);
    EXPECT_TRUE(dialogs.Messages().first().contains(QStringLiteral("sem/pasta.pdf")));
    EXPECT_EQ(dialogs.PendingSteps(), 0u);
}

}  // namespace
