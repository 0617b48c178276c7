#pragma once
// Where a print run's finished printer files go (the layouts that write a text
// file with its control codes and hand it over whole instead of printing through
// a printer component): the command line's port or queue as the bytes, its text
// and PDF files as the file's pages, or, without any, the print settings. Every
// file the destination took counts in the run's report.
#include <QString>
#include <memory>

#include "platform/print/Output.h"
#include "platform/print/RawFile.h"

namespace host {

class DeliveryReport;

// Installed for its lifetime; the destination before it comes back afterwards.
class RawFileRoute : public print::RawDestination {
public:
    RawFileRoute(QString port, QString queue, std::shared_ptr<print::Output> pages, DeliveryReport& report);
    ~RawFileRoute() override;
    RawFileRoute(const RawFileRoute&) = delete;
    RawFileRoute& operator=(const RawFileRoute&) = delete;

    void Deliver(const print::RawJob& job) override;

private:
    const QString port_, queue_;
    const std::shared_ptr<print::Output> pages_;
    DeliveryReport& report_;
    print::RawDestination* previous_;
};

}  // namespace host
