/*
 * Measures and breaks text in units of 1/720 inch, apart from any output resolution, so the
 * painter can scale the lines found here to any device. Wrap breaks each paragraph to a width,
 * OneLine flattens text to a single line, and both UnitFont and LineHeight serve the painter too.
 */
#include "platform/report/TextFit.h"

#include <QFontMetricsF>
#include <QRegularExpression>
#include <QTextLayout>
#include <cmath>

namespace report::TextFit {

QFont UnitFont(const QFont& font) {
    QFont unit(font);
    // A font set in pixels reports a point size of -1 and is taken as 8 points.
    const double points = font.pointSizeF() > 0 ? font.pointSizeF() : 8.0;
    // Ten pixels to the point: 10.5 points become 105. Qt needs a pixel size above zero, hence the
    // minimum.
    unit.setPixelSize(std::max(1, int(std::lround(points * 10.0))));
    unit.setHintingPreference(QFont::PreferNoHinting);
    return unit;
}

double LineHeight(const QFont& font) { return UnitsToMm(QFontMetricsF(UnitFont(font)).lineSpacing()); }

namespace {

void WrapParagraph(const QString& paragraph, const QFont& unitFont, double widthUnits, QStringList& lines) {
    // A blank line in the text keeps its place as an empty string.
    if (paragraph.isEmpty()) {
        lines += QString();
        return;
    }
    QTextLayout layout(paragraph, unitFont);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // The width decides where the line breaks, so it must be set before the start and length
        // are read.
        line.setLineWidth(widthUnits);
        // Blanks left at the break are cut, or they would shift right-aligned and centred lines.
        QString piece = paragraph.mid(line.textStart(), line.textLength());
        while (piece.endsWith(QLatin1Char(' '))) piece.chop(1);
        lines += piece;
    }
    layout.endLayout();
}

}  // namespace

QStringList Wrap(const QString& text, const QFont& font, double widthMm) {
    const QFont unitFont = UnitFont(font);
    const double width = std::max(1.0, MmToUnits(widthMm));
    QStringList lines;
    // \r\n is tried first, so that pair counts as one break and adds no blank line.
    static const QRegularExpression breaks(QStringLiteral("\r\n|\r|\n"));
    for (const QString& paragraph : text.split(breaks)) WrapParagraph(paragraph, unitFont, width, lines);
    return lines;
}

QString OneLine(const QString& text) {
    // Most texts hold no line break: they print as they are, without a pattern search.
    if (!text.contains(u'\n') && !text.contains(u'\r')) return text;
    static const QRegularExpression breaks(QStringLiteral("\r\n|\r|\n"));
    return QString(text).replace(breaks, QStringLiteral(" "));
}

}  // namespace report::TextFit
