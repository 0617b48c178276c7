#include "tests/support/DbFixture.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <stdexcept>

#include "platform/db/NativeStatement.h"

namespace testsupport {
namespace {

constexpr int MaxParentDepth = 8;

QString SchemaDir() { return QStringLiteral(TARVO_SOURCE_DIR "/schema"); }

QString ReadFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error(("cannot read " + path).toStdString());
    return QString::fromUtf8(file.readAll());
}

bool IsNumeric(const QString& type) {
    const QString t = type.toUpper();
    return t.contains(u"NUM") || t.contains(u"INT") || t.contains(u"FLOAT") || t.contains(u"REAL") ||
           t.contains(u"DEC") || t.contains(u"DOUB");
}

bool IsDate(const QString& type) {
    const QString t = type.toUpper();
    return t == u"DATE" || t.startsWith(u"TIMESTAMP");
}

// The columns a table's DDL requires by a check "CHECK (COLUMN IS NOT NULL)".
QStringList CheckedNotNull(const QString& ddl) {
    static const QRegularExpression check(QStringLiteral(R"re(CHECK\s*\(\s*"?(\w+)"?\s+IS\s+NOT\s+NULL\s*\))re"),
                                          QRegularExpression::CaseInsensitiveOption);
    QStringList columns;
    for (auto m = check.globalMatch(ddl); m.hasNext();) columns << m.next().captured(1).toUpper();
    return columns;
}

}  // namespace

DbFixture::DbFixture(std::shared_ptr<db::Dialect> dialect) {
    QStringList files;
    for (const QString& name : QDir(SchemaDir()).entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name))
        files << name;
    connection_.Open(QStringLiteral(":memory:"));
    Load(files);
    if (dialect) connection_.SetDialect(std::move(dialect));
}

DbFixture::DbFixture(const QStringList& schemaFiles, std::shared_ptr<db::Dialect> dialect) {
    connection_.Open(QStringLiteral(":memory:"));
    Load(schemaFiles);
    if (dialect) connection_.SetDialect(std::move(dialect));
}

void DbFixture::Load(const QStringList& files) {
    for (const QString& name : files) {
        try {
            Exec(ReadFile(SchemaDir() + u'/' + name));
        } catch (const std::exception& e) {
            throw std::runtime_error(QStringLiteral("%1: %2").arg(name, QString::fromUtf8(e.what())).toStdString());
        }
    }
}

void DbFixture::Exec(const QString& script) {
    connection_.ExecuteScript(script);
}

QString DbFixture::Quote(const QString& identifier) {
    QString q = identifier;
    q.replace(u'"', QStringLiteral("\"\""));
    return u'"' + q + u'"';
}

QString DbFixture::TableName(const QString& table) {
    db::Params p;
    p.Add(QStringLiteral("name"), table);
    const db::Value found = Scalar(
        QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name = :name COLLATE NOCASE"), p);
    if (found.IsNull()) throw std::runtime_error(("no table " + table).toStdString());
    return found.AsString();
}

std::vector<DbFixture::Column> DbFixture::Columns(const QString& table) {
    std::vector<Column> columns;
    db::Params name;
    name.Add(QStringLiteral("name"), table);
    const QStringList checked =
        CheckedNotNull(Scalar(QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'table' AND name = :name"), name)
                           .AsString());
    db::NativeStatement st(connection_, QStringLiteral("PRAGMA table_info(%1)").arg(Quote(table)));
    while (st.Step()) {
        Column c;
        c.name = st.ColumnValue(1).AsString();
        c.type = st.ColumnValue(2).AsString();
        c.key = st.ColumnValue(5).AsInteger() > 0;
        c.checked = checked.contains(c.name.toUpper());
        c.required = (st.ColumnValue(3).AsInteger() != 0 || c.key || c.checked) && st.ColumnValue(4).IsNull();
        columns.push_back(c);
    }
    return columns;
}

db::Value DbFixture::Scalar(const QString& sql, const db::Params& params) {
    db::NativeStatement st(connection_, sql);
    st.Bind(params);
    return st.Step() ? st.ColumnValue(0) : db::Value();
}

int DbFixture::Count(const QString& table) {
    return Scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(Quote(TableName(table)))).AsInteger();
}

db::Value DbFixture::ParentKey(const QString& table, const QString& column, int depth) {
    db::NativeStatement fks(connection_, QStringLiteral("PRAGMA foreign_key_list(%1)").arg(Quote(table)));
    while (fks.Step()) {
        if (fks.ColumnValue(3).AsString().compare(column, Qt::CaseInsensitive) != 0) continue;
        const QString parent = fks.ColumnValue(2).AsString();
        QString parentColumn = fks.ColumnValue(4).AsString();
        if (parentColumn.isEmpty()) {
            for (const Column& c : Columns(parent))
                if (c.key) parentColumn = c.name;
        }
        const db::Value existing =
            Scalar(QStringLiteral("SELECT %1 FROM %2 LIMIT 1").arg(Quote(parentColumn), Quote(parent)));
        if (!existing.IsNull()) return existing;
        if (depth >= MaxParentDepth) throw std::runtime_error("foreign keys nest too deep for default rows");
        const std::int64_t rowid = InsertRow(parent, {}, depth + 1);
        db::Params p;
        p.Add(QStringLiteral("r"), rowid);
        return Scalar(QStringLiteral("SELECT %1 FROM %2 WHERE rowid = :r").arg(Quote(parentColumn), Quote(parent)), p);
    }
    return db::Value();
}

db::Value DbFixture::DefaultFor(const QString& table, const Column& column, int depth) {
    const db::Value parent = ParentKey(table, column.name, depth);
    if (!parent.IsNull()) return parent;
    if (IsDate(column.type)) return db::Value(QDateTime(QDate(2000, 1, 1), QTime(0, 0)));
    if (IsNumeric(column.type)) {
        if (!column.key) return db::Value(0);
        return Scalar(QStringLiteral("SELECT COALESCE(MAX(%1), 0) + 1 FROM %2").arg(Quote(column.name), Quote(table)));
    }
    if (!column.key && !column.checked) return db::Value(QStringLiteral("X"));
    return db::Value(QStringLiteral("X") + QString::number(Count(table) + 1));
}

std::int64_t DbFixture::InsertRow(const QString& table, const ColumnValues& values, int depth) {
    QStringList names, binds;
    db::Params params;
    auto given = [&](const QString& name) {
        for (const auto& [n, v] : values)
            if (n.compare(name, Qt::CaseInsensitive) == 0) return true;
        return false;
    };
    for (const auto& [name, value] : values) {
        names << Quote(name);
        binds << QStringLiteral(":p%1").arg(params.Count());
        params.Add(binds.last(), value);
    }
    for (const Column& c : Columns(table)) {
        if (!c.required || given(c.name)) continue;
        names << Quote(c.name);
        binds << QStringLiteral(":p%1").arg(params.Count());
        params.Add(binds.last(), DefaultFor(table, c, depth));
    }
    const QString sql = names.isEmpty()
                            ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(Quote(table))
                            : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                  .arg(Quote(table), names.join(QStringLiteral(", ")), binds.join(QStringLiteral(", ")));
    connection_.ExecuteNative(sql, params);
    return connection_.LastInsertRowId();
}

std::int64_t DbFixture::Insert(const QString& table, const ColumnValues& values) {
    return InsertRow(TableName(table), values, 0);
}

ColumnValues WithValues(ColumnValues defaults, const ColumnValues& given) {
    for (const auto& [column, value] : given) {
        bool replaced = false;
        for (auto& [c, v] : defaults)
            if (c.compare(column, Qt::CaseInsensitive) == 0) v = value, replaced = true;
        if (!replaced) defaults.emplace_back(column, value);
    }
    return defaults;
}

}  // namespace testsupport
