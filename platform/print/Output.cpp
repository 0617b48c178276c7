#include "platform/print/Output.h"

#include <QFile>
#include <QPainter>
#include <QPdfWriter>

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

void GridFileOutput::Deliver(const Document& document, const PageSetup& setup) {
    QFile file(path_);
    const QByteArray text = RenderGrid(document, setup).toUtf8();
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text) != text.size() || !file.flush())
        throw PrintError(QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2").arg(path_, file.errorString()));
}

PdfOutput::PdfOutput(QString path) : path_(std::move(path)) {}

void PdfOutput::Deliver(const Document& document, const PageSetup& setup) {
    constexpr int kDotsPerInch = 300;
    QPdfWriter writer(path_);
    writer.setResolution(kDotsPerInch);
    writer.setPageSize(QPageSize(PagePainter::PageSizeInches(document, setup), QPageSize::Inch));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter;
    if (!painter.begin(&writer))
        throw PrintError(QStringLiteral("Não foi possível gravar o PDF \"%1\"").arg(path_));
    bool first = true;
    for (const Page& page : document.Pages()) {
        if (!first) writer.newPage();
        first = false;
        PagePainter::Paint(painter, page, setup, kDotsPerInch);
    }
    painter.end();
}

}  // namespace print
