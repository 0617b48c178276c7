// tarvo-sql: the check of the system's Oracle statements for developers and the
// plants' IT staff: it translates a statement, or runs it on a database file with the
// bind values the system would give, as the host's session runs it. `--help` tells
// how (kUsage below).
#include <sqlite3.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTextStream>
#include <cstdio>
#include <iostream>
#include <optional>

#include "host/HandOver.h"
#include "host/HostDatabase.h"
#include "platform/db/Connection.h"
#include "platform/db/oracle/Catalogue.h"
#include "platform/db/oracle/OracleDialect.h"

namespace {

// Takes an Oracle statement from standard input and prints the SQLite text it becomes, or runs it
// on a database file. Parse turns the arguments into an Options, which main hands to Translate or
// Run. Translate works on an in-memory database filled by SchemaCache; Run opens the named file,
// loads the schema when it has no tables and opens the host's session. Both prepare the session
// once the tables exist and read the input only after that. Errors reach main as exceptions:
// UsageError gives status 2, other ones 1.
const char* const kUsage =
    "usage: tarvo-sql translate [--schema DIR] < statement.sql\n"
    "       tarvo-sql run DBFILE [--schema DIR] [--user NAME] [--bind NAME=VALUE]... < statement.sql\n"
    "       tarvo-sql --help\n"
    "\n"
    "Reads one Oracle statement or PL/SQL block of the system on standard input.\n"
    "  translate  prints the SQLite text it becomes (a block: each of its statements).\n"
    "  run        runs it on the database file DBFILE with the host's database packages,\n"
    "             as the host's session does: a query prints its rows, another statement\n"
    "             the rows it changed, a block \"block done\" and then each bind value as\n"
    "             NAME = VALUE (OUT values included). A file without tables first gets\n"
    "             the schema.\n"
    "\n"
    "The session of run is the host's own: its user is the setting Session/User (by\n"
    "  default DEMO) and its current company the setting Session/Company (by default\n"
    "  1). --user NAME makes NAME the session user instead: what the user may see\n"
    "  (TARVO.PERMISSAO_EMPRESA, the function USER) follows it.\n"
    "\n"
    "--bind NAME=VALUE gives the parameter :NAME (repeat it for each one). VALUE is\n"
    "  a number   when it reads as one: 42, -7, 1234.56 or 1234,56 (no group marks);\n"
    "  a date     when written dd/mm/yyyy, with hh:mm or hh:mm:ss after a blank;\n"
    "  NULL       when empty (NAME=);\n"
    "  text       otherwise, and always when put between single quotes: CEP='01310100'\n"
    "             keeps its leading zero, CODIGO='42' is the text 42 (quote the whole\n"
    "             argument in the shell: --bind \"CEP='01310100'\").\n"
    "\n"
    "The schema folder (the tables the statements are checked against) is, in order:\n"
    "  --schema DIR; the host's, that is the setting Database/Schema (tarvo.ini beside\n"
    "  the program, or the file named by TARVO_INI, or the environment variable\n"
    "  TARVO_DATABASE_SCHEMA), by default the schema folder of the build the program\n"
    "  comes from; a folder \"schema\" beside the program or above it. A database file\n"
    "  that has tables needs none. translate keeps the tables it makes of a schema\n"
    "  folder in the user's cache folder (tarvo-sql/ under ~/.cache or\n"
    "  $XDG_CACHE_HOME), made again whenever a schema file changes.\n"
    "\n"
    "Exit status: 0 done, 1 the statement failed (the error text on standard error),\n"
    "2 a malformed command line.\n";

// After Parse, command is translate or run, and database is filled exactly when it is run. An
// empty schema or user means the option was not given, so FindSchema and OpenSession fall back on
// the settings.
struct Options {
    QString command, database, schema, user;
    db::Params binds;
};

struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

bool HasDdl(const QString& folder) {
    return !folder.isEmpty() && !QDir(folder).entryList({QStringLiteral("*.sql")}, QDir::Files).isEmpty();
}

// The folder the host creates a database from, else one that ships with the tool.
QString FindSchema(const QString& given) {
    if (!given.isEmpty()) return given;
    QStringList tried;
    const QString configured = host::HostDatabase::SchemaFolder();
    if (HasDdl(configured)) return configured;
    tried << configured;
    QDir dir(QCoreApplication::applicationDirPath());
    // Six folders are tried at most, the program's own and five above it: for /opt/a/bin that is
    // /opt/a/bin/schema, /opt/a/schema, /opt/schema and /schema, where cdUp fails at the root and
    // ends the search.
    for (int up = 0; up < 6; ++up) {
        const QString beside = dir.filePath(QStringLiteral("schema"));
        if (HasDdl(beside)) return beside;
        if (!dir.cdUp()) break;
    }
    tried << QStringLiteral("schema beside or above %1").arg(QCoreApplication::applicationDirPath());
    throw std::runtime_error(QStringLiteral("schema folder not found (tried %1; use --schema DIR or the setting Database/Schema)")
                                 .arg(tried.join(QStringLiteral(", ")))
                                 .toStdString());
}

// Gives nothing for text that is not a number, so AddBind can try the next reading. 42 becomes an
// integer; 1234,56 fails toLongLong, has its comma turned into a point and becomes the real
// 1234.56. A whole number beyond 64 bits also ends up as a real and can lose digits.
std::optional<db::Value> NumberValue(const QString& text) {
    static const QRegularExpression number(QStringLiteral("^[+-]?(\\d+([.,]\\d*)?|[.,]\\d+)$"));
    if (!number.match(text).hasMatch()) return std::nullopt;
    bool ok = false;
    const qlonglong whole = text.toLongLong(&ok);
    if (ok) return db::Value(std::int64_t(whole));
    const double real = QString(text).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    return ok ? std::optional<db::Value>(db::Value(real)) : std::nullopt;
}

// The pattern decides whether the text is meant as a date, the formats whether it is one.
// 01/02/2024 10:30 fails the first format and passes the second; 31/02/2024 matches the pattern
// but no format, and is an error rather than a text bind.
std::optional<db::Value> DateValue(const QString& text) {
    static const QRegularExpression date(QStringLiteral("^\\d{2}/\\d{2}/\\d{4}( \\d{2}:\\d{2}(:\\d{2})?)?$"));
    if (!date.match(text).hasMatch()) return std::nullopt;
    for (const QString& format : {QStringLiteral("dd/MM/yyyy"), QStringLiteral("dd/MM/yyyy HH:mm"), QStringLiteral("dd/MM/yyyy HH:mm:ss")}) {
        const QDateTime value = QDateTime::fromString(text, format);
        if (value.isValid()) return db::Value(value);
    }
    throw UsageError(QStringLiteral("not a date: %1").arg(text).toStdString());
}

// NAME=VALUE typed as the help says.
void AddBind(db::Params& params, const QString& argument) {
    // The first equals sign splits the argument, so the value may hold more of them: A=b=c binds
    // b=c to A. Without a sign, equals is -1 and left returns the whole argument, which is why the
    // check below tests equals as well as the name.
    const qsizetype equals = argument.indexOf(QLatin1Char('='));
    const QString name = argument.left(equals).trimmed().remove(0, argument.startsWith(QLatin1Char(':')) ? 1 : 0);
    if (equals <= 0 || name.isEmpty()) throw UsageError("--bind takes NAME=VALUE");
    const QString text = argument.mid(equals + 1);
    db::Value value;
    // Quotes force text: '42' loses its quotes and skips the number and date readings. The size
    // test stops a lone quote, which both starts and ends the text, from being cut as a pair.
    if (text.size() >= 2 && text.startsWith(QLatin1Char('\'')) && text.endsWith(QLatin1Char('\''))) {
        value = text.mid(1, text.size() - 2);
    } else if (!text.isEmpty()) {
        if (auto number = NumberValue(text)) value = *number;
        else if (auto date = DateValue(text)) value = *date;
        else value = text;
    }
    // Binds go in as InOut, since the command line does not tell IN from OUT; Run can then print
    // what a block wrote into them.
    params.Add(name, value, db::ParamDirection::InOut);
}

// A blank name is refused here because an empty user in Options means no --user, and OpenSession
// would quietly keep the configured one.
QString UserName(const QString& argument) {
    const QString name = argument.trimmed();
    if (name.isEmpty()) throw UsageError("--user takes the user's name");
    return name;
}

// Options may stand anywhere among the plain arguments, the first of which is the command and the
// second, for run only, the file. Checks that pair a command with its options therefore wait until
// the loop ends: --user DEMO translate is caught only there.
Options Parse(QStringList args) {
    Options o;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a == QLatin1String("--schema") || a == QLatin1String("--bind") || a == QLatin1String("--user")) {
            if (i + 1 >= args.size()) throw UsageError((a + QStringLiteral(" takes a value")).toStdString());
            if (a == QLatin1String("--schema")) o.schema = args[i + 1];
            else if (a == QLatin1String("--user")) o.user = UserName(args[i + 1]);
            else AddBind(o.binds, args[i + 1]);
            ++i;
        } else if (o.command.isEmpty()) {
            o.command = a;
        } else if (o.command == QLatin1String("run") && o.database.isEmpty()) {
            o.database = a;
        } else {
            throw UsageError(("unexpected argument: " + a).toStdString());
        }
    }
    if (o.command == QLatin1String("translate") && !o.binds.IsEmpty()) throw UsageError("--bind goes with run");
    if (o.command == QLatin1String("translate") && !o.user.isEmpty()) throw UsageError("--user goes with run");
    if (o.command == QLatin1String("run") && o.database.isEmpty()) throw UsageError("run takes the database file");
    if (o.command != QLatin1String("translate") && o.command != QLatin1String("run")) throw UsageError("no command");
    return o;
}

QString ReadInput() {
    QTextStream in(stdin);
    return in.readAll().trimmed();
}

QString Shown(const db::Value& v) { return v.IsNull() ? QStringLiteral("NULL") : v.AsString(); }

bool HasTables(db::Connection& connection) {
    db::NativeStatement st(connection, QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table'"));
    return st.Step();
}

// The schema's tables as a database, kept between calls: running the DDL takes
// seconds (each ALTER TABLE makes the engine read the whole schema again), and an
// IT person checking statements one by one should not wait for it each time. The
// database the DDL makes is saved in the user's cache folder under a digest of the
// schema files' names and contents, so a changed file makes a new one, and is
// copied into memory the next time. A cache that cannot be read or written is
// passed over: the DDL then runs as before.
class SchemaCache {
public:
    // path_ stays empty when there is no cache folder or a schema file can't be read, and that
    // empty path is the sign by which Load and Save pass the cache over.
    explicit SchemaCache(const QString& folder) : folder_(folder) {
        const QString dir = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
        const QByteArray digest = Digest();
        if (!dir.isEmpty() && !digest.isEmpty())
            path_ = QDir(dir).filePath(QStringLiteral("tarvo-sql/schema-%1.db").arg(QString::fromLatin1(digest.toHex())));
    }

    // Fills the empty in-memory database of `connection` with the schema.
    void Load(db::Connection& connection) {
        if (!path_.isEmpty() && Restore(connection)) return;
        // Handle must be asked for after Restore: a failed Restore closes and reopens the
        // connection, and a handle taken earlier would be stale.
        oracle::LoadSchemaFolder(connection.Handle(), folder_);
        Save(connection);
    }

private:
    // Names and contents of the DDL files, in the order they run; empty when one
    // can't be read (the DDL's own load then says which).
    QByteArray Digest() const {
        QCryptographicHash hash(QCryptographicHash::Sha256);
        // The digest covers the schema files and the SQLite version, not the loader. When
        // LoadSchemaFolder comes to make other tables from the same files, this text has to
        // change, or old caches would still be used.
        hash.addData(QByteArrayLiteral("tarvo-sql schema cache 1\n"));
        hash.addData(QByteArray(sqlite3_libversion()));
        const QDir dir(folder_);
        for (const QString& name : dir.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name)) {
            QFile file(dir.filePath(name));
            if (!file.open(QIODevice::ReadOnly)) return {};
            const QByteArray content = file.readAll();
            hash.addData(name.toUtf8() + '\0' + QByteArray::number(content.size()) + '\0');
            hash.addData(content);
        }
        return hash.result();
    }

    bool Restore(db::Connection& connection) const {
        if (!QFile::exists(path_)) return false;
        sqlite3* cached = nullptr;
        bool done = false;
        if (sqlite3_open_v2(QFile::encodeName(path_).constData(), &cached, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            if (sqlite3_backup* copy = sqlite3_backup_init(connection.Handle(), "main", cached, "main")) {
                done = sqlite3_backup_step(copy, -1) == SQLITE_DONE;
                // The finish call stands before "&& done" so that it runs even after a failed
                // step: it frees the backup, which must be gone before cached is closed.
                done = sqlite3_backup_finish(copy) == SQLITE_OK && done;
            }
        }
        // Closed even when the open failed, since SQLite usually hands back a handle then too;
        // closing a null one does nothing.
        sqlite3_close(cached);
        if (done) return true;
        // A damaged cache: the schema is made again and the cache with it.
        QFile::remove(path_);
        // A copy that stopped midway may have left pages behind; closing an in-memory database
        // discards them, and the DDL needs an empty one.
        connection.Close();
        connection.Open(QStringLiteral(":memory:"));
        return false;
    }

    // Written under a name of its own and then renamed, so that a run at the same
    // time reads either no cache or a whole one.
    void Save(db::Connection& connection) const {
        if (path_.isEmpty() || !QDir().mkpath(QFileInfo(path_).path())) return;
        const QString part = path_ + QStringLiteral(".%1.part").arg(QCoreApplication::applicationPid());
        // VACUUM INTO refuses a target that already has content, such as one left by a broken-off
        // run with the same process number.
        QFile::remove(part);
        db::Params target;
        target.Add(QStringLiteral("TARGET"), part);
        try {
            connection.ExecuteNative(QStringLiteral("VACUUM INTO :TARGET"), target);
        } catch (const std::exception&) {
            QFile::remove(part);
            return;
        }
        if (std::rename(QFile::encodeName(part).constData(), QFile::encodeName(path_).constData()) != 0) QFile::remove(part);
    }

    QString folder_;
    QString path_;
};

int Translate(const QString& schema) {
    db::Connection connection;
    connection.Open(QStringLiteral(":memory:"));
    // Load comes before PrepareSession, so the cache is saved before the session is prepared, and
    // that step runs alike on a restored and a freshly made database.
    SchemaCache(schema).Load(connection);
    host::HostDatabase::PrepareSession(connection);
    auto* dialect = dynamic_cast<oracle::OracleDialect*>(connection.GetDialect());
    if (!dialect) throw std::runtime_error("the host's session has no Oracle dialect");
    QTextStream out(stdout);
    for (const QString& sql : dialect->Describe(ReadInput())) out << sql << ";\n";
    return 0;
}

// Needs st bound but not yet stepped, or its first rows would be missing. The header comes from
// the statement itself, so an empty result still prints its column names, followed by "(0 rows)".
void PrintRows(db::NativeStatement& st) {
    QTextStream out(stdout);
    QStringList header;
    for (int i = 0; i < st.ColumnCount(); ++i) header << st.ColumnName(i);
    out << header.join(QStringLiteral(" | ")) << "\n";
    int rows = 0;
    while (st.Step()) {
        QStringList line;
        for (int i = 0; i < st.ColumnCount(); ++i) line << Shown(st.ColumnValue(i));
        out << line.join(QStringLiteral(" | ")) << "\n";
        ++rows;
    }
    out << "(" << rows << (rows == 1 ? " row)\n" : " rows)\n");
}

// The host's own session, as tarvo-host opens it before it binds a library, so that
// routines that depend on the session user or company answer as on the host.
void OpenSession(db::Connection& connection, const QString& user) {
    host::HandOver session = host::HandOver::FromSettings();
    if (!user.isEmpty()) session.user = user;
    host::OpenHostSession(connection, session, false);
}

int Run(const Options& o) {
    db::Connection connection;
    connection.Open(o.database);
    // FindSchema runs only for a file without tables, so a filled database works where no schema
    // folder can be found.
    if (!HasTables(connection)) oracle::LoadSchemaFolder(connection.Handle(), FindSchema(o.schema));
    host::HostDatabase::PrepareSession(connection);
    OpenSession(connection, o.user);
    const QString sql = ReadInput();
    // A copy, because Execute writes OUT values into the parameters and o is const.
    db::Params params = o.binds;
    QTextStream out(stdout);
    if (!connection.Translate(sql).isBlock) {
        db::NativeStatement st = connection.Prepare(sql);
        // Columns tell a query from other statements. A plain UPDATE has none, so it is only
        // prepared here and not stepped, and Execute below runs it for the first time.
        if (st.ColumnCount() > 0) {
            st.Bind(params);
            PrintRows(st);
            return 0;
        }
    }
    bool block = false;
    const int changed = connection.Execute(sql, params, &block);
    if (!block) {
        out << QStringLiteral("%1 row(s) changed\n").arg(changed);
        return 0;
    }
    out << "block done\n";
    for (int i = 0; i < params.Count(); ++i) out << params[i].Name() << " = " << Shown(params[i].Value()) << "\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.contains(QStringLiteral("--help")) || args.contains(QStringLiteral("-h"))) {
        std::cout << kUsage;
        return 0;
    }
    try {
        const Options o = Parse(args);
        if (o.command == QLatin1String("translate")) return Translate(FindSchema(o.schema));
        return Run(o);
    } catch (const UsageError& e) {
        // This handler must stay ahead of the next: UsageError is a std::exception too and would
        // otherwise end with 1 and no usage text.
        std::cerr << e.what() << "\n\n" << kUsage;
        return 2;
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
}
