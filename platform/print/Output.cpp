#include "platform/print/Output.h"

#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

#include "platform/print/EscP.h"
#include "platform/print/PageGrid.h"
#include "platform/print/PagePainter.h"
#include "platform/print/Port.h"
#include "platform/print/PrintError.h"
#include "platform/print/Spooler.h"

namespace print {

Output::~Output() = default;

PortOutput::PortOutput(QString port, QString codePage) : port_(std::move(port)), codePage_(std::move(codePage)) {}

void PortOutput::Deliver(const Document& document, const PageSetup& setup) {
    WriteToPort(port_, RenderEscP(document, setup, CodePage(codePage_)));
}

SpoolerOutput::SpoolerOutput(QString queue, QString codePage) : queue_(std::move(queue)), codePage_(std::move(codePage)) {}

void SpoolerOutput::Deliver(const Document& document, const PageSetup& setup) {
    SendToQueue(queue_, RenderEscP(document, setup, CodePage(codePage_)));
}

GridFileOutput::GridFileOutput(QString path) : path_(std::move(path)) {}

GridFileOutput::~GridFileOutput() = default;

void GridFileOutput::Deliver(const Document& document, const PageSetup& setup) {
    const bool first = !file_;
    if (first) {
        file_ = std::make_unique<QFile>(path_);
        if (!file_->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            const QString reason = file_->errorString();
            file_.reset();
            throw PrintError(QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2").arg(path_, reason));
        }
    }
    const QByteArray text = ((first ? QString() : QStringLiteral("\f")) + RenderGrid(document, setup)).toUtf8();
    if (file_->write(text) != text.size() || !file_->flush())
        throw PrintError(QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2").arg(path_, file_->errorString()));
}

namespace {
constexpr int kDotsPerInch = 300;
}

PdfOutput::PdfOutput(QString path) : path_(std::move(path)) {}

PdfOutput::~PdfOutput() {
    if (painter_) painter_->end();
}

void PdfOutput::Deliver(const Document& document, const PageSetup& setup) {
    for (const Page& page : document.Pages()) {
        const PageSetup pageSetup = SetupOfPage(setup, page);
        const QPageSize paper(PagePainter::PageSizeInches(document, pageSetup), QPageSize::Inch);
        if (!painter_) {
            writer_ = std::make_unique<QPdfWriter>(path_);
            writer_->setResolution(kDotsPerInch);
            writer_->setPageSize(paper);
            writer_->setPageMargins(QMarginsF(0, 0, 0, 0));
            painter_ = std::make_unique<QPainter>();
            if (!painter_->begin(writer_.get())) {
                painter_.reset();
                writer_.reset();
                throw PrintError(QStringLiteral("Não foi possível gravar o PDF \"%1\"").arg(path_));
            }
        } else {
            writer_->setPageSize(paper);
            writer_->newPage();
        }
        PagePainter::Paint(*painter_, page, pageSetup, kDotsPerInch);
    }
}

QtPrinterOutput::QtPrinterOutput(QString printer) : printer_(std::move(printer)) {}

void QtPrinterOutput::Deliver(const Document& document, const PageSetup& setup) {
    QPrinter printer(QPrinter::HighResolution);
    if (!printer_.isEmpty()) printer.setPrinterName(printer_);
    const QString name = printer_.isEmpty() ? QStringLiteral("padrão do sistema") : printer_;
    if (!printer.isValid() || printer.printerName().isEmpty())
        throw PrintError(QStringLiteral("A impressora \"%1\" não foi encontrada").arg(name));
    printer.setFullPage(true);
    printer.setCopyCount(std::max(setup.copies, 1));
    QPainter painter;
    bool first = true;
    for (const Page& page : document.Pages()) {
        const PageSetup pageSetup = SetupOfPage(setup, page);
        printer.setPageSize(QPageSize(PagePainter::PageSizeInches(document, pageSetup), QPageSize::Inch));
        if (first && !painter.begin(&printer)) throw PrintError(QStringLiteral("A impressora \"%1\" recusou o documento").arg(name));
        if (!first) printer.newPage();
        first = false;
        PagePainter::Paint(painter, page, pageSetup, printer.resolution());
    }
    if (!first && !painter.end()) throw PrintError(QStringLiteral("A impressora \"%1\" recusou o documento").arg(name));
}

}  // namespace print
