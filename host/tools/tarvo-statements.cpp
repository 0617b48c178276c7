// tarvo-statements: the list of the statements the system runs and the check
// that a plant's database serves each of them with an index (see
// host/StatementCheck.h and scripts/statement-list).
#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>
#include <memory>
#include <stdexcept>

#include "host/HostDatabase.h"
#include "host/ScaleDatabase.h"
#include "host/StatementCheck.h"

namespace {

// Keeps the list of statements the system runs and judges how a plant's database would serve them.
// collect merges a statement log into the list file; check plans the whole list, covers only the
// log's statements that the list lacks. Both plan on a PlantDatabase, which pairs an open database
// with the row counts its tables are judged by, so a small copy can stand for a large one. Status
// 0 means passed, 1 failed or an exception, 2 a wrong command line.
const char* const kUsage =
    "usage: tarvo-statements collect LOG LIST [--replace]\n"
    "       tarvo-statements check LIST [--database FILE | --factor N]\n"
    "       tarvo-statements covers LIST LOG [--database FILE | --factor N]\n"
    "\n"
    "  collect  adds the statements of the log folder LOG (setting Database/StatementLog)\n"
    "           that LIST lacks; --replace keeps only the log's, with the reasons LIST\n"
    "           gave for reading a table whole.\n"
    "  check    plans every statement of LIST on a plant's database: FILE (made by\n"
    "           tarvo-host scale-db), or one made in memory with the plant's sizes\n"
    "           divided by N (default 100) whose tables are judged at the plant's size.\n"
    "           Exits with 1 when a statement scans a table of more than 10,000 rows\n"
    "           without a reason, or a large table's foreign key has no index.\n"
    "  covers   exits with 1 naming the statements of the log LIST lacks, each with\n"
    "           its plan on the plant's database of check and whether check would\n"
    "           pass it (an index serves it, or it needs one or a reason).\n";

using namespace host::StatementCheck;

// A plant's database for the plans: FILE, or one made in memory with the sizes
// divided by `factor` whose tables count at the plant's size.
struct PlantDatabase {
    std::unique_ptr<host::HostDatabase> database;
    TableRows rows;

    // With a file the rows are counted as they are and factor has no effect; it matters only for
    // the database made in memory.
    PlantDatabase(const QString& file, int factor) {
        if (!file.isEmpty()) {
            database = std::make_unique<host::HostDatabase>(file);
            rows = CountRows(database->Connection());
            return;
        }
        database = std::make_unique<host::HostDatabase>(QStringLiteral(":memory:"));
        // Counted before GrowToScale, because only the added rows are multiplied by factor. With
        // factor 100, a table that goes from 50 rows to 1,050 is judged as 50 + 1,000 * 100 =
        // 100,050 rows, and one that did not grow stays at 50.
        const TableRows demo = CountRows(database->Connection());
        host::GrowToScale(database->Connection(), host::ScaleSizes().Divided(factor));
        rows = CountRows(database->Connection());
        // What the copies added, at the plant's size.
        for (auto it = rows.begin(); it != rows.end(); ++it) it.value() = demo.value(it.key()) + (it.value() - demo.value(it.key())) * factor;
    }
};

int Check(const QString& list, const QString& file, int factor, QTextStream& out) {
    const std::vector<Entry> entries = ReadList(list);
    PlantDatabase plant(file, factor);
    // This is the plan checker's three-argument Check, not the function around it, which takes
    // four.
    const Result result = Check(plant.database->Connection(), entries, plant.rows);
    out << Report(result, plant.rows);
    // An unindexed foreign key fails the check even when every statement passed.
    return result.scans.empty() && result.unindexedForeignKeys.empty() ? 0 : 1;
}

// A run's statements missing from the list fail, each shown with its plan on the
// plant's database, as the check would judge it once added.
int Covers(const QString& list, const QString& log, const QString& file, int factor, QTextStream& out) {
    if (!QFileInfo(log).isDir()) throw std::runtime_error(QStringLiteral("no statement log at %1").arg(log).toStdString());
    const std::vector<Entry> missing = Missing(ReadList(list), ReadLog(log));
    // Leaving here spares the work of opening or making the plant's database.
    if (missing.empty()) {
        out << "every statement the run made is in " << list << '\n';
        return 0;
    }
    PlantDatabase plant(file, factor);
    const Result result = Check(plant.database->Connection(), missing, plant.rows);
    out << MissingReport(missing, result, plant.rows);
    out << missing.size() << " statements run that " << list << " lacks (" << result.scans.size()
        << " of their scans of a large table without a reason): add them with scripts/statement-list\n";
    // Fails even when each missing statement would pass the check: what counts is that the list
    // lacks it.
    return 1;
}

// The options of check and covers from `first` on: --database FILE, --factor N.
bool PlantOptions(const QStringList& args, qsizetype first, QString* file, int* factor) {
    // Options come as a name and a value, so the arguments from first on must be even in number. A
    // factor such as abc or 0 is refused below, as toInt gives 0 for both; file and factor keep
    // the caller's values when their option is absent.
    if ((args.size() - first) % 2 != 0) return false;
    for (qsizetype i = first; i + 1 < args.size(); i += 2) {
        if (args[i] == u"--database") *file = args[i + 1];
        else if (args[i] == u"--factor" && args[i + 1].toInt() > 0) *factor = args[i + 1].toInt();
        else return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTextStream out(stdout), err(stderr);
    const QStringList args = app.arguments().mid(1);
    try {
        if (args.size() >= 3 && args[0] == u"collect") {
            const bool replace = args.size() == 4 && args[3] == u"--replace";
            // The comma operator prints the usage text and then returns 2.
            if (args.size() > 4 || (args.size() == 4 && !replace)) return err << kUsage, 2;
            std::vector<Entry> list;
            // A list that does not exist yet counts as empty, so a first collect can start one.
            if (QFileInfo::exists(args[2])) list = ReadList(args[2]);
            // The old list is read even for --replace, because Merge takes the reasons from it.
            // The log is read before WriteList, so an exception from reading it leaves the list
            // file as it was.
            const std::vector<Entry> merged = Merge(list, ReadLog(args[1]), replace);
            WriteList(args[2], merged);
            out << merged.size() << " statements in " << args[2] << '\n';
            return 0;
        }
        QString file;
        int factor = 100;
        if (args.size() >= 2 && args[0] == u"check") {
            if (!PlantOptions(args, 2, &file, &factor)) return err << kUsage, 2;
            return Check(args[1], file, factor, out);
        }
        if (args.size() >= 3 && args[0] == u"covers") {
            if (!PlantOptions(args, 3, &file, &factor)) return err << kUsage, 2;
            return Covers(args[1], args[2], file, factor, out);
        }
        err << kUsage;
        return 2;
    } catch (const std::exception& e) {
        err << "tarvo-statements: " << e.what() << '\n';
        return 1;
    }
}
