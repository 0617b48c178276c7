#pragma once
// The host's main job without a window: open the database, and for each library
// (Ventrel_3, then Ventrel_2) hand the session parameters over, load it, bind it
// to the session (DBSync), release it (LibExit) and unload it. A library's DBSync
// deletes the hand-over rows, so they are written again before each. Ventrel
// comes last, bound with DBSyncXE on a connection of its own.
#include <QString>
#include <QTextStream>
#include <functional>

#include "host/HandOver.h"

namespace host {

class HostDatabase;
class Library;

struct SessionReport {
    QString library;
    int handOverWritten = 0;
    int handOverLeft = 0;   // rows the library did not consume
};

// Binds and releases a library (by default Ventrel_3) from `folder` on the
// database's session; `work`, when given, runs while the library is bound.
SessionReport BindAndRelease(HostDatabase& database, const QString& folder, const HandOver& handOver,
                             const QString& file = QStringLiteral("libVentrel_3.so"),
                             const std::function<void(Library&)>& work = {});

// The `session` command: reports what it did on `out`; 0 on success.
int SessionMain(QTextStream& out);

}  // namespace host
