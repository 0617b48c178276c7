#include "tests/support/DesktopOpener.h"

#include <QDesktopServices>

namespace testsupport {

DesktopOpener::DesktopOpener() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "Open"); }

DesktopOpener::~DesktopOpener() { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }

void DesktopOpener::Open(const QUrl& url) { opened << url; }

}  // namespace testsupport
