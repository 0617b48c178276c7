#pragma once
// A break in the rows of a report: a new group starts whenever its key (a field
// of the report's dataset, or a computed text) differs from the previous row's.
// Its header prints before the first row of the group, its footer after the
// last one, with the group's own totals. Groups nest in the order they were
// added, the first the outermost.
#include <QString>
#include <functional>

#include "platform/report/Band.h"
#include "platform/sys/Abort.h"

namespace report {

class TARVO_PLATFORM_API Group {
public:
    explicit Group(const QString& field);
    explicit Group(std::function<QString()> key);
    Group(const Group&) = delete;
    Group& operator=(const Group&) = delete;

    const QString& FieldName() const { return field_; }
    const std::function<QString()>& Key() const { return key_; }
    Band& Header() { return header_; }
    Band& Footer() { return footer_; }
    // Each group after the first starts on a new page.
    bool NewPage() const { return newPage_; }
    Group& SetNewPage(bool newPage);
    // A group that would run over the bottom of its page starts on the next one
    // instead (when it doesn't fit a whole page either, it runs over from there).
    // Its bands' events then run again for the rows laid out again.
    // Page numbers and counts start again with each group (its pages form a set).
    bool ResetPageNumber() const { return resetPageNumber_; }
    Group& SetResetPageNumber(bool reset);
    bool KeepTogether() const { return keepTogether_; }
    Group& SetKeepTogether(bool keep);

private:
    QString field_;
    std::function<QString()> key_;
    Band header_{BandKind::GroupHeader, 0};
    Band footer_{BandKind::GroupFooter, 0};
    bool newPage_ = false;
    bool keepTogether_ = false;
    bool resetPageNumber_ = false;
};

}  // namespace report
