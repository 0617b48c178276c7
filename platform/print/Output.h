#pragma once
// Where a closed document goes when it is printed: the port, the print queue, a
// text or PDF file, or a test's capture.
#include <QString>
#include <memory>

#include "platform/print/Document.h"
#include "platform/sys/Abort.h"

class QFile;
class QPainter;
class QPdfWriter;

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

// The page grid of every document delivered to it as one UTF-8 text file: the
// first delivery replaces the file, each later one appends its pages after a form
// feed, so a run of many documents costs what its pages cost, and a run stopped
// half-way leaves what it printed.
class TARVO_PLATFORM_API GridFileOutput : public Output {
public:
    explicit GridFileOutput(QString path);
    ~GridFileOutput() override;
    void Deliver(const Document& document, const PageSetup& setup) override;

private:
    QString path_;
    std::unique_ptr<QFile> file_;
};

// Every document delivered to it as one PDF file, monospace text at each pitch,
// each page on paper of its document's form. The first delivery replaces the
// file; it is complete once the output is destroyed.
class TARVO_PLATFORM_API PdfOutput : public Output {
public:
    explicit PdfOutput(QString path);
    ~PdfOutput() override;
    void Deliver(const Document& document, const PageSetup& setup) override;

private:
    QString path_;
    std::unique_ptr<QPdfWriter> writer_;
    std::unique_ptr<QPainter> painter_;
};

// Every page drawn through Qt's printing to a printer of the system (the page
// printers driven in graphic mode); an empty name is the system's default.
class TARVO_PLATFORM_API QtPrinterOutput : public Output {
public:
    explicit QtPrinterOutput(QString printer);
    void Deliver(const Document& document, const PageSetup& setup) override;

private:
    QString printer_;
};

}  // namespace print
