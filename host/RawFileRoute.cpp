/*
 * Takes over as the print library's raw destination while it exists and hands each job to one
 * place: page files first, then the port, the queue, and last the print settings. Because the
 * destructor puts back the destination found at construction, nested routes must end in reverse
 * order.
 */
#include "host/RawFileRoute.h"

#include "host/DeliveryReport.h"
#include "platform/print/Port.h"
#include "platform/print/Spooler.h"

namespace host {

RawFileRoute::RawFileRoute(QString port, QString queue, std::shared_ptr<print::Output> pages, DeliveryReport& report)
    : port_(std::move(port)), queue_(std::move(queue)), pages_(std::move(pages)), report_(report),
      previous_(print::InstallRawDestination(this)) {}

RawFileRoute::~RawFileRoute() { print::InstallRawDestination(previous_); }

void RawFileRoute::Deliver(const print::RawJob& job) {
    if (pages_) pages_->Deliver(job.pages, job.setup);
    else if (!port_.isEmpty()) print::WriteToPort(port_, job.bytes);
    else if (!queue_.isEmpty()) print::SendToQueue(queue_, job.bytes);
    else print::DeliverRawToSettings(job.bytes);
    // Reached only when the delivery did not throw, so a failed job is not counted; a job without
    // bytes is not counted either.
    if (!job.bytes.isEmpty()) report_.Delivered(job.pages);
}

}  // namespace host
