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

void Output::Finish() {}

PortOutput::PortOutput(QString port, QString codePage) : port_(std::move(port)), codePage_(std::move(codePage)) {}

void PortOutput::Deliver(const Document& document, const PageSetup& setup) {
    WriteToPort(port_, RenderEscP(document, setup, CodePage(codePage_)));
}

SpoolerOutput::SpoolerOutput(QString queue, QString codePage) : queue_(std::move(queue)), codePage_(std::move(codePage)) {}

void SpoolerOutput::Deliver(const Document& document, const PageSetup& setup) {
    SendToQueue(queue_, RenderEscP(document, setup, CodePage(codePage_)));
}

GridFileOutput::GridFileOutput(QString path) : path_(std::move(path)) {}

void GridFileOutput::Deliver(const Document& document, const PageSetup& setup) {
    const QByteArray text = ((started_ ? QStringLiteral("\f") : QString()) + RenderGrid(document, setup)).toUtf8();
    QFile file(path_);
    const auto fail = [&] {
        throw PrintError(QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2").arg(path_, file.errorString()));
    };
    if (!file.open(QIODevice::WriteOnly | (started_ ? QIODevice::Append : QIODevice::Truncate))) fail();
    if (file.write(text) != text.size() || !file.flush()) fail();
    file.close();
    if (file.error() != QFileDevice::NoError) fail();
    started_ = true;
}

namespace {
constexpr int kDotsPerInch = 300;
}

PdfOutput::PdfOutput(QString path) : path_(std::move(path)) {}

PdfOutput::~PdfOutput() {
    try {
        Finish();
    } catch (const PrintError&) {
        // Told by Finish to whoever asked; a destructor has no one to tell.
    }
}

void PdfOutput::Fail(const QString& reason) {
    if (failure_.isEmpty()) failure_ = reason;
    painter_.reset();
    writer_.reset();
    file_.reset();
    throw PrintError(QStringLiteral("Não foi possível gravar o PDF \"%1\": %2").arg(path_, failure_));
}

void PdfOutput::Start(const QPageSize& paper) {
    finished_ = false;
    file_ = std::make_unique<QFile>(path_);
    if (!file_->open(QIODevice::WriteOnly | QIODevice::Truncate)) Fail(file_->errorString());
    writer_ = std::make_unique<QPdfWriter>(file_.get());
    writer_->setResolution(kDotsPerInch);
    writer_->setPageSize(paper);
    writer_->setPageMargins(QMarginsF(0, 0, 0, 0));
    painter_ = std::make_unique<QPainter>();
    if (!painter_->begin(writer_.get())) Fail(QStringLiteral("o PDF não pôde ser iniciado"));
}

void PdfOutput::Deliver(const Document& document, const PageSetup& setup) {
    if (!failure_.isEmpty()) Fail(failure_);
    for (const Page& page : document.Pages()) {
        const PageSetup pageSetup = SetupOfPage(setup, page);
        const QPageSize paper(PagePainter::PageSizeInches(document, pageSetup), QPageSize::Inch);
        if (!painter_) {
            Start(paper);
        } else {
            writer_->setPageSize(paper);
            writer_->newPage();
        }
        PagePainter::Paint(*painter_, page, pageSetup, kDotsPerInch);
    }
    // What the writer passed on so far must have reached the file.
    if (file_ && (!file_->flush() || file_->error() != QFileDevice::NoError)) Fail(file_->errorString());
}

void PdfOutput::Finish() {
    if (!failure_.isEmpty()) Fail(failure_);
    if (finished_ || !painter_) return;
    finished_ = true;
    const bool ended = painter_->end();
    painter_.reset();
    writer_.reset();
    const bool flushed = file_->flush();
    file_->close();
    if (!ended || !flushed || file_->error() != QFileDevice::NoError)
        Fail(ended ? file_->errorString() : QStringLiteral("o PDF não pôde ser concluído"));
    file_.reset();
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
