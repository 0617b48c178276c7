#include "PositionTable.h"

namespace positions {

namespace {

// The characters of a page's grid at a line and column, as long as the expected text.
QString Found(const QStringList& pages, const Placement& p) {
    if (p.page < 1 || p.page > pages.size()) return QStringLiteral("<no page %1>").arg(p.page);
    const QStringList lines = pages[p.page - 1].split(u'\n');
    if (p.line < 1 || p.line > lines.size()) return QStringLiteral("<no line %1>").arg(p.line);
    const QString& row = lines[p.line - 1];
    return row.mid(p.column - 1, p.text.size()).leftJustified(p.text.size(), u' ');
}

}  // namespace

QStringList Misplaced(const QStringList& pages, const std::vector<Placement>& table) {
    QStringList wrong;
    for (const Placement& p : table) {
        const QString found = Found(pages, p);
        if (found != p.text)
            wrong.append(QStringLiteral("page %1, line %2, column %3: expected \"%4\", found \"%5\"")
                             .arg(p.page)
                             .arg(p.line)
                             .arg(p.column)
                             .arg(p.text, found));
    }
    return wrong;
}

QStringList Misplaced(const print::CaptureOutput& output, const std::vector<Placement>& table, int document) {
    if (document < 0) document = output.Count() - 1;
    if (document < 0) return {QStringLiteral("no document was delivered")};
    return Misplaced(output.PlacedGrid(document), table);
}

}  // namespace positions
