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

// A closed document that did not reach its destination. Its bytes were kept in
// the spool file `Kept()` (empty when even that failed, which the text says).
class TARVO_PLATFORM_API DeliveryError : public PrintError {
public:
    DeliveryError(const QString& text, QString kept) : PrintError(text), kept_(std::move(kept)) {}
    ~DeliveryError() override;
    const QString& Kept() const { return kept_; }

private:
    QString kept_;
};

}  // namespace print
