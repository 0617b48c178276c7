#pragma once
// Documents that could not be delivered are kept as files of the bytes the printer
// would have received, so that an invoice marked printed is never lost: the user
// sends the file again with the system's own tools ("lp -d QUEUE -o raw FILE", or
// a copy to the device).
#include <QByteArray>
#include <QString>

#include "platform/sys/Abort.h"

namespace print {

// The folder of the setting Print/SpoolFolder; without it, the default the host
// set, or "spool" beside the program.
TARVO_PLATFORM_API QString SpoolFolder();
TARVO_PLATFORM_API void SetDefaultSpoolFolder(const QString& folder);

// Writes the bytes to a new file of the spool folder (created, readable by its
// owner only, when missing) and returns its path; an existing file is never
// replaced. Throws PrintError when the file can't be written.
TARVO_PLATFORM_API QString KeepUndelivered(const QByteArray& bytes);

}  // namespace print
