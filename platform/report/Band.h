#pragma once
// A horizontal strip of a report printed as a unit: the title (first page), the
// page header and column header (every page), a group's header and footer, the
// detail (once per row), the summary (after the last row) and the page footer
// (at the bottom of every page). Its height is the least it takes; stretching
// elements make it taller. It owns its elements, so a reference to one stays
// valid for the report's life (screens keep them to change captions before
// printing).
#include <QColor>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "platform/report/Document.h"
#include "platform/report/Element.h"
#include "platform/sys/Abort.h"

namespace report {

enum class BandKind { Title, PageHeader, ColumnHeader, GroupHeader, Detail, GroupFooter, Summary, PageFooter };

class TARVO_PLATFORM_API Band {
public:
    using BeforePrintEvent = std::function<void(bool& printBand)>;
    using AfterPrintEvent = std::function<void()>;

    Band(BandKind kind, double height);
    Band(const Band&) = delete;
    Band& operator=(const Band&) = delete;

    BandKind Kind() const { return kind_; }
    double Height() const { return height_; }
    Band& SetHeight(double mm);
    bool Enabled() const { return enabled_; }
    Band& SetEnabled(bool enabled);
    const QColor& Color() const { return color_; }
    Band& SetColor(const QColor& color);
    // A band that does not fit in the room left on its page starts there all the
    // same and goes on over the next pages, split between the lines of its texts
    // and the items of its sub-reports, instead of moving whole to a new page
    // (a body made of blocks one below the other).
    bool SplitsAcrossPages() const { return splitsAcrossPages_; }
    Band& SetSplitsAcrossPages(bool on);

    // Printables, placed by their box within the band.
    Element& AddLabel(const QString& text, const Box& box);
    Element& AddField(const QString& field, const Box& box, db::DataSet* dataSet = nullptr);
    // Bound by the field's name and dataset, so it still reads after the dataset reopens.
    Element& AddField(const db::Field& field, const Box& box);
    // A field whose text wraps within the width and makes the band grow.
    Element& AddMemo(const QString& field, const Box& box, db::DataSet* dataSet = nullptr);
    Element& AddText(std::function<QString()> text, const Box& box);
    Element& AddSystem(SysValue value, const Box& box, const QString& prefix = QString());
    Element& AddSum(const QString& field, const Box& box, const QString& prefix = QString());
    Element& AddSum(std::function<double()> amount, const Box& box, const QString& prefix = QString());
    Element& AddCount(const Box& box, const QString& prefix = QString());
    Element& AddImage(const Box& box);
    // A picture read from a blob field for every row.
    Element& AddDbImage(const QString& field, const Box& box, db::DataSet* dataSet = nullptr);
    // A horizontal line along the top of the box, or a vertical one at its left
    // when the box has no width.
    Element& AddLine(const Box& box);
    Element& AddRectangle(const Box& box);
    // Another report printed inside the box (the caller keeps it alive).
    Element& AddSubReport(Report& report, const Box& box);

    const std::vector<std::unique_ptr<Element>>& Elements() const { return elements_; }
    // The element of that name, or null.
    Element* Find(const QString& name) const;
    // Unlinks and frees an element (shifts that named it stop shifting).
    void Remove(Element& element);

    // Run before each printing of the band (clear `printBand` to skip this one) and after it.
    BeforePrintEvent BeforePrint;
    AfterPrintEvent AfterPrint;
    // Run after the band printed, but only when the page that holds it is produced
    // for a device (and each time it is produced again), told which one, with the
    // report's rows standing on the row the band printed on. A page the preview
    // never shows runs none. Bands of a sub-report don't raise it.
    using PageAfterPrintEvent = std::function<void(Device device)>;
    PageAfterPrintEvent AfterPagePrint;

private:
    Element& Add(Element::Kind kind, const Box& box);

    BandKind kind_;
    double height_;
    bool enabled_ = true;
    bool splitsAcrossPages_ = false;
    QColor color_;  // invalid: transparent
    std::vector<std::unique_ptr<Element>> elements_;
};

}  // namespace report
