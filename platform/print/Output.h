#pragma once
// Where a closed document goes when it is printed: the port, the print queue, a
// text or PDF file, or a test's capture.
#include <QString>

#include "platform/print/Document.h"
#include "platform/sys/Abort.h"

namespace print {

class TARVO_PLATFORM_API Output {
public:
    virtual ~Output();
    // Throws PrintError naming the destination when the document can't be delivered.
    virtual void Deliver(const Document& document, const PageSetup& setup) = 0;
};

// ESC/P bytes written to a port: a device or file path (appended to, as a port
// receives job after job) or a network printer's raw port "socket://HOST:PORT".
class TARVO_PLATFORM_API PortOutput : public Output {
public:
    PortOutput(QString port, QString codePage);
    void Deliver(const Document& document, const PageSetup& setup) override;

private:
    QString port_;
    QString codePage_;
};

// ESC/P bytes handed to a CUPS queue as a raw job ("lp -d QUEUE -o raw"); an empty
// queue name means the system's default printer.
class TARVO_PLATFORM_API SpoolerOutput : public Output {
public:
    SpoolerOutput(QString queue, QString codePage);
    void Deliver(const Document& document, const PageSetup& setup) override;

private:
    QString queue_;
    QString codePage_;
};

// The page grid as a UTF-8 text file (replaced on every delivery).
class TARVO_PLATFORM_API GridFileOutput : public Output {
public:
    explicit GridFileOutput(QString path);
    void Deliver(const Document& document, const PageSetup& setup) override;

private:
    QString path_;
};

// A PDF file, monospace text at each pitch (replaced on every delivery).
class TARVO_PLATFORM_API PdfOutput : public Output {
public:
    explicit PdfOutput(QString path);
    void Deliver(const Document& document, const PageSetup& setup) override;

private:
    QString path_;
};

}  // namespace print
