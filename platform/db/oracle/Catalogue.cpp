#include "platform/db/oracle/Catalogue.h"

#include <QCryptographicHash>
#include <QDir>
#include <QRegularExpression>
#include <stdexcept>
#include <QFile>
#include <sqlite3.h>

#include "platform/db/oracle/Emitter.h"
#include "platform/db/oracle/Lexer.h"
#include "platform/db/oracle/OracleError.h"

namespace oracle {

namespace {

QString ColumnText(sqlite3_stmt* st, int i) {
    const auto* p = reinterpret_cast<const char16_t*>(sqlite3_column_text16(st, i));
    return p ? QString::fromUtf16(p) : QString();
}

// Runs a read-only statement and hands each row to `row`.
template <typename F>
void ForEachRow(sqlite3* db, const QString& sql, F row) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare16_v2(db, sql.utf16(), -1, &st, nullptr) != SQLITE_OK)
        throw std::runtime_error(QStringLiteral("catalogue: %1").arg(QString::fromUtf8(sqlite3_errmsg(db))).toStdString());
    while (sqlite3_step(st) == SQLITE_ROW) row(st);
    sqlite3_finalize(st);
}

// Column list "( A, B )" starting at tokens[i] (the "("); returns the position after ")".
size_t ReadColumnList(const std::vector<Token>& t, size_t i, QStringList& out) {
    if (i >= t.size() || !t[i].IsSymbol("(")) return i;
    ++i;
    while (i < t.size() && !t[i].IsSymbol(")")) {
        if (t[i].kind == TokenKind::Identifier || t[i].kind == TokenKind::QuotedIdentifier) out << t[i].text.toUpper();
        ++i;
    }
    return i + 1;
}

}  // namespace

QString ConstraintInfo::QualifiedName() const {
    const int dot = int(table.indexOf(QLatin1Char('.')));
    return dot < 0 ? name : table.left(dot) + QLatin1Char('.') + name;
}

QString TableInfo::Schema() const {
    const int dot = int(name.indexOf(QLatin1Char('.')));
    return dot < 0 ? QString() : name.left(dot);
}

QString TableInfo::BareName() const {
    const int dot = int(name.indexOf(QLatin1Char('.')));
    return dot < 0 ? name : name.mid(dot + 1);
}

int Catalogue::CurrentSchemaVersion(sqlite3* db, const char* schema) {
    int version = -1;
    ForEachRow(db, QStringLiteral("PRAGMA %1.schema_version").arg(QLatin1String(schema)), [&](sqlite3_stmt* st) { version = sqlite3_column_int(st, 0); });
    return version;
}

void Catalogue::Load(sqlite3* db) {
    tables_.clear();
    byBareName_.clear();
    constraints_.clear();
    schemaVersion_ = CurrentSchemaVersion(db);
    struct Found {
        QString name, sql;
        bool view;
    };
    std::vector<Found> found;
    ForEachRow(db, QStringLiteral("SELECT name, sql, type = 'view' FROM sqlite_master WHERE type IN ('table', 'view') AND name NOT LIKE 'sqlite_%'"),
               [&](sqlite3_stmt* st) { found.push_back({ColumnText(st, 0), ColumnText(st, 1), sqlite3_column_int(st, 2) != 0}); });
    for (const auto& [name, sql, view] : found) {
        TableInfo info;
        info.name = name.toUpper();
        info.view = view;
        ForEachRow(db, QStringLiteral("PRAGMA table_info(%1)").arg(QuoteIdentifier(name)), [&](sqlite3_stmt* st) {
            const QString column = ColumnText(st, 1).toUpper();
            info.columns << column;
            info.types.insert(column, ColumnText(st, 2).toUpper());
        });
        byBareName_[info.BareName()] << info.name;
        tables_.insert(info.name, info);
        if (view) continue;
        ReadConstraints(info.name, sql);
        ReadUniqueIndexes(db, name);
    }
}

// Named constraints of a CREATE TABLE text: "CONSTRAINT N PRIMARY KEY (..)",
// "CONSTRAINT N UNIQUE (..)", "CONSTRAINT N FOREIGN KEY (..) REFERENCES T (..)", and
// the same written on a column ("C NUMBER CONSTRAINT N PRIMARY KEY").
void Catalogue::ReadConstraints(const QString& table, const QString& createSql) {
    std::vector<Token> t;
    try {
        t = Tokenize(createSql);
    } catch (const OracleError&) {
        return;  // not our DDL dialect; the table still resolves, its constraints go unnamed
    }
    size_t i = 0;
    while (i < t.size() && !t[i].IsSymbol("(")) ++i;
    int depth = 0;
    QString currentColumn;
    bool segmentStart = true;
    for (++i; i < t.size(); ++i) {
        if (t[i].IsSymbol("(")) ++depth;
        if (t[i].IsSymbol(")")) {
            if (depth == 0) break;
            --depth;
        }
        if (depth == 0 && t[i].IsSymbol(",")) {
            segmentStart = true;
            continue;
        }
        if (segmentStart) {
            segmentStart = false;
            const bool tableConstraint = t[i].IsWord("CONSTRAINT") || t[i].IsWord("PRIMARY") || t[i].IsWord("UNIQUE") ||
                                         t[i].IsWord("FOREIGN") || t[i].IsWord("CHECK");
            currentColumn = tableConstraint ? QString() : t[i].text.toUpper();
        }
        if (depth != 0 || !t[i].IsWord("CONSTRAINT") || i + 2 >= t.size()) continue;
        ConstraintInfo c;
        c.name = t[i + 1].text.toUpper();
        c.table = table;
        size_t j = i + 2;
        if (t[j].IsWord("PRIMARY") || t[j].IsWord("UNIQUE")) {
            c.kind = t[j].IsWord("PRIMARY") ? ConstraintInfo::Kind::PrimaryKey : ConstraintInfo::Kind::Unique;
            j += t[j].IsWord("PRIMARY") ? 2 : 1;
            if (j < t.size() && t[j].IsSymbol("(")) j = ReadColumnList(t, j, c.columns);
            else c.columns << currentColumn;
        } else if (t[j].IsWord("FOREIGN") || t[j].IsWord("REFERENCES")) {
            c.kind = ConstraintInfo::Kind::ForeignKey;
            if (t[j].IsWord("FOREIGN")) j = ReadColumnList(t, j + 2, c.columns);
            else c.columns << currentColumn;
            if (j < t.size() && t[j].IsWord("REFERENCES") && j + 1 < t.size()) {
                c.referencedTable = t[j + 1].text.toUpper();
                j = ReadColumnList(t, j + 2, c.referencedColumns);
            }
            // Actions and deferral up to the end of this constraint.
            for (size_t k = j; k < t.size() && !t[k].IsSymbol(",") && !t[k].IsSymbol(")") && !t[k].IsWord("CONSTRAINT"); ++k) {
                if (t[k].IsWord("DELETE") && k + 1 < t.size())
                    c.onDelete = t[k + 1].IsWord("CASCADE") ? QStringLiteral("CASCADE") : t[k + 1].IsWord("SET") ? QStringLiteral("SET NULL") : QString();
                if (t[k].IsWord("DEFERRED")) c.deferred = true;
            }
        } else if (t[j].IsWord("CHECK")) {
            // SQLite names a failed check by its constraint name; the table gives
            // it the schema Oracle's text shows.
            c.kind = ConstraintInfo::Kind::Check;
            constraints_.push_back(c);
            continue;
        } else {
            continue;
        }
        if (!c.columns.isEmpty() && !c.columns.front().isEmpty()) constraints_.push_back(c);
        i = j - 1;
    }
}

// A unique index made by CREATE UNIQUE INDEX is a unique constraint by the index's name.
void Catalogue::ReadUniqueIndexes(sqlite3* db, const QString& table) {
    std::vector<QString> names;
    ForEachRow(db, QStringLiteral("PRAGMA index_list(%1)").arg(QuoteIdentifier(table)), [&](sqlite3_stmt* st) {
        if (sqlite3_column_int(st, 2) == 1 && ColumnText(st, 3) == QLatin1String("c")) names.push_back(ColumnText(st, 1));
    });
    for (const QString& index : names) {
        ConstraintInfo c;
        c.kind = ConstraintInfo::Kind::Unique;
        c.table = table.toUpper();
        const int dot = int(index.lastIndexOf(QLatin1Char('.')));
        c.name = (dot < 0 ? index : index.mid(dot + 1)).toUpper();
        ForEachRow(db, QStringLiteral("PRAGMA index_info(%1)").arg(QuoteIdentifier(index)),
                   [&](sqlite3_stmt* st) { c.columns << ColumnText(st, 2).toUpper(); });
        constraints_.push_back(c);
    }
}

const TableInfo* Catalogue::Find(const QString& fullName) const {
    auto it = tables_.constFind(fullName.toUpper());
    return it == tables_.constEnd() ? nullptr : &it.value();
}

const TableInfo& Catalogue::Resolve(const QStringList& parts) const {
    const QString full = parts.join(QLatin1Char('.')).toUpper();
    if (const TableInfo* t = Find(full)) return *t;
    if (parts.size() == 1) {
        const QStringList candidates = byBareName_.value(full);
        if (candidates.size() == 1) return tables_.find(candidates.front()).value();
        if (candidates.size() > 1)
            throw OracleError(ora::TableMissing, QStringLiteral("table or view %1 does not exist (ambiguous: %2)")
                                                     .arg(full, candidates.join(QLatin1String(", "))));
    }
    throw OracleError(ora::TableMissing, QStringLiteral("table or view %1 does not exist").arg(full));
}

const ConstraintInfo* Catalogue::UniqueOn(const QString& table, const QStringList& columns) const {
    QStringList wanted = columns;
    wanted.sort();
    for (const ConstraintInfo& c : constraints_) {
        if (c.kind == ConstraintInfo::Kind::ForeignKey || c.kind == ConstraintInfo::Kind::Check || c.table.compare(table, Qt::CaseInsensitive) != 0)
            continue;
        QStringList have = c.columns;
        have.sort();
        if (have == wanted) return &c;
    }
    return nullptr;
}

const ConstraintInfo* Catalogue::FindConstraint(const QString& name) const {
    for (const ConstraintInfo& c : constraints_)
        if (c.name.compare(name, Qt::CaseInsensitive) == 0) return &c;
    return nullptr;
}

void LoadSchemaFolder(sqlite3* db, const QString& folder) {
    QDir dir(folder);
    const QStringList files = dir.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name);
    if (files.isEmpty()) throw std::runtime_error(QStringLiteral("no schema files in %1").arg(folder).toStdString());
    for (const QString& name : files) {
        QFile f(dir.filePath(name));
        if (!f.open(QIODevice::ReadOnly))
            throw std::runtime_error(QStringLiteral("cannot read %1").arg(f.fileName()).toStdString());
        const QByteArray ddl = f.readAll();
        char* error = nullptr;
        if (sqlite3_exec(db, ddl.constData(), nullptr, nullptr, &error) != SQLITE_OK) {
            const QString text = QString::fromUtf8(error ? error : "unknown error");
            sqlite3_free(error);
            throw std::runtime_error(QStringLiteral("%1: %2").arg(f.fileName(), text).toStdString());
        }
    }
}

namespace {

QStringList SchemaIndexStatements(const QString& folder) {
    static const QRegularExpression index(QStringLiteral(R"(CREATE\s+(?:UNIQUE\s+)?INDEX\s+IF\s+NOT\s+EXISTS\s[^;]*;)"),
                                          QRegularExpression::CaseInsensitiveOption);
    QStringList statements;
    QDir dir(folder);
    for (const QString& name : dir.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name)) {
        QFile f(dir.filePath(name));
        if (!f.open(QIODevice::ReadOnly)) continue;
        const QString ddl = QString::fromUtf8(f.readAll());
        for (auto it = index.globalMatch(ddl); it.hasNext();) statements << it.next().captured(0).simplified();
    }
    return statements;
}

int UserVersion(sqlite3* db) {
    sqlite3_stmt* st = nullptr;
    int version = 0;
    if (sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
        version = sqlite3_column_int(st, 0);
    sqlite3_finalize(st);
    return version;
}

}  // namespace

int EnsureSchemaIndexes(sqlite3* db, const QString& folder) {
    const QStringList statements = SchemaIndexStatements(folder);
    if (statements.isEmpty()) return 0;
    const QByteArray digest = QCryptographicHash::hash(statements.join(QLatin1Char('\n')).toUtf8(), QCryptographicHash::Md5);
    const int hash = int((quint32(quint8(digest[0])) << 24 | quint32(quint8(digest[1])) << 16 | quint32(quint8(digest[2])) << 8 |
                          quint32(quint8(digest[3]))) & 0x7fffffff) | 1;
    if (UserVersion(db) == hash) return 0;
    const bool own = sqlite3_get_autocommit(db) != 0;
    if (own && sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) return 0;
    bool complete = true;
    for (const QString& sql : statements) {
        // A missing table or column is an older database's; the rest must work.
        char* error = nullptr;
        if (sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &error) != SQLITE_OK) {
            const QString text = QString::fromUtf8(error ? error : "");
            sqlite3_free(error);
            if (!text.startsWith(QLatin1String("no such table")) && !text.startsWith(QLatin1String("no such column"))) {
                if (own) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
                throw std::runtime_error(QStringLiteral("%1: %2").arg(sql, text).toStdString());
            }
            complete = false;
        }
    }
    if (complete) sqlite3_exec(db, QStringLiteral("PRAGMA user_version = %1").arg(hash).toUtf8().constData(), nullptr, nullptr, nullptr);
    if (own) sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    return int(statements.size());
}

}  // namespace oracle
