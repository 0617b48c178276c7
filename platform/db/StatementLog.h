#pragma once
// The log of the statements a process runs, for the check that every statement
// has the index its filters need. When the setting Database/StatementLog names a
// folder, each distinct statement is written there once, as a file named by the
// hash of its text (so that the many processes of a test run share one folder
// without writing a statement twice): one JSON object with the engine's text
// ("sqlite": the statement, or each statement of a block in order) and, for the
// system's SQL, the text as the code wrote it ("oracle"). Unset: nothing is
// written and a statement costs one test of a flag.
#include <QString>
#include <QStringList>

#include "platform/sys/Abort.h"

namespace db {

class TARVO_PLATFORM_API StatementLog {
public:
    // Whether the setting asks for the log (read once per process).
    static bool Enabled();
    // Records one statement: `oracle` empty for the engine's own SQL.
    static void Record(const QString& oracle, const QStringList& engine);
    // The folder in use; empty when the log is off.
    static QString Folder();
};

}  // namespace db
