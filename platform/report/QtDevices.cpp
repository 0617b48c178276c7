#include "platform/report/QtDevices.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>
#include <limits>

#include "platform/report/PreviewWindow.h"
#include "platform/report/SheetPainter.h"

namespace report {

namespace {

// A printer removed since it was chosen leaves the system's default in its place.
void Choose(QPrinter& printer, const PrinterChoice& choice) {
    if (!choice.printerName.isEmpty() && QPrinterInfo::availablePrinterNames().contains(choice.printerName))
        printer.setPrinterName(choice.printerName);
    printer.setCopyCount(choice.copies);
}

}  // namespace

bool QtDevices::Print(const Document& document, const PrintOptions& options) {
    if (document.PageCount() == 0) return true;
    QPrinter printer(QPrinter::HighResolution);
    Choose(printer, options.printer);
    printer.setDocName(options.jobName);
    printer.setPageLayout(document.Layout());
    printer.setFromTo(1, document.PageCount());
    if (options.showDialog) {
        QPrintDialog dialog(&printer);
        dialog.setMinMax(1, document.PageCount());
        dialog.setOption(QAbstractPrintDialog::PrintPageRange);
        dialog.setOption(QAbstractPrintDialog::PrintToFile, options.allowPrintToFile);
        if (dialog.exec() != QDialog::Accepted) return false;
    }
    const bool range = printer.printRange() == QPrinter::PageRange;
    SheetPainter::PrintPages(document, printer, range ? printer.fromPage() : 1,
                             range ? printer.toPage() : document.PageCount());
    return true;
}

void QtDevices::Preview(const Document& document, const QString& caption) {
    PreviewWindow window(document);
    window.setWindowTitle(caption);
    window.showMaximized();
    window.exec();
}

// The window opens at once and shows the first page while the rest is laid out.
void QtDevices::PreviewReport(Report& report, const QString& caption) {
    PreviewWindow window{Document()};
    window.setWindowTitle(caption);
    window.showMaximized();
    window.Load(report);
    window.exec();
}

bool QtDevices::SetupPrinter(PrinterSetup& setup) {
    QPrinter printer;
    Choose(printer, setup.printer);
    if (setup.fromPage > 0) {
        printer.setPrintRange(QPrinter::PageRange);
        printer.setFromTo(setup.fromPage, std::max(setup.fromPage, setup.toPage));
    }
    QPrintDialog dialog(&printer);
    // No report is prepared yet, so no page number is out of reach.
    dialog.setMinMax(1, std::numeric_limits<int>::max());
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, setup.allowPageNumbers);
    if (dialog.exec() != QDialog::Accepted) return false;
    setup.printer = {.printerName = printer.printerName(), .copies = printer.copyCount()};
    const bool range = setup.allowPageNumbers && printer.printRange() == QPrinter::PageRange;
    setup.fromPage = range ? printer.fromPage() : 0;
    setup.toPage = range ? printer.toPage() : 0;
    return true;
}

}  // namespace report
