#pragma once
// Where a closed document goes when it is printed: the port, the print queue, a
// text or PDF file, or a test's capture.
#include <QString>
#include <memory>

#include "platform/print/Document.h"
#include "platform/sys/Abort.h"

class QFile;
class QPainter;
class QPageSize;
class QPdfWriter;

namespace print {

class TARVO_PLATFORM_API Output {
public:
    virtual ~Output();
    // Throws PrintError naming the destination when the document can't be delivered.
    virtual void Deliver(const Document& document, const PageSetup& setup) = 0;
    // Completes what the output still holds once nothing more will be delivered to
    // it (a file's last bytes and its close). Throws PrintError naming the
    // destination when that fails: then what it took did not arrive either.
    virtual void Finish();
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
// half-way leaves what it printed. A document is delivered once its pages were
// written and the file closed without an error.
class TARVO_PLATFORM_API GridFileOutput : public Output {
public:
    explicit GridFileOutput(QString path);
    void Deliver(const Document& document, const PageSetup& setup) override;

private:
    QString path_;
    bool started_ = false;
};

// Every document delivered to it as one PDF file, monospace text at each pitch,
// each page on paper of its document's form. The first delivery replaces the
// file. Each delivery's bytes so far are written out and checked, but the file is
// complete only once Finish wrote its end and closed it (the destructor finishes
// an output not finished, saying nothing of a failure).
class TARVO_PLATFORM_API PdfOutput : public Output {
public:
    explicit PdfOutput(QString path);
    ~PdfOutput() override;
    void Deliver(const Document& document, const PageSetup& setup) override;
    void Finish() override;

private:
    [[noreturn]] void Fail(const QString& reason);
    void Start(const QPageSize& paper);

    QString path_;
    std::unique_ptr<QFile> file_;
    std::unique_ptr<QPdfWriter> writer_;
    std::unique_ptr<QPainter> painter_;
    QString failure_;  // what made the file unusable; it stays so
    bool finished_ = false;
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
