#pragma once
// A report that could not reach its output; what() is a text for the user.
#include <QString>
#include <stdexcept>

#include "platform/sys/Abort.h"

namespace report {

class TARVO_PLATFORM_API ReportError : public std::runtime_error {
public:
    explicit ReportError(const QString& message);
    ~ReportError() override;
};

}  // namespace report
