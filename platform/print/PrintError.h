#pragma once
// A print that could not be delivered (port, queue, file) or set up; its text is
// for the user and names the port or queue.
#include <QString>
#include <stdexcept>

#include "platform/sys/Abort.h"

namespace print {

class TARVO_PLATFORM_API PrintError : public std::runtime_error {
public:
    explicit PrintError(const QString& text) : std::runtime_error(text.toStdString()) {}
    ~PrintError() override;
};

}  // namespace print
