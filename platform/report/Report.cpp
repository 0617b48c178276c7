/*
 * Holds the definition of a banded report and sends it to its outputs. Bands come into being on
 * first access and groups in the order they are added; both stay owned here while callers work
 * through references. Prepare passes the report to a Composer, which lays it out into a Document.
 * The printer and PDF paths carry that document on, while the preview receives the report itself.
 */
#include "platform/report/Report.h"

#include "platform/report/Composer.h"
#include "platform/report/Devices.h"
#include "platform/report/ReportError.h"
#include "platform/report/SheetPainter.h"

namespace report {

Report::Report() = default;

Report::~Report() = default;

QSizeF Report::SheetSize() const {
    // The paper keeps its own size and is turned only here: A4 gives 210 x 297 mm, in landscape
    // 297 x 210.
    const QSizeF size = paper_.size(QPageSize::Millimeter);
    return Landscape() ? size.transposed() : size;
}

// A4 portrait with 10 mm side margins leaves 210 - 10 - 10 = 190 mm.
double Report::BandWidth() const { return SheetSize().width() - margins_.left() - margins_.right(); }

// The kind counts only on the first call; later calls return the same band, so references stay
// valid for the report's life.
Band& Report::Make(std::unique_ptr<Band>& band, BandKind kind) {
    if (!band) band = std::make_unique<Band>(kind, 0);
    return *band;
}

Band& Report::Title() { return Make(title_, BandKind::Title); }
Band& Report::PageHeader() { return Make(pageHeader_, BandKind::PageHeader); }
Band& Report::ColumnHeader() { return Make(columnHeader_, BandKind::ColumnHeader); }
Band& Report::Detail() { return Make(detail_, BandKind::Detail); }
Band& Report::Summary() { return Make(summary_, BandKind::Summary); }
Band& Report::PageFooter() { return Make(pageFooter_, BandKind::PageFooter); }

// Unlike Title() and the other accessors, this creates nothing: a band not yet asked for comes
// back as null.
Band* Report::FindBand(BandKind kind) const {
    switch (kind) {
    case BandKind::Title:
        return title_.get();
    case BandKind::PageHeader:
        return pageHeader_.get();
    case BandKind::ColumnHeader:
        return columnHeader_.get();
    case BandKind::Detail:
        return detail_.get();
    case BandKind::Summary:
        return summary_.get();
    case BandKind::PageFooter:
        return pageFooter_.get();
    default:
        return nullptr;
    }
}

Group& Report::AddGroup(const QString& field) {
    // Each group has its own heap object, so references handed out earlier survive the vector
    // growing.
    groups_.push_back(std::make_unique<Group>(field));
    return *groups_.back();
}

Group& Report::AddGroup(std::function<QString()> key) {
    groups_.push_back(std::make_unique<Group>(std::move(key)));
    return *groups_.back();
}

std::vector<Band*> Report::AllBands() const {
    std::vector<Band*> bands;
    auto add = [&](Band* b) {
        if (b) bands.push_back(b);
    };
    add(pageHeader_.get());
    add(title_.get());
    add(columnHeader_.get());
    for (const auto& g : groups_) add(&g->Header());
    add(detail_.get());
    // Footers close in reverse: groups A then B give header A, header B, detail, footer B, footer
    // A.
    for (auto g = groups_.rbegin(); g != groups_.rend(); ++g) add(&(*g)->Footer());
    add(summary_.get());
    add(pageFooter_.get());
    return bands;
}

Element* Report::FindElement(const QString& name) const {
    // With duplicate names the first band in print order wins.
    for (Band* band : AllBands())
        if (Element* e = band->Find(name)) return e;
    return nullptr;
}

Document Report::Prepare() { return Composer(*this).Run(); }

Document Report::Prepare(const Progress& progress) { return Composer(*this, progress).Run(); }

void Report::Print() {
    switch (device_) {
    case Device::Screen:
        Preview();
        break;
    case Device::Printer:
        PrintToPrinter();
        break;
    case Device::Pdf:
        ExportPdf(outputFile_);
        break;
    }
}

void Report::Preview() { Devices::Current().PreviewReport(*this, caption_); }

bool Report::PrintToPrinter() { return PrintToPrinter(Prepare()); }

bool Report::PrintToPrinter(const Document& document) {
    Devices& devices = Devices::Current();
    return devices.Print(document, PrintOptions{.showDialog = showPrintDialog_,
                                                .allowPrintToFile = allowPrintToFile_,
                                                .jobName = caption_,
                                                .printer = devices.Printer()});
}

int Report::ExportPdf(const QString& path) {
    // Checked before Prepare, so an empty path runs no report events.
    if (path.isEmpty()) throw ReportError(QStringLiteral("Arquivo do PDF não informado"));
    const Document document = Prepare();
    // With no pages, a file already at the path is left untouched.
    if (document.PageCount() > 0) SheetPainter::WritePdf(document, path);
    return document.PageCount();
}

}  // namespace report
