#include "platform/report/QtDevices.h"

#include <QPrintDialog>
#include <QPrinter>

#include "platform/report/PreviewWindow.h"
#include "platform/report/SheetPainter.h"

namespace report {

bool QtDevices::Print(const Document& document, const PrintOptions& options) {
    if (document.PageCount() == 0) return true;
    QPrinter printer(QPrinter::HighResolution);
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

}  // namespace report
