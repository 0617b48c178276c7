#pragma once
// Running another program and waiting for it, the way a screen hands a document to
// the user's editor: the program gets an argument vector (never a shell line), and
// while it runs the caller's windows keep painting and their timers run, but no
// keyboard or mouse input reaches them, so the screen cannot be used until the
// program ends.
#include <QString>
#include <QStringList>

#include "platform/sys/Abort.h"

namespace sys {

// Starts `program` with `arguments` and returns when it has ended, with its exit
// code. Throws std::runtime_error naming the program when it cannot be started.
TARVO_PLATFORM_API int RunAndWait(const QString& program, const QStringList& arguments);

}  // namespace sys
