/*
 * Stores each delivered document with its setup and answers from that list: Texts flattens it, At
 * searches the flattened texts, and the grid methods hand a stored pair to the page renderer.
 */
#include "platform/print/CaptureOutput.h"

#include "platform/print/PageGrid.h"

namespace print {

void CaptureOutput::Deliver(const Document& document, const PageSetup& setup) {
    documents_.emplace_back(document, setup);
}

std::vector<CapturedText> CaptureOutput::Texts() const {
    std::vector<CapturedText> texts;
    for (size_t d = 0; d < documents_.size(); ++d) {
        const std::vector<Page>& pages = documents_[d].first.Pages();
        // Documents count from 0 and pages from 1.
        for (size_t p = 0; p < pages.size(); ++p)
            for (const PlacedText& t : pages[p].texts)
                texts.push_back({static_cast<int>(d), static_cast<int>(p + 1), t.line, t.column, t.text, t.fontSet});
    }
    return texts;
}

std::optional<CapturedText> CaptureOutput::At(int page, int line, int column) const {
    if (documents_.empty()) return std::nullopt;
    const int last = Count() - 1;
    // Where two texts share a position, the one placed first is returned.
    for (const CapturedText& t : Texts())
        if (t.document == last && t.page == page && t.line == line && t.column == column) return t;
    return std::nullopt;
}

// An index outside the deliveries, negative ones included, throws std::out_of_range.
QStringList CaptureOutput::Grid(int index) const { return RenderGridPages(DocumentAt(index), SetupAt(index)); }

QStringList CaptureOutput::PlacedGrid(int index) const {
    return RenderGridPages(DocumentAt(index), SetupAt(index), GridColumns::Placed);
}

}  // namespace print
