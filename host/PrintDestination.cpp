/*
 * Checks the destinations a command line names and reports each one that fails, so a single run
 * shows all the problems together. Page files are judged by their folder alone, the port and queue
 * by the print library's own checks.
 */
#include "host/PrintDestination.h"

#include <QFileInfo>
#include <functional>

#include "platform/print/Port.h"
#include "platform/print/PrintError.h"
#include "platform/print/Spooler.h"

namespace host {

namespace {

// A page file is written where its folder already is: the run does not make one.
bool FolderOfFile(const char* option, const QString& file, QTextStream& err) {
    if (file.isEmpty()) return true;
    // A bare name such as "notas.txt" has the current directory as its absolute path, so it passes
    // when that directory exists.
    const QFileInfo folder(QFileInfo(file).absolutePath());
    if (folder.isDir()) return true;
    err << "tarvo-host: " << option << ' ' << file << ": the folder " << folder.filePath() << " does not exist\n";
    return false;
}

// Turns a check that throws into a yes or no; only PrintError counts as a refusal, and other
// exceptions go on to the caller.
bool Refused(const std::function<void()>& check, QTextStream& err) {
    try {
        check();
        return false;
    } catch (const print::PrintError& e) {
        err << "tarvo-host: " << e.what() << '\n';
        return true;
    }
}

}  // namespace

bool CheckDestinations(const PrintDestinations& d, QTextStream& err) {
    bool ok = FolderOfFile("--text", d.text, err);
    // The call stands left of `&& ok` so that the PDF folder is checked, and its message written,
    // even when the text folder has already failed.
    ok = FolderOfFile("--pdf", d.pdf, err) && ok;
    if (!d.port.isEmpty() && Refused([&] { print::CheckPort(d.port); }, err)) ok = false;
    if (!d.queue.isEmpty() && Refused([&] { print::CheckQueueName(d.queue); }, err)) ok = false;
    err << Qt::flush;
    return ok;
}

}  // namespace host
