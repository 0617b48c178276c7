#pragma once
// tarvo-host run as a user runs it from a shell: the built program, headless, on a
// database file of the test's own (created with the demo data when missing).
#include <QString>
#include <QStringList>

namespace testsupport {

struct HostRun {
    int code;
    QString out, err;
};

HostRun RunHost(const QString& databasePath, const QStringList& arguments);

}  // namespace testsupport
