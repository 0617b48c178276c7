#pragma once
// Writing raw bytes to a printer port.
#include <QByteArray>
#include <QString>

#include "platform/sys/Abort.h"

namespace print {

// "socket://HOST:PORT" (port 9100 when left out) is a network printer's raw port;
// anything else is a device or file path, appended to. Throws PrintError naming
// the port when it can't be opened or doesn't take every byte.
TARVO_PLATFORM_API void WriteToPort(const QString& port, const QByteArray& bytes);

// Throws PrintError when the port can't name a printer at all: empty, or a
// "socket://" address without a host or with a port outside 1 to 65535. Whether
// the printer is there is known only by writing to it.
TARVO_PLATFORM_API void CheckPort(const QString& port);

}  // namespace print
