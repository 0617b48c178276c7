#include "platform/report/SheetPainter.h"

#include <QFile>
#include <QPdfWriter>
#include <QPrinter>
#include <algorithm>

#include "platform/report/ReportError.h"
#include "platform/report/TextFit.h"

namespace report::SheetPainter {

namespace {

Qt::Alignment Horizontal(Align alignment) {
    switch (alignment) {
    case Align::Center:
        return Qt::AlignHCenter;
    case Align::Right:
        return Qt::AlignRight;
    default:
        return Qt::AlignLeft;
    }
}

QRectF ToDots(const QRectF& mm, double dpi) {
    const double k = dpi / TextFit::kMmPerInch;
    return QRectF(mm.x() * k, mm.y() * k, mm.width() * k, mm.height() * k);
}

QPen PenOf(const Item& item, double dpi) {
    QPen pen(item.color);
    // At least one dot wide, so a thin pen, or one of zero width, still shows at low resolution.
    pen.setWidthF(std::max(1.0, item.penWidth * dpi / TextFit::kMmPerInch));
    return pen;
}

// Each line in its own strip one line tall, drawn in units of 1/720 inch so the
// glyphs keep the widths the line breaks were found with.
void PaintText(QPainter& painter, const Item& item, double dpi) {
    // Both calls take item.font as it was set: a font already converted by UnitFont has no point
    // size and would come back as 8 points.
    const QFont font = TextFit::UnitFont(item.font);
    const double lineUnits = TextFit::MmToUnits(TextFit::LineHeight(item.font));
    const double widthUnits = TextFit::MmToUnits(item.rect.width());
    // The shift and scale below must end with this item, since other items are placed in unscaled
    // dots.
    painter.save();
    const QRectF rect = ToDots(item.rect, dpi);
    painter.translate(rect.topLeft());
    painter.scale(dpi / TextFit::kUnitsPerInch, dpi / TextFit::kUnitsPerInch);
    painter.setFont(font);
    painter.setPen(item.color);
    // TextSingleLine keeps Qt from wrapping again; the breaks in item.lines are final.
    const int flags = int(Horizontal(item.alignment)) | Qt::AlignTop | Qt::TextSingleLine;
    for (qsizetype i = 0; i < item.lines.size(); ++i)
        painter.drawText(QRectF(0, double(i) * lineUnits, widthUnits, lineUnits), flags, item.lines[i]);
    painter.restore();
}

void PaintImage(QPainter& painter, const Item& item, double dpi) {
    QRectF target = ToDots(item.rect, dpi);
    // Fits the picture inside the box and centres it: 200 x 100 pixels in a box of 100 x 100 dots
    // become 100 x 50, starting 25 below the top. Without keepAspect the picture is stretched to
    // fill the box.
    if (item.keepAspect) {
        const QSizeF fitted = QSizeF(item.image.size()).scaled(target.size(), Qt::KeepAspectRatio);
        target = QRectF(target.center() - QPointF(fitted.width() / 2, fitted.height() / 2), fitted);
    }
    painter.drawImage(target, item.image);
}

}  // namespace

void Paint(QPainter& painter, const Page& page, double dpi) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Items are drawn in list order, so a later one covers an earlier one where they overlap.
    for (const Item& item : page.items) {
        switch (item.kind) {
        case Item::Kind::Text:
            PaintText(painter, item, dpi);
            break;
        case Item::Kind::Image:
            PaintImage(painter, item, dpi);
            break;
        case Item::Kind::Fill:
            painter.fillRect(ToDots(item.rect, dpi), item.color);
            break;
        case Item::Kind::Line: {
            const QRectF r = ToDots(item.rect, dpi);
            painter.setPen(PenOf(item, dpi));
            // The line runs from corner to corner, so a box of zero height gives a horizontal line
            // and one of zero width a vertical line.
            painter.drawLine(r.topLeft(), r.bottomRight());
            break;
        }
        case Item::Kind::Rectangle:
            painter.setPen(PenOf(item, dpi));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(ToDots(item.rect, dpi));
            break;
        }
    }
}

QImage Render(const Document& document, int index, double dpi) {
    const QSizeF mm = document.SheetSize();
    const double k = dpi / TextFit::kMmPerInch;
    QImage image(QSize(qRound(mm.width() * k), qRound(mm.height() * k)), QImage::Format_RGB32);
    // Qt takes dots per metre: 96 dpi is 96 / 0.0254, rounded to 3780.
    image.setDotsPerMeterX(qRound(dpi / 0.0254));
    image.setDotsPerMeterY(qRound(dpi / 0.0254));
    image.fill(Qt::white);
    // An index outside the document yields a blank white sheet, not an error.
    if (index >= 0 && index < document.PageCount()) {
        QPainter painter(&image);
        Paint(painter, document.Pages(index), dpi);
    }
    return image;
}

void WritePdf(const Document& document, const QString& path) {
    constexpr int kDpi = 600;
    {
        // Opening the file here gives the system's reason when it fails, and empties a file
        // already there. The block closes it before the PDF writer opens the same path.
        QFile probe(path);
        if (!probe.open(QIODevice::WriteOnly))
            throw ReportError(QStringLiteral("Não foi possível gravar o PDF \"%1\": %2").arg(path, probe.errorString()));
    }
    QPdfWriter writer(path);
    writer.setResolution(kDpi);
    writer.setPageLayout(document.Layout());
    writer.setCreator(QStringLiteral("TARVO"));
    QPainter painter;
    if (!painter.begin(&writer)) throw ReportError(QStringLiteral("Não foi possível gravar o PDF \"%1\"").arg(path));
    for (int i = 0; i < document.PageCount(); ++i) {
        // begin has already opened the first page, so a new one is started only between pages.
        if (i > 0) writer.newPage();
        Paint(painter, document.Pages(i), kDpi);
        document.Produce(i, Device::Pdf);
    }
    painter.end();
}

void PrintPages(const Document& document, QPrinter& printer, int from, int to) {
    printer.setFullPage(true);
    printer.setPageLayout(document.Layout());
    QPainter painter;
    if (!painter.begin(&printer)) throw ReportError(QStringLiteral("Não foi possível imprimir na impressora \"%1\"").arg(printer.printerName()));
    // Limits are clamped to the document: 0 to 9 on five pages prints 1 to 5. Numbers here count
    // from 1, while Pages and Produce count from 0.
    const int first = std::max(1, from);
    const int last = std::min(document.PageCount(), to);
    for (int number = first; number <= last; ++number) {
        if (number > first) printer.newPage();
        Paint(painter, document.Pages(number - 1), printer.resolution());
        document.Produce(number - 1, Device::Printer);
    }
    painter.end();
}

}  // namespace report::SheetPainter
