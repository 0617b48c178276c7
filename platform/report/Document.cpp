#include "platform/report/Document.h"

namespace report {

QStringList Page::Texts() const {
    QStringList texts;
    for (const Item& item : items)
        if (item.kind == Item::Kind::Text) texts += item.lines;
    return texts;
}

bool Page::Contains(const QString& text) const {
    for (const Item& item : items)
        for (const QString& line : item.lines)
            if (line.contains(text)) return true;
    return false;
}

Document::Document(const QPageSize& paper, QPageLayout::Orientation orientation)
    : paper_(paper), orientation_(orientation) {}

QSizeF Document::SheetSize() const {
    const QSizeF size = paper_.size(QPageSize::Millimeter);
    return orientation_ == QPageLayout::Landscape ? size.transposed() : size;
}

QPageLayout Document::Layout() const {
    return QPageLayout(paper_, orientation_, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

void Document::Truncate(int pages, std::size_t items) {
    pages_.resize(std::size_t(pages));
    if (!pages_.empty() && pages_.back().items.size() > items) pages_.back().items.resize(items);
}

Page& Document::AddPage() {
    pages_.emplace_back();
    return pages_.back();
}

}  // namespace report
