#pragma once
// A prepared report: its paper and the pages, each a list of placed items in
// millimetres from the sheet's top-left corner. Texts are already broken into the
// lines they print on, so every output (screen, PDF, printer, picture) shows the
// same lines and the same page breaks.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "platform/report/Element.h"
#include "platform/sys/Abort.h"

namespace report {

// Where a report's pages go: the preview on the screen, the printer, a PDF file.
enum class Device { Screen, Printer, Pdf };

struct TARVO_PLATFORM_API Item {
    enum class Kind { Text, Image, Line, Rectangle, Fill };
    Kind kind = Kind::Text;
    QRectF rect;  // mm; a line runs from its top-left to its bottom-right corner
    QStringList lines;
    QFont font;   // point size as set on the element
    Align alignment = Align::Left;
    QColor color = Qt::black;
    QImage image;
    bool keepAspect = false;
    double penWidth = 0.2;  // mm
};

struct TARVO_PLATFORM_API Page {
    std::vector<Item> items;
    // The texts of the page in the order placed, one entry per printed line.
    QStringList Texts() const;
    // Whether some line of the page holds `text`.
    bool Contains(const QString& text) const;
};

class TARVO_PLATFORM_API Document {
public:
    Document() = default;
    Document(const QPageSize& paper, QPageLayout::Orientation orientation);

    const QPageSize& Paper() const { return paper_; }
    QPageLayout::Orientation Orientation() const { return orientation_; }
    // The sheet as it lies (width and height swapped in landscape), in mm.
    QSizeF SheetSize() const;
    QPageLayout Layout() const;

    int PageCount() const { return int(pages_.size()); }
    // A page as it prints: its texts left to fill are filled first.
    const Page& Pages(int index) const;
    const std::vector<Page>& AllPages() const;

    // Composing: pages as laid out so far, texts left to fill still empty.
    Page& PageAt(int index) { return pages_.at(std::size_t(index)); }
    std::size_t ItemCount(int index) const { return pages_.at(std::size_t(index)).items.size(); }
    Page& AddPage();
    // Drops the pages after the first `pages` and the items after the first `items` of the last one kept.
    void Truncate(int pages, std::size_t items);
    Page& LastPage() { return pages_.back(); }

    // A one-line text whose line is filled when its page is first read: the
    // text of `element` on row `row` (from 0), as `source` gives it.
    struct PendingText {
        std::size_t item;
        const Element* element;
        int row;
    };
    void Defer(int page, const PendingText& text);
    // Fills the lines of a page's pending texts, in order, one line each.
    void SetTextSource(std::function<void(const std::vector<PendingText>&, std::vector<QString>&)> source) {
        source_ = std::move(source);
    }

    // Run each time page `page` is produced for a device (drawn in the preview,
    // sent to the printer, written to a PDF): what a band does once its page
    // really goes out. `item` is the number of items the page held then, so a
    // page cut back below it (a group laid out again) drops the event.
    using PageEvent = std::function<void(Device)>;
    void OnProduce(int page, std::size_t item, PageEvent event);
    // Runs the page's events for `device`, in the order they were added; the
    // outputs call it for every page they produce, again when they produce it again.
    void Produce(int index, Device device) const;

private:
    void Fill(std::size_t index) const;

    struct Produced {
        std::size_t item;
        PageEvent event;
    };

    QPageSize paper_ = QPageSize(QPageSize::A4);
    QPageLayout::Orientation orientation_ = QPageLayout::Portrait;
    mutable std::vector<Page> pages_;
    mutable std::vector<std::vector<PendingText>> pending_;  // per page, emptied once filled
    std::vector<std::vector<Produced>> produced_;            // per page
    std::function<void(const std::vector<PendingText>&, std::vector<QString>&)> source_;
};

}  // namespace report
