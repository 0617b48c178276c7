#pragma once
// Opening an address or a file with the program the user's desktop associates
// with it (the browser for a web address, the viewer for a document). The request
// goes to the desktop's own service, never through a command line. Tests put a
// recorder of their own in its place, so that nothing is started.
#include <QUrl>

#include "platform/sys/Abort.h"

namespace sys {

class TARVO_PLATFORM_API DesktopOpener {
public:
    virtual ~DesktopOpener();
    // False when the desktop could not hand the address to any program.
    virtual bool Open(const QUrl& url) = 0;
};

// Hands `url` to the opener in use (the desktop's, unless one was installed).
TARVO_PLATFORM_API bool OpenWithDesktop(const QUrl& url);

// Installs `opener` in place of the desktop's (nullptr: the desktop's again) and
// returns the one it replaces. The caller keeps ownership.
TARVO_PLATFORM_API DesktopOpener* SetDesktopOpener(DesktopOpener* opener);

}  // namespace sys
