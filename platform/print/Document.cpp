#include "platform/print/Document.h"

#include <algorithm>

namespace print {

std::vector<PlacedText> Page::Sorted() const {
    std::vector<PlacedText> sorted = texts;
    std::stable_sort(sorted.begin(), sorted.end(), [](const PlacedText& a, const PlacedText& b) {
        return a.line != b.line ? a.line < b.line : a.column < b.column;
    });
    return sorted;
}

int Page::LastLine() const {
    int last = 0;
    for (const PlacedText& t : texts) last = std::max(last, t.line);
    return last;
}

Document::Document() : pages_(1) {}

// An output never sees a place before the page or past the last line.
void Document::Place(int line, int column, const QString& text, int fontSet, const std::optional<PageForm>& form) {
    if (line < 1 || line > kLastLine || column < 1) return;
    Page& page = pages_.back();
    if (page.texts.empty() && form) page.form = form;
    page.texts.push_back({line, column, text, fontSet});
}

PageSetup SetupOfPage(const PageSetup& document, const Page& page) {
    PageSetup setup = document;
    if (page.form) {
        setup.lines = page.form->lines;
        setup.spacing = page.form->spacing;
        setup.pitch = page.form->pitch;
    }
    return setup;
}

int Document::NewPage() {
    pages_.emplace_back();
    return CurrentPage();
}

void Document::KeepPages(int count) {
    if (count >= 1 && count < CurrentPage()) pages_.resize(static_cast<size_t>(count));
}

Document Document::Selected(const std::vector<int>& pageNumbers) const {
    Document selected;
    selected.pages_.clear();
    for (int number : pageNumbers)
        if (number >= 1 && number <= CurrentPage()) selected.pages_.push_back(pages_[static_cast<size_t>(number - 1)]);
    return selected;
}

}  // namespace print
