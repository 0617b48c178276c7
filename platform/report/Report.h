#pragma once
// A banded report: paper, margins, bands and groups over the rows of a dataset
// (or of a row provider), prepared into pages and sent to the screen, the
// printer or a PDF file. A report is defined once, usually by the screen that
// owns it, and may be prepared any number of times; every preparation runs the
// events again and starts its totals from zero.
//
// Page flow: the page header, then (first page only) the title, then the column
// header open every page; the page footer closes every page at the bottom
// margin; a band that does not fit above the page footer starts a new page,
// and one taller than a whole page prints in pieces over as many pages as its
// texts need, split between their lines.
#include <QDateTime>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "platform/report/Band.h"
#include "platform/report/Document.h"
#include "platform/report/Group.h"
#include "platform/sys/Abort.h"

namespace report {

class TARVO_PLATFORM_API Report {
public:
    // Moves the row provider to row `row` (from 0); false when there is no such row.
    using RowProvider = std::function<bool(int row)>;

    Report();
    ~Report();
    Report(const Report&) = delete;
    Report& operator=(const Report&) = delete;

    // Paper: A4 portrait with 10 mm margins unless set.
    const QPageSize& Paper() const { return paper_; }
    void SetPaper(QPageSize::PageSizeId id) { paper_ = QPageSize(id); }
    QPageLayout::Orientation Orientation() const { return orientation_; }
    void SetOrientation(QPageLayout::Orientation orientation) { orientation_ = orientation; }
    bool Landscape() const { return orientation_ == QPageLayout::Landscape; }
    void SetLandscape(bool on) { orientation_ = on ? QPageLayout::Landscape : QPageLayout::Portrait; }
    const QMarginsF& Margins() const { return margins_; }
    void SetMargins(double left, double top, double right, double bottom) { margins_ = {left, top, right, bottom}; }
    // The sheet as it lies, and the width between the side margins, in mm.
    QSizeF SheetSize() const;
    double BandWidth() const;

    // Rows.
    db::DataSet* DataSet() const { return dataSet_; }
    void SetDataSet(db::DataSet* dataSet) { dataSet_ = dataSet; }
    const RowProvider& Rows() const { return rows_; }
    void SetRowProvider(RowProvider rows) { rows_ = std::move(rows); }
    // Without rows: false prints no page at all, true the pages without details.
    bool PrintIfEmpty() const { return printIfEmpty_; }
    void SetPrintIfEmpty(bool on) { printIfEmpty_ = on; }
    // As a sub-report: its dataset is closed and opened again each time the band
    // holding it prints, so that rows following a master (by a data source or
    // parameters set before) are the current master row's even when no event
    // of the band reopens them. Otherwise an open dataset is laid out as it stands.
    bool ReopenDataSet() const { return reopenDataSet_; }
    void SetReopenDataSet(bool on) { reopenDataSet_ = on; }

    // Bands, made on first use with no height.
    Band& Title();
    Band& PageHeader();
    Band& ColumnHeader();
    Band& Detail();
    Band& Summary();
    Band& PageFooter();
    // The band of that kind when made (group bands are found through Groups).
    Band* FindBand(BandKind kind) const;
    Group& AddGroup(const QString& field);
    Group& AddGroup(std::function<QString()> key);
    const std::vector<std::unique_ptr<Group>>& Groups() const { return groups_; }
    // Every band in the order it prints within a page.
    std::vector<Band*> AllBands() const;
    // The element of that name in any band, or null.
    Element* FindElement(const QString& name) const;

    // Run before and after each preparation.
    std::function<void()> BeforePrint;
    std::function<void()> AfterPrint;

    // The date and time the system values print; unset means the moment of preparation.
    void SetPrintDateTime(const QDateTime& when) { printDateTime_ = when; }
    const QDateTime& PrintDateTime() const { return printDateTime_; }
    // Caption of the preview window and name of the print job.
    const QString& Caption() const { return caption_; }
    void SetCaption(const QString& caption) { caption_ = caption; }

    // Lays the rows out into pages.
    Document Prepare();
    // Told, while the rows are laid out, each time more pages are final: the first
    // `finalPages` of `document` are laid out for good and may be shown (their
    // field texts read, when deferred, from the rows as they stand). Only the
    // texts that count the pages ("page x of n") wait for the end.
    using Progress = std::function<void(const Document& document, int finalPages)>;
    Document Prepare(const Progress& progress);
    // The one-line field texts of the report's own rows are written into a page
    // when the page is first read, the page breaks, page numbers and totals being
    // laid out at once: a report of many pages shows its first page sooner. The
    // first page is complete when the preparation ends; for the others the rows
    // must stay open and unchanged while the prepared pages are read.
    bool DeferFieldTexts() const { return deferFieldTexts_; }
    void SetDeferFieldTexts(bool on) { deferFieldTexts_ = on; }

    // Outputs.
    Device GetDevice() const { return device_; }
    void SetDevice(Device device) { device_ = device; }
    const QString& OutputFile() const { return outputFile_; }
    void SetOutputFile(const QString& path) { outputFile_ = path; }
    bool ShowPrintDialog() const { return showPrintDialog_; }
    void SetShowPrintDialog(bool on) { showPrintDialog_ = on; }
    // Whether the print dialog offers printing into a file.
    bool AllowPrintToFile() const { return allowPrintToFile_; }
    void SetAllowPrintToFile(bool on) { allowPrintToFile_ = on; }
    // Sends the report to the device set: preview, printer or the output file.
    void Print();
    void Preview();
    // False when the user cancelled the print dialog.
    bool PrintToPrinter();
    // Prints pages already prepared, with the report's dialog settings.
    bool PrintToPrinter(const Document& document);
    // Writes the pages as a PDF file (replacing it); throws ReportError naming the
    // file when it can't be written. Returns the number of pages; a report with
    // none writes no file.
    int ExportPdf(const QString& path);

private:
    Band& Make(std::unique_ptr<Band>& band, BandKind kind);

    QPageSize paper_ = QPageSize(QPageSize::A4);
    QPageLayout::Orientation orientation_ = QPageLayout::Portrait;
    QMarginsF margins_{10, 10, 10, 10};
    db::DataSet* dataSet_ = nullptr;
    RowProvider rows_;
    bool printIfEmpty_ = true;
    bool reopenDataSet_ = false;
    std::unique_ptr<Band> title_, pageHeader_, columnHeader_, detail_, summary_, pageFooter_;
    std::vector<std::unique_ptr<Group>> groups_;
    QDateTime printDateTime_;
    QString caption_ = QStringLiteral("Visualização");
    Device device_ = Device::Screen;
    QString outputFile_;
    bool showPrintDialog_ = true;
    bool allowPrintToFile_ = false;
    bool deferFieldTexts_ = false;
};

}  // namespace report
