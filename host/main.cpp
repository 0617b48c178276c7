// tarvo-host: the stand-in for the host application. It loads the three libraries
// and offers their exports.
#include <QApplication>
#include <QTextStream>
#include <memory>
#include <string_view>
#include <vector>

#include "host/DemoSession.h"
#include "host/ExportMenu.h"
#include "host/InstallationSettings.h"
#include "host/LibraryLoader.h"
#include "host/MainWindow.h"
#include "host/OpenCommand.h"
#include "host/PrintCommand.h"
#include "host/ScaleDatabase.h"
#include "host/SamplePrint.h"
#include "host/SessionCommand.h"
#include "host/abi/Abi.h"

namespace {

void WriteUsage(QTextStream& stream) {
    stream << "usage: tarvo-host [session | exports | print EXPORT KEY... | open EXPORT | sample-print OPTION | scale-db FILE]\n"
              "  (none)         with a display, the main window with the menu of the exports; without one, the demo\n"
              "                 session: print the demo runs to text and PDF beside the database and sum them up\n"
              "  session        open the database, bind each library (DBSync, Ventrel DBSyncXE) and release it\n"
              "  exports        load the three libraries and list the exports of each\n"
              "  print          print the invoices KEY... with an export (tarvo-host print for its options)\n"
              "  open           open an export's form or calling screen (tarvo-host open for its options)\n"
              "  sample-print   print a sample page (--text FILE | --pdf FILE | --port PORT | --queue QUEUE)\n"
              "  scale-db       make a database of a plant's size from the demo (tarvo-host scale-db for its options)\n"
              "  help           this text (also --help, -h)\n"
              "exit codes: 0 done; 1 the work failed (the reason on standard error); 2 a malformed command\n"
              "            line or setting; 3 a library missing or unloadable; 4 an export missing\n";
}

int Usage(QTextStream& err) {
    WriteUsage(err);
    return 2;
}

// A command that takes no arguments refuses any, naming them.
bool TakesNoArguments(const QStringList& args, QTextStream& err) {
    if (args.size() == 1) return true;
    err << "tarvo-host " << args.first() << ": takes no arguments, got " << args.mid(1).join(u' ')
        << " (tarvo-host help)\n";
    return false;
}

// The exports the host needs of a library: the session's and the menu's.
QStringList NeededExports(const QString& library) {
    QStringList needed = {QStringLiteral("LibExit")};
    if (library == u"libVentrel.so") needed << QStringLiteral("DBSyncXE") << QStringLiteral("SetEmpresa");
    else needed << QStringLiteral("DBSync");
    for (const host::MenuExport& entry : host::MenuExports())
        if (entry.library == library && !needed.contains(entry.name)) needed << entry.name;
    return needed;
}

// Loads every library and prints its exports, one library to a paragraph; an
// export the host needs and a library lacks is named, exit 4.
int ListExports(QTextStream& out, QTextStream& err) {
    const QString folder = host::LibraryFolder();
    std::vector<std::unique_ptr<host::Library>> libraries;
    for (const QString& file : host::LibraryFiles()) libraries.push_back(std::make_unique<host::Library>(folder, file));
    int result = 0;
    for (const auto& library : libraries) {
        const QStringList names = library->Exports();
        out << library->FileName() << " (" << names.size() << " exports)\n";
        for (const QString& name : names) out << "  " << name << '\n';
        for (const QString& needed : NeededExports(library->FileName()))
            if (!names.contains(needed)) {
                err << "tarvo-host: " << library->FileName() << " lacks the export " << needed << '\n';
                result = host::kExitMissingExport;
            }
    }
    return result;
}

// The libraries create their forms when they load, which needs a windowing
// platform; without a display the host runs on Qt's off-screen one.
void UseOffscreenWithoutDisplay() {
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) return;
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

}  // namespace

int main(int argc, char** argv) {
    {
        // Before anything reads them: the database, the libraries, the printers.
        QTextStream err(stderr);
        if (!host::CheckInstallationSettings(err)) return 2;
    }
    if (argc > 1 && std::string_view(argv[1]) == "sample-print") return host::SamplePrintMain(argc, argv);
    UseOffscreenWithoutDisplay();
    QApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    const QStringList args = app.arguments().mid(1);
    try {
        if (args.isEmpty()) return host::HasDisplay() ? host::MainWindowMain() : host::DemoMain(out, err);
        if (args.first() == u"help" || args.first() == u"--help" || args.first() == u"-h") {
            WriteUsage(out);
            return 0;
        }
        if (args.first() == u"session") return TakesNoArguments(args, err) ? host::SessionMain(out) : 2;
        if (args.first() == u"exports") return TakesNoArguments(args, err) ? ListExports(out, err) : 2;
        if (args.first() == u"print") return host::PrintMain(args.mid(1), out, err);
        if (args.first() == u"open") return host::OpenMain(args.mid(1), out, err);
        if (args.first() == u"scale-db") return host::ScaleDbMain(args.mid(1), out, err);
        return Usage(err);
    } catch (const host::LoadError& e) {
        err << "tarvo-host: " << e.what() << '\n';
        return e.ExitCode();
    } catch (const Abort&) {
        return 1;
    } catch (const std::exception& e) {
        err << "tarvo-host: " << e.what() << '\n';
        return 1;
    }
}
