#pragma once
// Where a report goes that needs the user: the preview window and the printer
// (with its dialog). The host runs the Qt ones; a test installs its own, so no
// test ever opens a dialog or reaches a real printer.
#include <QString>

#include "platform/report/Document.h"
#include "platform/sys/Abort.h"

namespace report {

struct TARVO_PLATFORM_API PrintOptions {
    bool showDialog = true;  // let the user choose printer, copies and pages
    bool allowPrintToFile = false;  // the dialog offers printing into a file
    QString jobName;
};

class TARVO_PLATFORM_API Devices {
public:
    virtual ~Devices();
    // Prints the pages; false when the user cancelled the print dialog.
    virtual bool Print(const Document& document, const PrintOptions& options) = 0;
    // Shows the pages in the preview window, modally.
    virtual void Preview(const Document& document, const QString& caption) = 0;

    // The process's devices: the Qt ones unless replaced.
    static Devices& Current();
    // Replaces them (nullptr restores the Qt ones); the caller keeps ownership.
    static void SetCurrent(Devices* devices);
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
