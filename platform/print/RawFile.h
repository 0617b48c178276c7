#pragma once
// Handing a finished file of printer bytes (control codes and text already in the
// printer's code page) to the printer as it is, rather than composing a document.
// The host may name another destination for a while (its command line's port,
// queue or page files); otherwise the file goes where the print settings say.
#include <QByteArray>
#include <functional>

#include "platform/print/Document.h"
#include "platform/print/PrintError.h"
#include "platform/sys/Abort.h"

namespace print {

// The file's bytes, and its lines as pages of text (control codes left out) for
// the destinations that show pages rather than take bytes.
struct TARVO_PLATFORM_API RawJob {
    QByteArray bytes;
    Document pages;
    PageSetup setup;
};

// A destination that replaces the print settings while installed. Deliver returns
// once the job was taken and throws PrintError naming the destination otherwise.
class TARVO_PLATFORM_API RawDestination {
public:
    virtual ~RawDestination();
    virtual void Deliver(const RawJob& job) = 0;
};

// Installs `destination` for the whole process (nullptr: the print settings again)
// and returns the one it replaces.
TARVO_PLATFORM_API RawDestination* InstallRawDestination(RawDestination* destination);

// Whether a destination is installed (a host's for the while of a run).
TARVO_PLATFORM_API bool RawDestinationInstalled();

// The bytes to the queue of Print/Queue when Print/Spooler is on, else to the port
// of Print/Port; throws PrintError naming the port or queue.
TARVO_PLATFORM_API void DeliverRawToSettings(const QByteArray& bytes);

// Hands the job to the installed destination or the print settings and returns
// once the port or spooler took it, so that the file may be written again. A
// refusal keeps the bytes in the spool folder and throws DeliveryError naming the
// destination and the kept file.
TARVO_PLATFORM_API void HandOverRaw(const RawJob& job);

// The error of a delivery that `failure` refused, once the bytes `render` gives
// were kept in the spool folder (or could not be, which the text then says).
TARVO_PLATFORM_API DeliveryError KeptAfter(const PrintError& failure, const std::function<QByteArray()>& render);

}  // namespace print
