#pragma once
// Handing raw bytes to a CUPS print queue.
#include <QByteArray>
#include <QString>

#include "platform/sys/Abort.h"

namespace print {

// Runs "lp [-d QUEUE] -o raw" (an argument vector, no shell) with the bytes on its
// standard input. Throws PrintError naming the queue when lp is missing, the queue
// name is not one CUPS accepts, or CUPS refuses the job.
TARVO_PLATFORM_API void SendToQueue(const QString& queue, const QByteArray& bytes);

// Throws PrintError naming the queue when its name is not one CUPS accepts (or
// would read as an option of lp); empty is the system's default printer.
TARVO_PLATFORM_API void CheckQueueName(const QString& queue);

}  // namespace print
