#pragma once
// An output for tests: keeps every delivered document with its page settings, so
// a test can ask what was placed where and see the pages as a grid.
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "platform/print/Output.h"

namespace print {

struct TARVO_PLATFORM_API CapturedText {
    int document;  // from 0, in delivery order
    int page;      // from 1
    int line;
    int column;
    QString text;
    int fontSet;
};

class TARVO_PLATFORM_API CaptureOutput : public Output {
public:
    void Deliver(const Document& document, const PageSetup& setup) override;

    int Count() const { return static_cast<int>(documents_.size()); }
    const Document& DocumentAt(int index) const { return documents_.at(static_cast<size_t>(index)).first; }
    const PageSetup& SetupAt(int index) const { return documents_.at(static_cast<size_t>(index)).second; }
    // Every placed text of every delivered document, in placing order.
    std::vector<CapturedText> Texts() const;
    // The text placed at that line and column of a page of the last document.
    std::optional<CapturedText> At(int page, int line, int column) const;
    // The pages of a delivered document as grids (see PageGrid).
    QStringList Grid(int index) const;
    // The same with every text at the column it is placed at (GridColumns::Placed).
    QStringList PlacedGrid(int index) const;

private:
    std::vector<std::pair<Document, PageSetup>> documents_;
};

}  // namespace print
