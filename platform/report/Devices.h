#pragma once
// Where a report goes that needs the user: the preview window, the printer (with
// its dialog) and the printer set-up. The host runs the Qt ones; a test installs
// its own, so no test ever opens a dialog or reaches a real printer.
#include <QString>

#include "platform/report/Document.h"
#include "platform/sys/Abort.h"

namespace report {

class Report;

// The printer a print goes to, as the last printer set-up left it.
struct TARVO_PLATFORM_API PrinterChoice {
    QString printerName;  // empty: the system's default printer
    int copies = 1;
    bool operator==(const PrinterChoice&) const = default;
};

struct TARVO_PLATFORM_API PrintOptions {
    bool showDialog = true;  // let the user choose printer, copies and pages
    bool allowPrintToFile = false;  // the dialog offers printing into a file
    QString jobName{};
    PrinterChoice printer{};  // where the print (or its dialog) starts
};

// The printer set-up's question and, on OK, the user's answer.
struct TARVO_PLATFORM_API PrinterSetup {
    PrinterChoice printer{};
    bool allowPageNumbers = false;  // the user may choose a range of pages
    int fromPage = 0, toPage = 0;   // the range chosen; 0: every page
};

class TARVO_PLATFORM_API Devices {
public:
    virtual ~Devices();
    // Prints the pages; false when the user cancelled the print dialog.
    virtual bool Print(const Document& document, const PrintOptions& options) = 0;
    // Shows the pages in the preview window, modally.
    virtual void Preview(const Document& document, const QString& caption) = 0;
    // Shows a report in the preview window, modally. Devices that can show its
    // first page while the rest is laid out do; the others are given it whole.
    virtual void PreviewReport(Report& report, const QString& caption);
    // Shows the printer set-up from `setup`, modally; true on OK with the answer in
    // `setup`. Devices that have none answer as a cancelled dialog.
    virtual bool SetupPrinter(PrinterSetup& setup);

    // The printer every print through these devices starts from; a set-up's OK
    // replaces it, so it lasts as long as the devices do.
    const PrinterChoice& Printer() const { return printer_; }
    void SetPrinter(const PrinterChoice& printer) { printer_ = printer; }

    // The process's devices: the Qt ones unless replaced.
    static Devices& Current();
    // Replaces them (nullptr restores the Qt ones); the caller keeps ownership.
    static void SetCurrent(Devices* devices);

private:
    PrinterChoice printer_;
};

// Installs devices for the life of a scope and restores the previous ones.
class TARVO_PLATFORM_API ScopedDevices {
public:
    explicit ScopedDevices(Devices& devices);
    ~ScopedDevices();
    ScopedDevices(const ScopedDevices&) = delete;
    ScopedDevices& operator=(const ScopedDevices&) = delete;

private:
    Devices* previous_;
};

}  // namespace report
