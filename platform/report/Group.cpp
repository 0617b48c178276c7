#include "platform/report/Group.h"

namespace report {

Group::Group(const QString& field) : field_(field) {}

Group::Group(std::function<QString()> key) : key_(std::move(key)) {}

Group& Group::SetNewPage(bool newPage) {
    newPage_ = newPage;
    return *this;
}

Group& Group::SetResetPageNumber(bool reset) {
    resetPageNumber_ = reset;
    return *this;
}

Group& Group::SetKeepTogether(bool keep) {
    keepTogether_ = keep;
    return *this;
}

}  // namespace report
