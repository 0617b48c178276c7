#include "platform/print/PagePainter.h"

#include <QFont>
#include <QFontMetricsF>
#include <algorithm>

namespace print {

namespace {

constexpr double kMarginInches = 0.25;
constexpr double kGlyphHeightOfLine = 0.8;

QFont MonospaceFont(const TextStyle& style, double pixelHeight) {
    QFont font(QStringLiteral("DejaVu Sans Mono"));
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    font.setPixelSize(std::max(1, static_cast<int>(pixelHeight)));
    font.setBold(style.bold);
    font.setItalic(style.italic);
    font.setUnderline(style.underline);
    return font;
}

}  // namespace

QSizeF PagePainter::PageSizeInches(const Document& document, const PageSetup& setup) {
    int lines = setup.lines;
    for (const Page& page : document.Pages()) lines = std::max(lines, page.LastLine());
    const double width = setup.columns * CellWidth120(setup.pitch) / 120.0;
    const double height = static_cast<double>(lines) / LinesPerInch(setup.spacing);
    return {width + 2 * kMarginInches, height + 2 * kMarginInches};
}

void PagePainter::Paint(QPainter& painter, const Page& page, const PageSetup& setup, double dpi) {
    const double margin = kMarginInches * dpi;
    const double lineHeight = dpi / LinesPerInch(setup.spacing);
    const double columnWidth = dpi * CellWidth120(setup.pitch) / 120.0;
    painter.save();
    painter.setPen(Qt::black);
    for (const PlacedText& text : page.texts) {
        const TextStyle style = ResolveFontSet(text.fontSet, setup.pitch);
        const QFont font = MonospaceFont(style, lineHeight * kGlyphHeightOfLine);
        const QFontMetricsF metrics(font, painter.device());
        const double natural = metrics.horizontalAdvance(QLatin1Char('M'));
        const double cell = dpi * CellWidth120(style.pitch) / 120.0;
        painter.save();
        painter.translate(margin + (text.column - 1) * columnWidth, margin + text.line * lineHeight - metrics.descent());
        // The glyphs are drawn at their natural width and squeezed or stretched to the pitch.
        painter.scale(natural > 0 ? cell / natural : 1.0, 1.0);
        painter.setFont(font);
        painter.drawText(QPointF(0, 0), text.text);
        painter.restore();
    }
    painter.restore();
}

}  // namespace print
