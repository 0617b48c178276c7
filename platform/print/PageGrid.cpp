#include "platform/print/PageGrid.h"

#include <algorithm>
#include <vector>

namespace print {

namespace {

// A control character in a text would break the grid's lines; it shows as a blank.
QString Printable(QString text) {
    for (QChar& c : text)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F) c = u' ';
    return text;
}

QString RenderPage(const Page& page, const PageSetup& setup) {
    std::vector<QString> rows(static_cast<size_t>(std::max(setup.lines, page.LastLine())));
    for (const PlacedText& text : page.Sorted()) {
        QString& row = rows[static_cast<size_t>(text.line - 1)];
        const qsizetype start = text.column - 1;
        const QString printable = Printable(text.text);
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

QStringList RenderGridPages(const Document& document, const PageSetup& setup) {
    QStringList pages;
    for (const Page& page : document.Pages()) pages.append(RenderPage(page, SetupOfPage(setup, page)));
    return pages;
}

QString RenderGrid(const Document& document, const PageSetup& setup) {
    return RenderGridPages(document, setup).join(u'\f');
}

}  // namespace print
