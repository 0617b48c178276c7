#pragma once
// A print document: pages of texts placed at a line and a column with a font set.
// Nothing is laid out while the document is built; the outputs compose the pages
// when it is closed, so the order in which texts were placed on a page does not
// matter (texts sort by line, then column, then placing order).
#include <QString>
#include <optional>
#include <vector>

#include "platform/print/FontSet.h"
#include "platform/sys/Abort.h"

namespace print {

// Lines count from 1 to 999 whatever the page length; columns from 1.
inline constexpr int kLastLine = 999;

struct TARVO_PLATFORM_API PlacedText {
    int line = 1;
    int column = 1;
    QString text;
    int fontSet = 0;  // 0: the default pitch, no style
};

// The form of one page: what a layout may change while its document is open.
struct TARVO_PLATFORM_API PageForm {
    int lines = 66;
    TamanhoLPP spacing = TamanhoLPP::Seis;
    FonteTamanho pitch = FonteTamanho::S10cpp;
    bool operator==(const PageForm&) const = default;
};

struct TARVO_PLATFORM_API Page {
    std::vector<PlacedText> texts;
    // The form the component had when the page received its first text; a page
    // without one takes the document's (the settings at its close).
    std::optional<PageForm> form;
    // The texts in print order: by line, then column; equal places keep their order.
    std::vector<PlacedText> Sorted() const;
    // The last line a text is placed on (0 for an empty page).
    int LastLine() const;
};

// The page settings an output composes with: those of the component when the
// document is closed.
struct TARVO_PLATFORM_API PageSetup {
    int lines = 66;
    int columns = 80;
    TamanhoLPP spacing = TamanhoLPP::Seis;
    FonteTamanho pitch = FonteTamanho::S10cpp;
    int copies = 1;
};

// The document's settings with a page's own form over them.
TARVO_PLATFORM_API PageSetup SetupOfPage(const PageSetup& document, const Page& page);

class TARVO_PLATFORM_API Document {
public:
    Document();  // one empty page

    // `form` becomes the current page's when it is still empty: settings a
    // layout changes once a page holds text take effect from the next page.
    void Place(int line, int column, const QString& text, int fontSet, const std::optional<PageForm>& form = {});
    // Starts a new page and returns its number (from 1).
    int NewPage();
    // Keeps the first `count` pages (at least one) and drops the rest.
    void KeepPages(int count);

    const std::vector<Page>& Pages() const { return pages_; }
    int CurrentPage() const { return static_cast<int>(pages_.size()); }
    // The same document with only the listed pages (numbers from 1), in list order;
    // numbers outside the document are skipped, so it may have no page at all.
    Document Selected(const std::vector<int>& pageNumbers) const;

private:
    std::vector<Page> pages_;
};

}  // namespace print
