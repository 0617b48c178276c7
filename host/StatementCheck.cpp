/*
 * Plans SQL statements with SQLite and picks out the full scans that hit tables of more than
 * LargeTableRows rows. Statements come in through ReadList and ReadLog, and Merge and Missing
 * compare them by Fingerprint, so that differing values don't make them different statements.
 * Check plans them on a connection and sizes the tables by the row counts it is given, and Report
 * and MissingReport turn its Result into text. The scans in a Result point into the vector passed
 * to Check, so that vector must stay alive and unchanged while the Result is used.
 */
#include "host/StatementCheck.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <algorithm>
#include <map>
#include <sqlite3.h>
#include <stdexcept>

#include "platform/db/Connection.h"

namespace host::StatementCheck {
namespace {

bool IdentifierChar(QChar c) { return c.isLetterOrNumber() || c == u'_' || c == u'$' || c == u'#'; }

// Full scans named by a plan line: "SCAN X", "SCAN X USING [COVERING] INDEX I".
QString ScannedName(const QString& detail) {
    // SEARCH and other plan lines give an empty name. A scan through an index still counts, since
    // it walks the whole index: "SCAN P USING COVERING INDEX I" gives "P".
    if (!detail.startsWith(QLatin1String("SCAN "))) return {};
    QString name = detail.mid(5);
    const qsizetype using_ = name.indexOf(QLatin1String(" USING "));
    if (using_ >= 0) name.truncate(using_);
    // These have no stored table of their own whose rows could be counted.
    if (name.contains(QLatin1String("VIRTUAL TABLE")) || name.startsWith(u'(') || name == u"CONSTANT ROW") return {};
    return name.trimmed();
}

// What each name a plan shows stands for in the statement: a table's own name,
// or each table the statement gives that alias.
QHash<QString, QSet<QString>> NamesOf(const QString& sql) {
    // Takes every double-quoted name and the word after it, bare or quoted, with or without AS:
    // "S.ORDERS" o gives O -> S.ORDERS. Quoted columns get into the map too, which does no harm as
    // long as the row counts hold no table of that name.
    static const QRegularExpression source(QStringLiteral(R"re("([^"]+)"(?:\s+(?:AS\s+)?(?:"([^"]+)"|([A-Za-z_][A-Za-z0-9_$#]*)))?)re"),
                                           QRegularExpression::CaseInsensitiveOption);
    // In FROM "A" WHERE the pattern takes WHERE for an alias; this list keeps such words out of
    // the map.
    static const QSet<QString> keywords = {
        QStringLiteral("WHERE"), QStringLiteral("JOIN"), QStringLiteral("LEFT"), QStringLiteral("INNER"), QStringLiteral("CROSS"),
        QStringLiteral("ON"), QStringLiteral("SET"), QStringLiteral("VALUES"), QStringLiteral("ORDER"), QStringLiteral("GROUP"),
        QStringLiteral("UNION"), QStringLiteral("EXCEPT"), QStringLiteral("INTERSECT"), QStringLiteral("LIMIT"), QStringLiteral("AND"),
        QStringLiteral("OR"), QStringLiteral("SELECT"), QStringLiteral("DEFAULT"), QStringLiteral("USING"), QStringLiteral("NATURAL"),
        QStringLiteral("HAVING"), QStringLiteral("WINDOW"), QStringLiteral("RETURNING"), QStringLiteral("FROM"), QStringLiteral("IS"),
        QStringLiteral("NOT"), QStringLiteral("IN"), QStringLiteral("AS"), QStringLiteral("FULL"), QStringLiteral("OUTER")};
    QHash<QString, QSet<QString>> names;
    for (auto it = source.globalMatch(sql); it.hasNext();) {
        const auto m = it.next();
        const QString table = m.captured(1).toUpper();
        names[table].insert(table);
        QString alias = m.captured(2).isEmpty() ? m.captured(3) : m.captured(2);
        // One alias may stand for different tables in separate subqueries. All of them are kept,
        // so a scan of that alias is put down to each one rather than missed.
        if (!alias.isEmpty() && !keywords.contains(alias.toUpper())) names[alias.toUpper()].insert(table);
    }
    return names;
}

// A statement of the check's own (the catalogue, the counts) straight on the
// engine: they are no statements of the system and stay out of its log.
class Raw {
public:
    // The destructor doesn't run when a constructor throws, so a failed prepare is finalized here,
    // after the message has been copied out of the connection.
    Raw(db::Connection& c, const QString& sql) {
        const QByteArray text = sql.toUtf8();
        if (sqlite3_prepare_v2(c.Handle(), text.constData(), int(text.size()), &st_, nullptr) != SQLITE_OK) {
            const std::string error = sqlite3_errmsg(c.Handle());
            sqlite3_finalize(st_);
            throw std::runtime_error(error);
        }
    }
    ~Raw() { sqlite3_finalize(st_); }
    Raw(const Raw&) = delete;
    Raw& operator=(const Raw&) = delete;
    // Parameter indexes start at 1. SQLITE_TRANSIENT makes SQLite take its own copy, which it
    // needs because `text` is gone when this returns.
    void Bind(int index, const QString& value) {
        const QByteArray text = value.toUtf8();
        sqlite3_bind_text(st_, index, text.constData(), int(text.size()), SQLITE_TRANSIENT);
    }
    void Bind(int index, qint64 value) { sqlite3_bind_int64(st_, index, value); }
    // False means no row, whether the rows ran out or the step failed.
    bool Step() { return sqlite3_step(st_) == SQLITE_ROW; }
    QString Text(int column) const { return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st_, column))); }
    qint64 Number(int column) const { return sqlite3_column_int64(st_, column); }

private:
    sqlite3_stmt* st_ = nullptr;
};

// The views of the database by name ("SCHEMA.VIEW"), with their SQL.
using Views = QHash<QString, QString>;

// Names are put in upper case to match the keys NamesOf makes.
Views ReadViews(db::Connection& c) {
    Views views;
    Raw st(c, QStringLiteral("SELECT name, sql FROM main.sqlite_master WHERE type = 'view'"));
    while (st.Step()) views.insert(st.Text(0).toUpper(), st.Text(1));
    return views;
}

// NamesOf with the names inside each view the statement reads, as the engine
// plans a view's tables under the view's own aliases; views within views too.
QHash<QString, QSet<QString>> Aliases(const QString& sql, const Views& views) {
    QHash<QString, QSet<QString>> names = NamesOf(sql);
    QSet<QString> seen;
    QStringList pending(names.keyBegin(), names.keyEnd());
    // Works through the names still to be looked up and opens up those that are views. With a view
    // V over "T" q, a statement reading "V" also gets Q -> T. `seen` ends the loop, since a view's
    // SQL can name the view itself and several views can share an inner one.
    while (!pending.isEmpty()) {
        const QString name = pending.takeLast();
        const auto view = views.constFind(name);
        if (view == views.constEnd() || seen.contains(name)) continue;
        seen.insert(name);
        const QHash<QString, QSet<QString>> inner = NamesOf(view.value());
        for (auto it = inner.constBegin(); it != inner.constEnd(); ++it) {
            names[it.key()].unite(it.value());
            pending << it.key();
        }
    }
    return names;
}

// EXPLAIN QUERY PLAN only describes the statement and doesn't run it. Callers must look at `error`
// to see a failure, because an empty list can also be the plan of a statement that reads no table.
QStringList Plan(sqlite3* db, const QString& sql, QString* error) {
    sqlite3_stmt* st = nullptr;
    const QByteArray text = (QStringLiteral("EXPLAIN QUERY PLAN ") + sql).toUtf8();
    if (sqlite3_prepare_v2(db, text.constData(), int(text.size()), &st, nullptr) != SQLITE_OK) {
        *error = QString::fromUtf8(sqlite3_errmsg(db));
        sqlite3_finalize(st);
        return {};
    }
    QStringList lines;
    while (st && sqlite3_step(st) == SQLITE_ROW) lines << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 3)));
    sqlite3_finalize(st);
    return lines;
}

// A table without a count is taken as 0 rows, so views, columns and unknown names are never large.
// Exactly LargeTableRows rows is not large either.
bool Large(const TableRows& rows, const QString& table) { return rows.value(table) > LargeTableRows; }

QStringList UnindexedForeignKeys(db::Connection& c, const TableRows& rows) {
    QStringList found;
    for (auto it = rows.constBegin(); it != rows.constEnd(); ++it) {
        if (it.value() <= LargeTableRows) continue;
        // A key over several columns comes as several rows with the same id, ordered by seq; they
        // are gathered here into one column list per key.
        std::map<int, QStringList> keys;
        {
            Raw fk(c, QStringLiteral("SELECT id, \"from\" FROM pragma_foreign_key_list(?1) ORDER BY id, seq"));
            fk.Bind(1, it.key());
            while (fk.Step()) keys[int(fk.Number(0))] << fk.Text(1).toUpper();
        }
        for (const auto& [id, columns] : keys) {
            // An index serves the key when its first columns are the key's columns in the same
            // order. For a key (A, B) the first two columns of each index are joined and compared
            // with "A,B": an index on (A, B, C) matches, one on (B, A) doesn't.
            Raw leads(c, QStringLiteral(
                "SELECT 1 FROM pragma_index_list(?1) l WHERE (SELECT upper(group_concat(name, ',')) FROM "
                "(SELECT name FROM pragma_index_info(l.name) WHERE seqno < ?2 ORDER BY seqno)) = ?3"));
            leads.Bind(1, it.key());
            leads.Bind(2, qint64(columns.size()));
            leads.Bind(3, columns.join(QLatin1Char(',')));
            if (!leads.Step()) found << QStringLiteral("%1 (%2)").arg(it.key(), columns.join(QStringLiteral(", ")));
        }
    }
    // The hash gives the tables in no fixed order; sorting keeps reports comparable from run to
    // run.
    found.sort();
    return found;
}

QString OneLine(const QString& s) { return s.simplified(); }

// Check uses this as the reason when an entry has none of its own and Filters finds no condition,
// which moves its scans to the by-design list.
const QString kNoFilter = QStringLiteral("the statement filters no rows: it asks for the whole table");

// Whether the statement restricts the rows it reads at all (a condition or a join).
bool Filters(const QString& sqlite) {
    static const QRegularExpression condition(QStringLiteral(R"(\b(WHERE|ON|USING|HAVING)\b)"), QRegularExpression::CaseInsensitiveOption);
    QString text = sqlite;
    // Names and texts may hold the words.
    static const QRegularExpression quoted(QStringLiteral(R"("[^"]*"|'[^']*')"));
    // Without this, a column called "ON" or a text holding 'where' would pass for a condition. The
    // words count wherever else they stand, so a WHERE in a subquery is enough.
    text.replace(quoted, QStringLiteral("x"));
    return condition.match(text).hasMatch();
}

}  // namespace

// Reduces a statement to its shape in one pass: words in upper case, runs of blanks as one space,
// texts and numbers as ?. For example, select a from "T" where b in (1, 2, 3) becomes SELECT A
// FROM "T" WHERE B IN (?). Blanks are shortened but not added or dropped, so A=1 and A = 1 keep
// different fingerprints.
QString Fingerprint(const QString& sqlite) {
    QString out;
    out.reserve(sqlite.size());
    for (qsizetype i = 0; i < sqlite.size();) {
        const QChar c = sqlite[i];
        if (c.isSpace()) {
            while (i < sqlite.size() && sqlite[i].isSpace()) ++i;
            if (!out.isEmpty()) out += u' ';
        } else if (c == u'\'') {
            for (++i; i < sqlite.size(); ++i)
                if (sqlite[i] == u'\'') {
                    // A doubled quote belongs to the text, so 'D''A' is a single ?. A text that is
                    // never closed runs to the end of the statement.
                    if (i + 1 < sqlite.size() && sqlite[i + 1] == u'\'') ++i;
                    else break;
                }
            ++i;
            out += u'?';
        } else if (c == u'"') {
            // Quoted names are copied with their case and inner blanks as they are; one without a
            // closing quote takes the rest of the statement.
            const qsizetype end = sqlite.indexOf(u'"', i + 1);
            const qsizetype stop = end < 0 ? sqlite.size() : end + 1;
            out += sqlite.mid(i, stop - i);
            i = stop;
        } else if (c.isDigit() && (out.isEmpty() || !IdentifierChar(out.back()))) {
            while (i < sqlite.size() && (sqlite[i].isDigit() || sqlite[i] == u'.')) ++i;
            // Digits and points together make one number, so 1.50 is one ?. A minus sign stays
            // outside it: -5 gives -?.
            out += u'?';
        } else if (IdentifierChar(c)) {
            while (i < sqlite.size() && IdentifierChar(sqlite[i])) out += sqlite[i++].toUpper();
        } else {
            out += c;
            ++i;
        }
    }
    // A list of values of any length is one list.
    static const QRegularExpression list(QStringLiteral(R"(\?(?:\s*,\s*\?)+)"));
    // Parameter markers written as ? fold in the same way as values, so VALUES (?, ?) and VALUES
    // (1) both end as VALUES (?).
    out.replace(list, QStringLiteral("?"));
    return out.trimmed();
}

std::vector<Entry> ReadList(const QString& file) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) throw std::runtime_error(QStringLiteral("cannot read %1").arg(file).toStdString());
    std::vector<Entry> entries;
    int line = 0;
    while (!f.atEnd()) {
        const QByteArray text = f.readLine().trimmed();
        // Blank lines are counted as well, so the number in the error below is the line's place in
        // the file.
        ++line;
        if (text.isEmpty()) continue;
        const QJsonObject o = QJsonDocument::fromJson(text).object();
        // A line that isn't valid JSON gives an empty object and so fails here too. The other two
        // fields are optional and read as empty when absent.
        if (!o.contains(QLatin1String("sqlite")))
            throw std::runtime_error(QStringLiteral("%1:%2: not a statement of the list").arg(file).arg(line).toStdString());
        entries.push_back({o.value(QLatin1String("sqlite")).toString(), o.value(QLatin1String("oracle")).toString(),
                           o.value(QLatin1String("design")).toString()});
    }
    return entries;
}

// Replaces the file with one compact JSON object per line. JSON escapes line breaks inside a
// statement, which is what lets ReadList read line by line.
void WriteList(const QString& file, const std::vector<Entry>& entries) {
    QFile f(file);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) throw std::runtime_error(QStringLiteral("cannot write %1").arg(file).toStdString());
    for (const Entry& e : entries) {
        QJsonObject o;
        o.insert(QStringLiteral("sqlite"), e.sqlite);
        if (!e.oracle.isEmpty()) o.insert(QStringLiteral("oracle"), e.oracle);
        if (!e.design.isEmpty()) o.insert(QStringLiteral("design"), e.design);
        f.write(QJsonDocument(o).toJson(QJsonDocument::Compact) + '\n');
    }
}

// Reads the files in name order. One file can give several entries, as a single oracle text may
// have run as more than one sqlite statement; each of them carries that text. Files that can't be
// opened are passed over, and one without valid JSON adds nothing.
std::vector<Entry> ReadLog(const QString& folder) {
    std::vector<Entry> entries;
    const QDir dir(folder);
    for (const QString& name : dir.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name)) {
        QFile f(dir.filePath(name));
        if (!f.open(QIODevice::ReadOnly)) continue;
        const QJsonObject o = QJsonDocument::fromJson(f.readAll()).object();
        const QString oracle = OneLine(o.value(QLatin1String("oracle")).toString());
        for (const QJsonValue v : o.value(QLatin1String("sqlite")).toArray()) entries.push_back({OneLine(v.toString()), oracle, {}});
    }
    return entries;
}

std::vector<Entry> Merge(const std::vector<Entry>& list, const std::vector<Entry>& log, bool replace) {
    // One entry per fingerprint; the one with the dialect's original text is kept.
    std::map<QString, Entry> byPrint;
    QHash<QString, QString> reasons;
    // Gathered from the old list even when `replace` leaves its entries out, so a list rebuilt
    // from the log keeps the design reasons of the statements that still occur.
    for (const Entry& e : list) reasons.insert(Fingerprint(e.sqlite), e.design);
    const auto add = [&](const Entry& e) {
        const QString print = Fingerprint(e.sqlite);
        auto it = byPrint.find(print);
        // The first entry of a fingerprint decides the sqlite text; later ones can only fill in a
        // missing oracle text. The list is added before the log, so its wording wins.
        if (it == byPrint.end()) it = byPrint.emplace(print, e).first;
        else if (it->second.oracle.isEmpty() && !e.oracle.isEmpty()) it->second.oracle = e.oracle;
        if (it->second.design.isEmpty()) it->second.design = reasons.value(print);
    };
    if (!replace)
        for (const Entry& e : list) add(e);
    for (const Entry& e : log) add(e);
    std::vector<Entry> merged;
    // The map is ordered by fingerprint, so the same statements come out in the same order
    // whatever order they were logged in.
    for (auto& [print, e] : byPrint) merged.push_back(e);
    return merged;
}

std::vector<Entry> Missing(const std::vector<Entry>& list, const std::vector<Entry>& log) {
    QSet<QString> known;
    for (const Entry& e : list) known.insert(Fingerprint(e.sqlite));
    std::vector<Entry> missing;
    for (const Entry& e : log)
        if (!known.contains(Fingerprint(e.sqlite))) {
            // Adding it to the known ones reports a statement once however often it was logged, at
            // its first place in the log.
            known.insert(Fingerprint(e.sqlite));
            missing.push_back(e);
        }
    return missing;
}

// Counts every table in full, so it takes time in proportion to the data. Keys are in upper case,
// as Check and Large look them up.
TableRows CountRows(db::Connection& c) {
    QStringList tables;
    {
        Raw st(c, QStringLiteral("SELECT name FROM main.sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'"));
        while (st.Step()) tables << st.Text(0);
    }
    TableRows rows;
    for (const QString& t : tables) {
        Raw st(c, QStringLiteral("SELECT count(*) FROM main.\"%1\"").arg(t));
        st.Step();
        rows.insert(t.toUpper(), st.Number(0));
    }
    return rows;
}

// `rows` is passed apart from the connection, so the plans can be weighed with the table sizes of
// another database.
Result Check(db::Connection& c, const std::vector<Entry>& list, const TableRows& rows) {
    Result result;
    const Views views = ReadViews(c);
    for (const Entry& e : list) {
        QString error;
        const QStringList plan = Plan(c.Handle(), e.sqlite, &error);
        if (!error.isEmpty()) {
            result.skipped << QStringLiteral("%1: %2").arg(error, e.sqlite.left(120));
            // Skipped statements get an entry too: plans[i] has to belong to list[i], because
            // MissingReport looks plans up by position.
            result.plans.push_back(QStringLiteral("not preparable on the plant's database (objects only a test makes): ") + error);
            continue;
        }
        ++result.checked;
        result.plans.push_back(plan.join(QStringLiteral(" | ")));
        const QHash<QString, QSet<QString>> aliases = Aliases(e.sqlite, views);
        // A reason written in the list goes first, then kNoFilter for a statement without any
        // condition. An empty reason sends its scans to result.scans, the ones that need
        // attention.
        const QString reason = e.design.isEmpty() && !Filters(e.sqlite) ? kNoFilter : e.design;
        // Lives for one statement: a table scanned twice in the same plan is reported once, but
        // again for the next statement.
        QSet<QString> reported;
        for (const QString& line : plan) {
            const QString name = ScannedName(line).toUpper();
            if (name.isEmpty()) continue;
            QSet<QString> tables = aliases.value(name);
            // NamesOf sees only quoted names, so a table written without quotes is found here by
            // the name the plan shows.
            if (rows.contains(name)) tables.insert(name);
            for (const QString& table : tables) {
                if (!Large(rows, table) || reported.contains(table)) continue;
                reported.insert(table);
                (reason.isEmpty() ? result.scans : result.byDesign).push_back({&e, table, plan.join(QStringLiteral(" | ")), reason});
            }
        }
    }
    result.unindexedForeignKeys = UnindexedForeignKeys(c, rows);
    return result;
}

QString Report(const Result& result, const TableRows& rows) {
    QString out;
    // Lists the large tables first, since they decide which scans the sections below can contain.
    // By-design entries show at most 300 characters of their statement, while scans without a
    // reason are printed whole with their plan.
    QStringList large;
    for (auto it = rows.constBegin(); it != rows.constEnd(); ++it)
        if (it.value() > LargeTableRows) large << QStringLiteral("%1 (%2)").arg(it.key()).arg(it.value());
    large.sort();
    out += QStringLiteral("large tables (over %1 rows in a plant): %2\n").arg(LargeTableRows).arg(large.join(QStringLiteral(", ")));
    out += QStringLiteral("statements planned: %1; not preparable here (objects only a test makes): %2\n")
               .arg(result.checked)
               .arg(result.skipped.size());
    out += QStringLiteral("read whole by design: %1\n").arg(result.byDesign.size());
    for (const Scan& s : result.byDesign)
        out += QStringLiteral("  %1: %2\n    %3\n").arg(s.table, s.reason, (s.entry->oracle.isEmpty() ? s.entry->sqlite : s.entry->oracle).left(300));
    out += QStringLiteral("full scans of large tables without a reason: %1\n").arg(result.scans.size());
    for (const Scan& s : result.scans)
        out += QStringLiteral("  %1\n    oracle: %2\n    sqlite: %3\n    plan: %4\n")
                   .arg(s.table, s.entry->oracle.isEmpty() ? QStringLiteral("(engine SQL)") : s.entry->oracle, s.entry->sqlite, s.plan);
    out += QStringLiteral("large tables whose foreign key no index serves: %1\n").arg(result.unindexedForeignKeys.size());
    for (const QString& fk : result.unindexedForeignKeys) out += QStringLiteral("  %1\n").arg(fk);
    return out;
}

// `result` must come from Check on this same `missing` vector, not on a copy: scans are matched by
// the entry's address and plans by its position. With a copy no scan would match, and every
// statement would be reported as served by indexes.
QString MissingReport(const std::vector<Entry>& missing, const Result& result, const TableRows& rows) {
    QString out;
    for (std::size_t i = 0; i < missing.size(); ++i) {
        const Entry& e = missing[i];
        QStringList verdict;
        for (const Scan& s : result.scans)
            if (s.entry == &e) verdict << QStringLiteral("scans %1 (%2 rows in a plant): give it an index, or a \"design\" reason in the list")
                                              .arg(s.table)
                                              .arg(rows.value(s.table));
        for (const Scan& s : result.byDesign)
            if (s.entry == &e) verdict << QStringLiteral("reads %1 whole: %2").arg(s.table, s.reason);
        // Reached when no scan of a large table was recorded for the statement; scans of smaller
        // tables don't count against it.
        if (verdict.isEmpty()) verdict << QStringLiteral("served by indexes");
        out += QStringLiteral("not in the list: %1\n").arg(e.oracle.isEmpty() ? e.sqlite : e.oracle);
        if (!e.oracle.isEmpty()) out += QStringLiteral("  sqlite: %1\n").arg(e.sqlite);
        out += QStringLiteral("  plan: %1\n").arg(i < result.plans.size() ? result.plans[i] : QString());
        for (const QString& v : verdict) out += QStringLiteral("  index check: %1\n").arg(v);
    }
    return out;
}

}  // namespace host::StatementCheck
