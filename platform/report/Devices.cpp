/*
 * Holds the process-wide pointer to replacement devices; while it is null, calls go to a single Qt
 * instance built on first use.
 */
#include "platform/report/Devices.h"

#include "platform/report/QtDevices.h"
#include "platform/report/Report.h"

namespace report {

namespace {

Devices* current = nullptr;

}  // namespace

Devices::~Devices() = default;

bool Devices::SetupPrinter(PrinterSetup&) { return false; }

void Devices::PreviewReport(Report& report, const QString& caption) { Preview(report.Prepare(), caption); }

Devices& Devices::Current() {
    static QtDevices qt;
    return current ? *current : qt;
}

void Devices::SetCurrent(Devices* devices) { current = devices; }

// `previous_` is read before the body replaces `current`, so nested scopes must end in reverse
// order.
ScopedDevices::ScopedDevices(Devices& devices) : previous_(current) { Devices::SetCurrent(&devices); }

ScopedDevices::~ScopedDevices() { Devices::SetCurrent(previous_); }

}  // namespace report
