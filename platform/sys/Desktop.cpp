/*
 * Sends a URL to the installed opener, or to QDesktopServices when none is installed.
 */
#include "platform/sys/Desktop.h"

#include <QDesktopServices>

namespace sys {

namespace {

class OpenerOfTheDesktop : public DesktopOpener {
public:
    bool Open(const QUrl& url) override { return QDesktopServices::openUrl(url); }
};

// Returns a reference so that one function-local pointer can be both read and replaced.
DesktopOpener*& Installed() {
    static DesktopOpener* opener = nullptr;
    return opener;
}

}  // namespace

DesktopOpener::~DesktopOpener() = default;

bool OpenWithDesktop(const QUrl& url) {
    if (DesktopOpener* opener = Installed()) return opener->Open(url);
    OpenerOfTheDesktop desktop;
    return desktop.Open(url);
}

// Passing the returned pointer back in restores the earlier opener.
DesktopOpener* SetDesktopOpener(DesktopOpener* opener) {
    DesktopOpener* previous = Installed();
    Installed() = opener;
    return previous;
}

}  // namespace sys
