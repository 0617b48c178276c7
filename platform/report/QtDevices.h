#pragma once
// The real devices: QPrinter with the Qt print dialog, the preview window, and
// the Qt print dialog again as the printer set-up.
#include "platform/report/Devices.h"

namespace report {

class TARVO_PLATFORM_API QtDevices : public Devices {
public:
    bool Print(const Document& document, const PrintOptions& options) override;
    void Preview(const Document& document, const QString& caption) override;
    void PreviewReport(Report& report, const QString& caption) override;
    bool SetupPrinter(PrinterSetup& setup) override;
};

}  // namespace report
