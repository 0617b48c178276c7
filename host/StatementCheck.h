#pragma once
// The check that every statement the system runs is served by an index on a
// plant's database. Its list holds the statements the test suite and the demo
// session run (collected from the statement log, see db::StatementLog), one JSON
// object a line: "sqlite", the engine's text; "oracle", the text the code wrote,
// when it came through the dialect; "design", for a statement that reads a large
// table whole on purpose (a report of every row), the reason. The check asks the
// engine for each statement's plan (EXPLAIN QUERY PLAN, without statistics, as
// the host's database runs it) and fails for a full scan of a table that a plant
// holds more than 10,000 rows of, unless the statement says why by design (a
// statement without any condition or join asks for the whole table: that is its
// reason).
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <vector>

namespace db {
class Connection;
}

namespace host::StatementCheck {

// Rows above which a table is large.
constexpr qint64 LargeTableRows = 10000;

struct Entry {
    QString sqlite;
    QString oracle;
    QString design;
};

// The statement with its literals and spacing normalized: statements that differ
// only in the values written into them share one entry of the list.
QString Fingerprint(const QString& sqlite);

std::vector<Entry> ReadList(const QString& file);
void WriteList(const QString& file, const std::vector<Entry>& entries);
// Every engine statement of a log folder, one entry each (a block's statements
// each with the block's text as "oracle").
std::vector<Entry> ReadLog(const QString& folder);
// The list with the log's statements that it lacks added (sorted by text); with
// `replace`, only the log's statements, keeping the reasons the list gave.
std::vector<Entry> Merge(const std::vector<Entry>& list, const std::vector<Entry>& log, bool replace);
// The log's statements that the list lacks.
std::vector<Entry> Missing(const std::vector<Entry>& list, const std::vector<Entry>& log);

struct Scan {
    const Entry* entry = nullptr;
    QString table;
    QString plan;
    QString reason;  // why the table is read whole: the entry's, or that the statement filters nothing
};

struct Result {
    int checked = 0;              // statements planned
    QStringList skipped;          // statements the scale database can't prepare (objects only a test makes), with the reason
    std::vector<Scan> scans;      // full scans of large tables without a reason: the failures
    std::vector<Scan> byDesign;   // full scans of large tables that say why
    QStringList unindexedForeignKeys;  // large child tables whose foreign key no index leads with
    std::vector<QString> plans;   // per statement of the list, its plan's lines joined, or why it can't be prepared
};

// Row counts a plant holds per table ("SCHEMA.TABLE").
using TableRows = QHash<QString, qint64>;
TableRows CountRows(db::Connection& connection);

// Plans every statement of `list` on `connection` (a scale database with the
// host's session on it) and judges the scans by `rows`.
Result Check(db::Connection& connection, const std::vector<Entry>& list, const TableRows& rows);

// The check's report: the counts, the statements scanned by design with their
// reasons, and each failure with its plan.
QString Report(const Result& result, const TableRows& rows);

// What the index check would say of each statement of `missing` (a run's
// statements the list lacks), planned in `result` by Check: its text, its plan
// and whether its tables are served, so that the one who adds it knows whether it
// needs an index or a reason.
QString MissingReport(const std::vector<Entry>& missing, const Result& result, const TableRows& rows);

}  // namespace host::StatementCheck
