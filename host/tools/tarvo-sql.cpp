// tarvo-sql: the developer's check of the system's Oracle statements.
//   tarvo-sql translate [--schema DIR]   reads a statement or block on standard input
//                                        and prints the SQLite text (a block: each of
//                                        its statements, in order)
//   tarvo-sql run DBFILE [--schema DIR]  runs it on the database file (a new file gets
//                                        the schema first) and prints the rows
// The catalogue comes from the schema/ folder that ships with the tool (found beside
// the program or above it, or given with --schema). Failures print the error text
// and exit with status 1. The host database's own packages (PKG_TARVO, ...) are
// registered, so statements that call them translate and run.
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextStream>
#include <cstdio>
#include <iostream>

#include "host/dbpackages/DbPackages.h"
#include "platform/db/Connection.h"
#include "platform/db/oracle/Catalogue.h"
#include "platform/db/oracle/OracleDialect.h"

namespace {

int Usage() {
    std::cerr << "usage: tarvo-sql translate [--schema DIR] < statement.sql\n"
                 "       tarvo-sql run DBFILE [--schema DIR] < statement.sql\n";
    return 2;
}

// The schema folder: --schema, else "schema" beside the program or in a folder above it.
QString FindSchema(const QString& given) {
    if (!given.isEmpty()) return given;
    QDir dir(QCoreApplication::applicationDirPath());
    for (int up = 0; up < 6; ++up) {
        if (dir.exists(QStringLiteral("schema")) && !QDir(dir.filePath(QStringLiteral("schema"))).entryList({QStringLiteral("*.sql")}).isEmpty())
            return dir.filePath(QStringLiteral("schema"));
        if (!dir.cdUp()) break;
    }
    throw std::runtime_error("schema folder not found (use --schema DIR)");
}

QString ReadInput() {
    QTextStream in(stdin);
    return in.readAll().trimmed();
}

bool HasTables(db::Connection& connection) {
    db::NativeStatement st(connection, QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table'"));
    return st.Step();
}

int Translate(const QString& schema) {
    db::Connection connection;
    connection.Open(QStringLiteral(":memory:"));
    oracle::LoadSchemaFolder(connection.Handle(), schema);
    host::dbpackages::RegisterAll(connection);
    auto dialect = std::make_shared<oracle::OracleDialect>();
    connection.SetDialect(dialect);
    QTextStream out(stdout);
    for (const QString& sql : dialect->Describe(ReadInput())) out << sql << ";\n";
    return 0;
}

void PrintRows(db::NativeStatement& st) {
    QTextStream out(stdout);
    QStringList header;
    for (int i = 0; i < st.ColumnCount(); ++i) header << st.ColumnName(i);
    out << header.join(QStringLiteral(" | ")) << "\n";
    int rows = 0;
    while (st.Step()) {
        QStringList line;
        for (int i = 0; i < st.ColumnCount(); ++i) {
            const db::Value v = st.ColumnValue(i);
            line << (v.IsNull() ? QStringLiteral("NULL") : v.AsString());
        }
        out << line.join(QStringLiteral(" | ")) << "\n";
        ++rows;
    }
    out << "(" << rows << (rows == 1 ? " row)\n" : " rows)\n");
}

int Run(const QString& file, const QString& schema) {
    db::Connection connection;
    connection.Open(file);
    if (!HasTables(connection)) oracle::LoadSchemaFolder(connection.Handle(), schema);
    host::dbpackages::RegisterAll(connection);
    connection.SetDialect(std::make_shared<oracle::OracleDialect>());
    const QString sql = ReadInput();
    const db::Translation t = connection.Translate(sql);
    if (!t.isBlock && sql.section(QLatin1Char(' '), 0, 0).trimmed().compare(QLatin1String("SELECT"), Qt::CaseInsensitive) == 0) {
        db::NativeStatement st = connection.Prepare(sql);
        st.Bind({});
        PrintRows(st);
        return 0;
    }
    const int changed = connection.Execute(sql);
    QTextStream(stdout) << (t.isBlock ? QStringLiteral("block done\n") : QStringLiteral("%1 row(s) changed\n").arg(changed));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    QString schema;
    const int at = int(args.indexOf(QStringLiteral("--schema")));
    if (at >= 0) {
        if (at + 1 >= args.size()) return Usage();
        schema = args[at + 1];
        args.remove(at, 2);
    }
    try {
        if (args.size() == 1 && args[0] == QLatin1String("translate")) return Translate(FindSchema(schema));
        if (args.size() == 2 && args[0] == QLatin1String("run")) return Run(args[1], FindSchema(schema));
        return Usage();
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
}
