// tarvo-statements: the list of the statements the system runs and the check
// that a plant's database serves each of them with an index (see
// host/StatementCheck.h and scripts/statement-list).
#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>
#include <memory>

#include "host/HostDatabase.h"
#include "host/ScaleDatabase.h"
#include "host/StatementCheck.h"

namespace {

const char* const kUsage =
    "usage: tarvo-statements collect LOG LIST [--replace]\n"
    "       tarvo-statements check LIST [--database FILE | --factor N]\n"
    "       tarvo-statements covers LIST LOG\n"
    "\n"
    "  collect  adds the statements of the log folder LOG (setting Database/StatementLog)\n"
    "           that LIST lacks; --replace keeps only the log's, with the reasons LIST\n"
    "           gave for reading a table whole.\n"
    "  check    plans every statement of LIST on a plant's database: FILE (made by\n"
    "           tarvo-host scale-db), or one made in memory with the plant's sizes\n"
    "           divided by N (default 100) whose tables are judged at the plant's size.\n"
    "           Exits with 1 when a statement scans a table of more than 10,000 rows\n"
    "           without a reason, or a large table's foreign key has no index.\n"
    "  covers   exits with 1 naming the statements of the log LIST lacks.\n";

using namespace host::StatementCheck;

int Check(const QString& list, const QString& file, int factor, QTextStream& out) {
    const std::vector<Entry> entries = ReadList(list);
    std::unique_ptr<host::HostDatabase> database;
    TableRows rows;
    if (!file.isEmpty()) {
        database = std::make_unique<host::HostDatabase>(file);
        rows = CountRows(database->Connection());
    } else {
        database = std::make_unique<host::HostDatabase>(QStringLiteral(":memory:"));
        const TableRows demo = CountRows(database->Connection());
        host::GrowToScale(database->Connection(), host::ScaleSizes().Divided(factor));
        rows = CountRows(database->Connection());
        // What the copies added, at the plant's size.
        for (auto it = rows.begin(); it != rows.end(); ++it) it.value() = demo.value(it.key()) + (it.value() - demo.value(it.key())) * factor;
    }
    const Result result = Check(database->Connection(), entries, rows);
    out << Report(result, rows);
    return result.scans.empty() && result.unindexedForeignKeys.empty() ? 0 : 1;
}

int Covers(const QString& list, const QString& log, QTextStream& out) {
    const std::vector<Entry> missing = Missing(ReadList(list), ReadLog(log));
    for (const Entry& e : missing) out << "not in the list: " << (e.oracle.isEmpty() ? e.sqlite : e.oracle) << '\n';
    if (missing.empty()) return 0;
    out << missing.size() << " statements run that " << list << " lacks: add them with scripts/statement-list\n";
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTextStream out(stdout), err(stderr);
    const QStringList args = app.arguments().mid(1);
    try {
        if (args.size() >= 3 && args[0] == u"collect") {
            const bool replace = args.size() == 4 && args[3] == u"--replace";
            if (args.size() > 4 || (args.size() == 4 && !replace)) return err << kUsage, 2;
            std::vector<Entry> list;
            if (QFileInfo::exists(args[2])) list = ReadList(args[2]);
            const std::vector<Entry> merged = Merge(list, ReadLog(args[1]), replace);
            WriteList(args[2], merged);
            out << merged.size() << " statements in " << args[2] << '\n';
            return 0;
        }
        if (args.size() >= 2 && args[0] == u"check") {
            QString file;
            int factor = 100;
            for (int i = 2; i + 1 < args.size(); i += 2) {
                if (args[i] == u"--database") file = args[i + 1];
                else if (args[i] == u"--factor" && args[i + 1].toInt() > 0) factor = args[i + 1].toInt();
                else return err << kUsage, 2;
            }
            if (args.size() % 2 != 0) return err << kUsage, 2;
            return Check(args[1], file, factor, out);
        }
        if (args.size() == 3 && args[0] == u"covers") return Covers(args[1], args[2], out);
        err << kUsage;
        return 2;
    } catch (const std::exception& e) {
        err << "tarvo-statements: " << e.what() << '\n';
        return 1;
    }
}
