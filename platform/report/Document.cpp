/*
 * Keeps the laid-out pages with two side lists indexed by page: texts still to be filled, and
 * events to run on a device. The side lists grow only when an entry is added, so they may be
 * shorter than the pages. Reading through Pages or AllPages first fills pending texts from
 * `source_`, while Truncate cuts pages and side lists back together.
 */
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
    // Landscape swaps the sides: A4, 210 x 297 mm, becomes 297 x 210.
    return orientation_ == QPageLayout::Landscape ? size.transposed() : size;
}

QPageLayout Document::Layout() const {
    return QPageLayout(paper_, orientation_, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

void Document::Truncate(int pages, std::size_t items) {
    pages_.resize(std::size_t(pages));
    if (!pages_.empty() && pages_.back().items.size() > items) pages_.back().items.resize(items);
    if (pending_.size() > pages_.size()) pending_.resize(pages_.size());
    // Equal sizes mean the list's back belongs to the last kept page; a shorter list ends at an
    // earlier page, whose entries must all stay.
    if (!pending_.empty() && pending_.size() == pages_.size()) {
        // Popping from the back relies on entries added in rising item order: with `items` 5,
        // entries for 3, 5 and 7 leave just 3.
        std::vector<PendingText>& last = pending_.back();
        while (!last.empty() && last.back().item >= items) last.pop_back();
    }
    if (produced_.size() > pages_.size()) produced_.resize(pages_.size());
    if (!produced_.empty() && produced_.size() == pages_.size()) {
        std::vector<Produced>& last = produced_.back();
        while (!last.empty() && last.back().item >= items) last.pop_back();
    }
}

void Document::OnProduce(int page, std::size_t item, PageEvent event) {
    if (produced_.size() <= std::size_t(page)) produced_.resize(std::size_t(page) + 1);
    produced_[std::size_t(page)].push_back({item, std::move(event)});
}

void Document::Produce(int index, Device device) const {
    if (index < 0 || std::size_t(index) >= produced_.size()) return;
    for (const Produced& p : produced_[std::size_t(index)]) p.event(device);
}

Page& Document::AddPage() {
    pages_.emplace_back();
    return pages_.back();
}

void Document::Defer(int page, const PendingText& text) {
    if (pending_.size() <= std::size_t(page)) pending_.resize(std::size_t(page) + 1);
    pending_[std::size_t(page)].push_back(text);
}

const Page& Document::Pages(int index) const {
    // A negative index turns into a huge unsigned one, which Fill ignores and `at` rejects by
    // throwing.
    Fill(std::size_t(index));
    return pages_.at(std::size_t(index));
}

const std::vector<Page>& Document::AllPages() const {
    for (std::size_t i = 0; i < pages_.size(); ++i) Fill(i);
    return pages_;
}

// A page's texts are filled at most once; a page read again is as it was.
void Document::Fill(std::size_t index) const {
    // Without a source the texts stay pending, so a later read can still fill them.
    if (index >= pending_.size() || pending_[index].empty() || !source_) return;
    std::vector<PendingText>& texts = pending_[index];
    std::vector<QString> lines;
    source_(texts, lines);  // a failure leaves the page to fill
    Page& page = pages_.at(index);
    for (std::size_t i = 0; i < texts.size() && i < lines.size(); ++i)
        page.items.at(texts[i].item).lines = QStringList{lines[i]};
    texts.clear();
}

}  // namespace report
