#include "platform/print/PageGrid.h"

#include <algorithm>
#include <vector>

#include "platform/print/FontSet.h"

namespace print {

namespace {

// A control character in a text would break the grid's lines; it shows as a blank.
QString Printable(QString text) {
    for (QChar& c : text)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F) c = u' ';
    return text;
}

// Where a text's printed characters end: in the grid (the cell after the last)
// and on the paper (1/120 inch from the line's start).
struct Ink {
    qsizetype gridEnd;
    int paperEnd;
};

// The cell of a text's first character. On the paper a text narrower than the
// form's pitch takes fewer columns than it has characters; in the grid, one cell
// a character, its tail would fall on a later text that the paper prints clear of
// it, or stand against it where the paper leaves room between them. That later
// text moves right to the cell after the tail (a blank between them where the
// paper leaves half a column or more), so the grid loses no character and joins
// no word that the paper shows apart. Texts that share their place on the paper
// too keep their columns.
qsizetype StartCell(const PlacedText& text, const QString& printable, const PageSetup& setup, std::vector<Ink>& row) {
    qsizetype start = text.column - 1;
    qsizetype first = 0, last = printable.size() - 1;
    while (first <= last && printable[first] == u' ') ++first;
    while (last >= first && printable[last] == u' ') --last;
    if (first > last) return start;
    const int cell = CellWidth120(setup.pitch);
    const int own = CellWidth120(ResolveFontSet(text.fontSet, setup.pitch).pitch);
    const int origin = int(start) * cell;
    const int paperStart = origin + int(first) * own;
    for (const Ink& before : row) {
        if (before.paperEnd > paperStart) continue;
        const qsizetype clear = before.gridEnd + (paperStart - before.paperEnd >= cell / 2 ? 1 : 0);
        if (clear > start + first) start = clear - first;
    }
    row.push_back({start + last + 1, origin + int(last + 1) * own});
    return start;
}

QString RenderPage(const Page& page, const PageSetup& setup, GridColumns columns) {
    std::vector<QString> rows(static_cast<size_t>(std::max(setup.lines, page.LastLine())));
    std::vector<std::vector<Ink>> inks(rows.size());
    for (const PlacedText& text : page.Sorted()) {
        QString& row = rows[static_cast<size_t>(text.line - 1)];
        const QString printable = Printable(text.text);
        const qsizetype start = columns == GridColumns::Placed
                                    ? text.column - 1
                                    : StartCell(text, printable, setup, inks[static_cast<size_t>(text.line - 1)]);
        if (row.size() < start + printable.size()) row.resize(start + printable.size(), u' ');
        // As on the paper: a blank leaves what an earlier text printed there.
        for (qsizetype i = 0; i < printable.size(); ++i)
            if (printable[i] != u' ') row[start + i] = printable[i];
    }
    QString out;
    for (QString& row : rows) {
        qsizetype end = row.size();
        while (end > 0 && row[end - 1] == u' ') --end;
        out.append(QStringView(row).left(end)).append(u'\n');
    }
    return out;
}

}  // namespace

QStringList RenderGridPages(const Document& document, const PageSetup& setup, GridColumns columns) {
    QStringList pages;
    for (const Page& page : document.Pages()) pages.append(RenderPage(page, SetupOfPage(setup, page), columns));
    return pages;
}

QString RenderGrid(const Document& document, const PageSetup& setup) {
    return RenderGridPages(document, setup).join(u'\f');
}

}  // namespace print
