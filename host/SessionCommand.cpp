/*
 * Opens the database once and passes the same connection through BindAndRelease for two libraries
 * in turn, so each one starts with freshly written hand-over rows and is released before the next
 * is loaded. SessionMain then turns the returned counts into report lines and an exit code, and
 * tries BindVentrel last, only when both passwords are set.
 */
#include "host/SessionCommand.h"

#include "host/HostDatabase.h"
#include "host/LibraryLoader.h"
#include "host/VentrelSession.h"
#include "host/abi/Abi.h"
#include "platform/sys/Settings.h"

namespace host {
namespace {

using hostabi::DBSyncFunction;
using hostabi::LibExitFunction;

}  // namespace

SessionReport BindAndRelease(HostDatabase& database, const QString& folder, const HandOver& handOver,
                             const QString& file, const std::function<void(Library&)>& work) {
    db::Connection& connection = database.Connection();
    OpenHostSession(connection, handOver);
    WriteHandOver(connection, handOver);
    SessionReport report;
    report.handOverWritten = int(handOver.Lines().size());
    Library library(folder, file);
    report.library = library.FileName();
    const auto dbSync = library.Function<DBSyncFunction>(QStringLiteral("DBSync"));
    const auto libExit = library.Function<LibExitFunction>(QStringLiteral("LibExit"));
    // Both functions are resolved before the try opens, so libExit can be called on every way out
    // of it, including a throw from dbSync itself.
    try {
        dbSync(nullptr, &connection, nullptr);
        // Counted before `work` runs, so the figure shows what dbSync alone left behind.
        report.handOverLeft = PendingHandOverRows(connection);
        if (work) work(library);
    } catch (...) {
        libExit();
        throw;
    }
    // Kept outside the try: a throw from here must not reach the handler, which would call libExit
    // a second time.
    libExit();
    return report;
}

int SessionMain(QTextStream& out) {
    const QString path = HostDatabase::DefaultPath();
    HostDatabase database(path);
    if (database.Created()) out << "created the demo database " << path << '\n';
    const HandOver handOver = HandOver::FromSettings();
    int result = 0;
    for (const QString& file : {QStringLiteral("libVentrel_3.so"), QStringLiteral("libVentrel_2.so")}) {
        const SessionReport report = BindAndRelease(database, LibraryFolder(), handOver, file);
        out << "loaded " << report.library << ", bound it to " << path << " with DBSync (user " << handOver.user
            << ", company " << handOver.defaultCompany << ", language " << handOver.language << "; "
            << report.handOverWritten - report.handOverLeft << " of " << report.handOverWritten
            << " hand-over parameters read), released it with LibExit\n";
        // Rows left over make the exit code 1, but the loop still goes on to the next library.
        if (report.handOverLeft != 0) result = 1;
    }
    // Ventrel logs on by itself: without the passwords of the installation it
    // can't, and the other libraries' session stands as it is.
    if (handOver.password.isEmpty() || sys::Settings::Text(QStringLiteral("Database/RolePassword")).isEmpty()) {
        out << "libVentrel.so not bound: it opens a connection of its own, which needs the settings "
               "Session/Password and Database/RolePassword\n";
        // A skipped bind is no failure: the code still depends only on the loop above.
        return result;
    }
    const VentrelReport ventrel = BindVentrel(LibraryFolder(), handOver);
    out << "loaded " << ventrel.library << ", bound it to " << path << " with DBSyncXE (user " << handOver.user
        << ", company " << handOver.defaultCompany << ", on a connection of its own), made company " << ventrel.company
        << " current with SetEmpresa, released it with LibExit\n";
    return result;
}

}  // namespace host
