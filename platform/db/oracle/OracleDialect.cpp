#include "platform/db/oracle/OracleDialect.h"

#include <QSet>
#include <sqlite3.h>

#include "platform/db/Connection.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/StatementLog.h"
#include "platform/db/oracle/BlockInterpreter.h"
#include "platform/db/oracle/ErrorTexts.h"
#include "platform/db/oracle/OracleError.h"
#include "platform/db/oracle/Parser.h"
#include "platform/db/oracle/functions/Functions.h"

namespace oracle {

using db::Value;
using db::ValueKind;

// Per-connection state of the engine functions the dialect registers. The engine
// owns it (freed when ORA_NEXTVAL is registered again or the connection closes), so
// it lives exactly as long as the functions that read it, whatever becomes of the
// dialect.
struct OracleDialect::Session {
    db::Connection* connection = nullptr;
    sqlite3* handle = nullptr;
    QHash<QString, Value> currval;  // sequence -> last NEXTVAL of this session
    QSet<QString> routines;         // stored functions made engine functions
};

namespace {

const char* const kSequenceTable = "SYS.ORA_SEQUENCES";

Value FromEngine(sqlite3_value* v) {
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER: return Value(std::int64_t(sqlite3_value_int64(v)));
    case SQLITE_FLOAT: return Value(sqlite3_value_double(v));
    case SQLITE_TEXT: {
        // By its length: a NUL inside the text is part of the value.
        const auto* text = static_cast<const char16_t*>(sqlite3_value_text16(v));
        return Value(QString::fromUtf16(text, sqlite3_value_bytes16(v) / 2));
    }
    case SQLITE_BLOB:
        return Value::Blob(QByteArray(static_cast<const char*>(sqlite3_value_blob(v)), sqlite3_value_bytes(v)));
    default: return Value();
    }
}

void ToEngine(sqlite3_context* ctx, const Value& v) {
    switch (v.Kind()) {
    case ValueKind::Null: sqlite3_result_null(ctx); break;
    case ValueKind::Integer: sqlite3_result_int64(ctx, v.AsLargeInt()); break;
    case ValueKind::Float: sqlite3_result_double(ctx, v.AsFloat()); break;
    case ValueKind::DateTime: sqlite3_result_double(ctx, Value::DateTimeToDays(v.AsDateTime())); break;
    case ValueKind::Text: {
        const QString s = v.AsString();
        if (s.isEmpty()) sqlite3_result_null(ctx);
        else sqlite3_result_text16(ctx, s.utf16(), int(s.size() * 2), SQLITE_TRANSIENT);
        break;
    }
    case ValueKind::Blob: {
        const QByteArray b = v.AsBytes();
        sqlite3_result_blob(ctx, b.constData(), int(b.size()), SQLITE_TRANSIENT);
        break;
    }
    }
}

void ResultError(sqlite3_context* ctx, const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    sqlite3_result_error(ctx, utf8.constData(), int(utf8.size()));
}

void Exec(sqlite3* db, const QString& sql) {
    char* error = nullptr;
    const int rc = sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &error);
    const QString text = QString::fromUtf8(error ? error : "");
    sqlite3_free(error);
    if (rc != SQLITE_OK) throw db::DatabaseError(text, rc);
}

// The next number of a sequence, a row of the sequence table. A name without
// schema finds the one sequence of that name in any schema.
std::optional<double> NextValue(sqlite3* db, const QString& name, QString& fullName) {
    const QString sql = QStringLiteral(
        "UPDATE \"%1\" SET LAST_NUMBER = LAST_NUMBER + INCREMENT_BY WHERE SEQUENCE_NAME = "
        "(SELECT SEQUENCE_NAME FROM \"%1\" WHERE SEQUENCE_NAME = ?1 OR "
        "(instr(?1, '.') = 0 AND substr(SEQUENCE_NAME, instr(SEQUENCE_NAME, '.') + 1) = ?1)) "
        "RETURNING LAST_NUMBER, SEQUENCE_NAME").arg(QLatin1String(kSequenceTable));
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare16_v2(db, sql.utf16(), -1, &st, nullptr) != SQLITE_OK) {
        sqlite3_finalize(st);
        return std::nullopt;
    }
    sqlite3_bind_text16(st, 1, name.utf16(), int(name.size() * 2), SQLITE_TRANSIENT);
    std::optional<double> value;
    if (sqlite3_step(st) == SQLITE_ROW) {
        value = sqlite3_column_double(st, 0);
        fullName = QString::fromUtf16(static_cast<const char16_t*>(sqlite3_column_text16(st, 1)));
    }
    while (sqlite3_step(st) == SQLITE_ROW) {
    }
    sqlite3_finalize(st);
    return value;
}

QString Arg0Upper(sqlite3_value** argv) {
    const auto* p = static_cast<const char16_t*>(sqlite3_value_text16(argv[0]));
    return p ? QString::fromUtf16(p).toUpper() : QString();
}

void NextvalFunction(sqlite3_context* ctx, int, sqlite3_value** argv) {
    auto* session = static_cast<OracleDialect::Session*>(sqlite3_user_data(ctx));
    const QString name = Arg0Upper(argv);
    QString full;
    const auto value = NextValue(session->handle, name, full);
    if (!value) return ResultError(ctx, OracleError::Format(ora::SequenceMissing, QStringLiteral("sequence %1 does not exist").arg(name)));
    session->currval.insert(full.toUpper(), Value(*value));
    session->currval.insert(name, Value(*value));
    sqlite3_result_double(ctx, *value);
}

void CurrvalFunction(sqlite3_context* ctx, int, sqlite3_value** argv) {
    auto* session = static_cast<OracleDialect::Session*>(sqlite3_user_data(ctx));
    const QString name = Arg0Upper(argv);
    auto it = session->currval.constFind(name);
    if (it == session->currval.constEnd())
        return ResultError(ctx, OracleError::Format(ora::CurrvalUndefined, QStringLiteral("sequence %1.CURRVAL is not yet defined in this session").arg(name)));
    ToEngine(ctx, *it);
}

// USER is the session's user as the log-in recorded it on the connection.
void UserFunction(sqlite3_context* ctx, int, sqlite3_value**) {
    auto* connection = static_cast<db::Connection*>(sqlite3_user_data(ctx));
    const Value user = connection->SessionValue(QStringLiteral("USER"));
    if (!user.IsNull()) return ToEngine(ctx, user);
    const SessionSettings* settings = SessionSettings::Of(connection->Handle());
    ToEngine(ctx, settings ? Value(settings->user) : Value());
}

struct RoutineFunction {
    db::Connection* connection;
    QString name;
};

// A stored function of the connection's routines, looked up at each call so that
// a routine registered again takes effect at once.
void CallRoutine(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    auto* r = static_cast<RoutineFunction*>(sqlite3_user_data(ctx));
    std::vector<Value> args;
    for (int i = 0; i < argc; ++i) args.push_back(FromEngine(argv[i]));
    // No exception may cross the engine's C frames.
    try {
        const db::Routines::Function* function = r->connection->Routines().FindFunction(r->name);
        if (!function) return ResultError(ctx, OracleError::Format(ora::InvalidIdentifier, QStringLiteral("\"%1\": invalid identifier").arg(r->name)));
        ToEngine(ctx, (*function)(*r->connection, args));
    } catch (const std::exception& e) {
        ResultError(ctx, QString::fromUtf8(e.what()));
    } catch (...) {
        ResultError(ctx, QStringLiteral("%1 failed").arg(r->name));
    }
}

QString Conditions(const QStringList& left, const QString& leftRow, const QStringList& right, const QString& rightRow, const QString& joiner) {
    QStringList parts;
    for (int i = 0; i < left.size() && i < right.size(); ++i)
        parts << (leftRow.isEmpty() ? QuoteIdentifier(left[i]) : leftRow + QLatin1Char('.') + QuoteIdentifier(left[i])) + QStringLiteral(" = ") +
                     rightRow + QLatin1Char('.') + QuoteIdentifier(right[i]);
    return parts.join(joiner);
}

}  // namespace

OracleDialect::OracleDialect() = default;
OracleDialect::~OracleDialect() = default;

void OracleDialect::Attach(db::Connection& connection) {
    connection_ = &connection;
    sqlite3* db = connection.Handle();
    // A double-quoted name that matches no column must fail, not turn into a text.
    sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
    Exec(db, QStringLiteral("PRAGMA case_sensitive_like = ON"));
    Exec(db, QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS \"DUAL\" (DUMMY VARCHAR2(1)); "
                            "INSERT INTO temp.\"DUAL\" SELECT 'X' WHERE NOT EXISTS (SELECT 1 FROM temp.\"DUAL\")"));
    RegisterEngineFunctions(connection);
    cache_.clear();
    blocks_.clear();
    catalogue_.reset();
    Current();
}

static void NoValue(sqlite3_context* ctx, int, sqlite3_value**) { sqlite3_result_null(ctx); }

void OracleDialect::RegisterEngineFunctions(db::Connection& connection) {
    sqlite3* db = connection.Handle();
    // Whoever registered the function library on this connection first (the host,
    // a test with a fixed clock) keeps its settings; otherwise settings owned by the
    // engine (freed with the connection) serve.
    if (!SessionSettings::Of(db)) {
        auto* settings = new SessionSettings;
        sqlite3_create_function_v2(db, "ORA_SESSION_SETTINGS", 0, SQLITE_UTF8, settings, NoValue, nullptr, nullptr,
                                   [](void* p) { delete static_cast<SessionSettings*>(p); });
        RegisterFunctions(db, settings);
    }
    session_ = new Session;
    session_->connection = &connection;
    session_->handle = db;
    sqlite3_create_function_v2(db, "ORA_NEXTVAL", 1, SQLITE_UTF8, session_, NextvalFunction, nullptr, nullptr,
                               [](void* p) { delete static_cast<Session*>(p); });
    sqlite3_create_function_v2(db, "ORA_CURRVAL", 1, SQLITE_UTF8, session_, CurrvalFunction, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(db, "ORA_USER", 0, SQLITE_UTF8, &connection, UserFunction, nullptr, nullptr, nullptr);
    RegisterNewRoutines();
}

// Stored functions become engine functions named by db::Routines::EngineName; one
// registered after the dialect was attached is picked up at the next new statement.
void OracleDialect::RegisterNewRoutines() {
    if (!connection_ || !connection_->IsOpen() || !session_) return;
    Session& session = *session_;
    for (const QString& name : connection_->Routines().FunctionNames()) {
        if (session.routines.contains(name)) continue;
        session.routines.insert(name);
        auto* routine = new RoutineFunction{connection_, name};
        sqlite3_create_function_v2(connection_->Handle(), db::Routines::EngineName(name).toUtf8().constData(), -1, SQLITE_UTF8, routine,
                                   CallRoutine, nullptr, nullptr, [](void* p) { delete static_cast<RoutineFunction*>(p); });
    }
}

// The catalogue, read again when the connection's schema has changed since.
std::shared_ptr<const Catalogue> OracleDialect::Current() {
    if (!connection_ || !connection_->IsOpen()) {
        if (!catalogue_) catalogue_ = std::make_shared<Catalogue>();
        return catalogue_;
    }
    sqlite3* db = connection_->Handle();
    const int version = Catalogue::CurrentSchemaVersion(db);
    if (!catalogue_ || catalogue_->SchemaVersion() != version) {
        auto fresh = std::make_shared<Catalogue>();
        fresh->Load(db);
        catalogue_ = fresh;
        cache_.clear();
        blocks_.clear();
        triggersVersion_ = -1;
    }
    // The triggers live in the temporary schema; a rollback of the transaction that
    // made them takes them away again, which its version shows.
    if (Catalogue::CurrentSchemaVersion(db, "temp") != triggersVersion_) {
        InstallForeignKeyTriggers(*catalogue_);
        triggersVersion_ = Catalogue::CurrentSchemaVersion(db, "temp");
    }
    return catalogue_;
}

std::shared_ptr<const Catalogue> OracleDialect::GetCatalogue() { return Current(); }

// Foreign keys fail with the constraint's name, as Oracle reports them: temporary
// triggers check each declared FOREIGN KEY before the engine's own (unnamed) check.
void OracleDialect::InstallForeignKeyTriggers(const Catalogue& catalogue) {
    sqlite3* db = connection_->Handle();
    QStringList old;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT name FROM temp.sqlite_master WHERE type = 'trigger' AND name LIKE 'ORA_FK_%'", -1, &st, nullptr) == SQLITE_OK)
        while (sqlite3_step(st) == SQLITE_ROW) old << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    sqlite3_finalize(st);
    for (const QString& name : old) Exec(db, QStringLiteral("DROP TRIGGER temp.%1").arg(QuoteIdentifier(name)));

    int n = 0;
    for (const ConstraintInfo& fk : catalogue.Constraints()) {
        if (fk.kind != ConstraintInfo::Kind::ForeignKey || fk.deferred) continue;
        const TableInfo* parent = catalogue.Find(fk.referencedTable);
        if (!parent || !catalogue.Find(fk.table)) continue;
        QStringList parentColumns = fk.referencedColumns;
        if (parentColumns.isEmpty())
            for (const ConstraintInfo& c : catalogue.Constraints())
                if (c.kind == ConstraintInfo::Kind::PrimaryKey && c.table == parent->name) parentColumns = c.columns;
        if (parentColumns.size() != fk.columns.size()) continue;
        const QString child = QuoteIdentifier(fk.table), parentTable = QuoteIdentifier(parent->name);
        const QString missing = QString(OracleError::Format(ora::ParentMissing, QStringLiteral("integrity constraint (%1) violated - parent key not found")
                                                                                    .arg(fk.QualifiedName())))
                                    .replace(QLatin1Char('\''), QLatin1String("''"));
        const QString found = QString(OracleError::Format(ora::ChildFound, QStringLiteral("integrity constraint (%1) violated - child record found")
                                                                                  .arg(fk.QualifiedName())))
                                  .replace(QLatin1Char('\''), QLatin1String("''"));
        QStringList notNull, changed, childCols, parentCols;
        for (const QString& c : fk.columns) {
            notNull << QStringLiteral("NEW.%1 IS NOT NULL").arg(QuoteIdentifier(c));
            childCols << QuoteIdentifier(c);
        }
        for (const QString& c : parentColumns) {
            changed << QStringLiteral("OLD.%1 IS NOT NEW.%1").arg(QuoteIdentifier(c));
            parentCols << QuoteIdentifier(c);
        }
        const QString parentExists = QStringLiteral("EXISTS (SELECT 1 FROM %1 WHERE %2)")
                                         .arg(parentTable, Conditions(parentColumns, QString(), fk.columns, QStringLiteral("NEW"), QStringLiteral(" AND ")));
        const QString childExists = QStringLiteral("EXISTS (SELECT 1 FROM %1 WHERE %2)")
                                        .arg(child, Conditions(fk.columns, QString(), parentColumns, QStringLiteral("OLD"), QStringLiteral(" AND ")));
        const QString base = QStringLiteral("ORA_FK_%1_").arg(++n);
        Exec(db, QStringLiteral("CREATE TEMP TRIGGER %1 BEFORE INSERT ON %2 WHEN %3 AND NOT %4 BEGIN SELECT RAISE(ABORT, '%5'); END")
                     .arg(QuoteIdentifier(base + QLatin1Char('I')), child, notNull.join(QStringLiteral(" AND ")), parentExists, missing));
        Exec(db, QStringLiteral("CREATE TEMP TRIGGER %1 BEFORE UPDATE OF %2 ON %3 WHEN %4 AND NOT %5 BEGIN SELECT RAISE(ABORT, '%6'); END")
                     .arg(QuoteIdentifier(base + QLatin1Char('U')), childCols.join(QStringLiteral(", ")), child, notNull.join(QStringLiteral(" AND ")),
                          parentExists, missing));
        if (fk.onDelete.isEmpty())
            Exec(db, QStringLiteral("CREATE TEMP TRIGGER %1 BEFORE DELETE ON %2 WHEN %3 BEGIN SELECT RAISE(ABORT, '%4'); END")
                         .arg(QuoteIdentifier(base + QLatin1Char('D')), parentTable, childExists, found));
        Exec(db, QStringLiteral("CREATE TEMP TRIGGER %1 BEFORE UPDATE OF %2 ON %3 WHEN (%4) AND %5 BEGIN SELECT RAISE(ABORT, '%6'); END")
                     .arg(QuoteIdentifier(base + QLatin1Char('P')), parentCols.join(QStringLiteral(", ")), parentTable, changed.join(QStringLiteral(" OR ")),
                          childExists, found));
    }
}

// A hit costs one hash of the text and no copy: the caller reads the cached
// translation in place.
const db::Translation& OracleDialect::Translate(const QString& texto) {
    const auto hit = cache_.constFind(texto);
    if (hit != cache_.constEnd()) return hit.value();
    return TranslateNew(texto);
}

const db::Translation& OracleDialect::TranslateNew(const QString& texto) {
    // What is kept holds its own copy of the text: a statement written as a
    // literal in a library points into that library, which may be unloaded while
    // the connection lives on.
    QString sql = texto;
    sql.detach();
    const std::shared_ptr<const Catalogue> catalogue = Current();
    RegisterNewRoutines();
    const StatementPtr statement = Parser(sql).ParseStatement();
    if (cache_.size() >= MaxCachedTexts) {
        cache_.clear();
        blocks_.clear();
    }
    db::Translation t;
    const bool plain = (statement->kind == StatementKind::Select || statement->kind == StatementKind::Insert ||
                        statement->kind == StatementKind::Update || statement->kind == StatementKind::Delete) &&
                       statement->returning.empty();
    QStringList engineTexts;
    if (plain) {
        if (statement->kind == StatementKind::Select && !statement->select->into.empty())
            throw OracleError(ora::Unsupported, QStringLiteral("SELECT ... INTO outside a PL/SQL block is not supported"));
        Emitter emitter(*catalogue, nullptr, KnownRoutines());
        const Emitted e = emitter.EmitStatement(*statement);
        t.sql = e.sql;
        for (const BoundName& p : e.parameters) t.parameters << p.name;
        t.columnKinds = e.columnKinds;
        engineTexts << t.sql;
    } else {
        t.isBlock = true;
        t.sql = sql;
        // Every statement and call of the block is checked now, as the server
        // compiles a block before it runs any of it.
        engineTexts = BlockInterpreter::Describe(*catalogue, *statement, KnownRoutines());
        auto compiled = std::make_shared<CompiledBlock>();
        compiled->statement = statement;
        blocks_.insert(sql, compiled);
    }
    if (db::StatementLog::Enabled()) db::StatementLog::Record(sql, engineTexts);
    return cache_.insert(sql, t).value();
}

void OracleDialect::RunBlock(db::Connection& connection, const QString& sql, db::Params& params) {
    std::shared_ptr<CompiledBlock> compiled = blocks_.value(sql);
    if (!compiled) {
        Translate(sql);
        compiled = blocks_.value(sql);
        if (!compiled) throw OracleError(ora::Unsupported, QStringLiteral("the statement is not a block"));
    }
    const std::shared_ptr<const Catalogue> catalogue = Current();
    BlockInterpreter(connection, *catalogue, *compiled, params).Run();
}

QString OracleDialect::ErrorText(db::Connection&, int engineCode, const QString& engineMessage) {
    std::shared_ptr<const Catalogue> catalogue;
    try {
        catalogue = Current();
    } catch (const std::exception&) {
        catalogue = catalogue_ ? catalogue_ : std::make_shared<Catalogue>();
    }
    return EngineErrorText(*catalogue, engineCode, engineMessage);
}

QStringList OracleDialect::Describe(const QString& sql) {
    const db::Translation& t = Translate(sql);
    if (!t.isBlock) return {t.sql};
    const StatementPtr statement = Parser(sql).ParseStatement();
    return BlockInterpreter::Describe(*Current(), *statement, KnownRoutines());
}

const db::Routines* OracleDialect::KnownRoutines() const {
    // A connection without any has not been told what the server holds (a tool,
    // a test of the tables alone): names are then left to the run.
    return connection_ && connection_->IsOpen() && !connection_->Routines().IsEmpty() ? &connection_->Routines() : nullptr;
}

}  // namespace oracle
