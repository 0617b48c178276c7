#include "platform/db/oracle/BlockInterpreter.h"

#include <sqlite3.h>

#include "platform/db/DatabaseError.h"
#include "platform/db/oracle/ErrorTexts.h"
#include "platform/db/oracle/OracleError.h"

namespace oracle {

using db::Value;
using db::ValueKind;

namespace {

constexpr int PlSqlError = 6550;

db::ValueKind KindOfType(const QString& type) {
    if (type == QLatin1String("DATE") || type.startsWith(QLatin1String("TIMESTAMP"))) return ValueKind::DateTime;
    if (type.contains(QLatin1String("CHAR")) || type == QLatin1String("CLOB") || type == QLatin1String("LONG")) return ValueKind::Text;
    if (type == QLatin1String("BLOB") || type == QLatin1String("RAW")) return ValueKind::Blob;
    return ValueKind::Float;  // NUMBER, INTEGER, PLS_INTEGER, BINARY_INTEGER, BOOLEAN
}

int ExceptionCode(const QString& name) {
    if (name == QLatin1String("NO_DATA_FOUND")) return ora::NoDataFound;
    if (name == QLatin1String("TOO_MANY_ROWS")) return ora::TooManyRows;
    if (name == QLatin1String("DUP_VAL_ON_INDEX")) return ora::UniqueViolated;
    if (name == QLatin1String("ZERO_DIVIDE")) return 1476;
    if (name == QLatin1String("VALUE_ERROR")) return 6502;
    if (name == QLatin1String("INVALID_NUMBER")) return 1722;
    throw OracleError(PlSqlError, QStringLiteral("PLS-00201: identifier '%1' must be declared").arg(name));
}

[[noreturn]] void RaiseNamed(const QString& name) {
    const int code = ExceptionCode(name);
    switch (code) {
    case ora::NoDataFound: throw OracleError(code, QStringLiteral("no data found"));
    case ora::TooManyRows: throw OracleError(code, QStringLiteral("exact fetch returns more than requested number of rows"));
    case ora::UniqueViolated: throw OracleError(code, QStringLiteral("unique constraint violated"));
    default: throw OracleError(code, name);
    }
}

Value Converted(const Value& v, ValueKind kind) {
    if (v.IsNull()) return v;
    switch (kind) {
    case ValueKind::DateTime:
        if (v.Kind() == ValueKind::Integer || v.Kind() == ValueKind::Float) return Value(Value::DaysToDateTime(v.AsFloat()));
        return v;
    case ValueKind::Text: return v.Kind() == ValueKind::Text ? v : Value(v.AsString());
    case ValueKind::Float:
        if (v.Kind() == ValueKind::Text) {
            bool ok = false;
            const double d = v.AsString().trimmed().toDouble(&ok);
            if (!ok) throw OracleError(6502, QStringLiteral("PL/SQL: numeric or value error: character to number conversion error"));
            return Value(d);
        }
        return v;
    default: return v;
    }
}

// A value as a variable of that kind and length holds it; a text longer than the
// variable is refused, never cut.
Value Stored(const Value& v, ValueKind kind, int length) {
    Value stored = Converted(v, kind);
    if (kind == ValueKind::Text && length > 0 && !stored.IsNull() && stored.AsString().size() > length)
        throw OracleError(6502, QStringLiteral("PL/SQL: numeric or value error: character string buffer too small"));
    return stored;
}

bool IsBindTarget(const Name& n) { return n.Size() == 1 && n.parts[0].startsWith(QLatin1Char(':')); }

// The names a block declares, for describing a block without running it.
class StaticNames : public NameResolver {
public:
    std::vector<QHash<QString, ValueKind>> frames;
    QStringList records;
    std::optional<ValueKind> Variable(const Name& n) const override {
        if (n.Size() == 1) {
            for (auto f = frames.rbegin(); f != frames.rend(); ++f)
                if (f->contains(n.parts[0].toUpper())) return f->value(n.parts[0].toUpper());
        } else if (n.Size() == 2 && records.contains(n.parts[0].toUpper())) {
            return ValueKind::Null;
        }
        return std::nullopt;
    }
};

// What describing a block reads: the tables, the stored routines calls must find
// (none: calls are not checked) and the names declared so far.
struct Describing {
    const Catalogue& catalogue;
    const db::Routines* routines;
    StaticNames names;
    Emitter Emit() const { return Emitter(catalogue, &names, routines); }
};

void DescribeList(Describing& d, const std::vector<PlStatementPtr>& list, QStringList& out);

void DescribeSql(Describing& d, const Statement& s, QStringList& out) {
    Emitter emitter = d.Emit();
    switch (s.kind) {
    case StatementKind::Select: out << emitter.EmitQuery(*s.select).sql; break;
    case StatementKind::Insert:
    case StatementKind::Update:
    case StatementKind::Delete: out << emitter.EmitStatement(s).sql; break;
    case StatementKind::LockTable:
        out << QStringLiteral("-- LOCK TABLE %1: the database's write lock until the transaction ends")
                   .arg(QuoteIdentifier(d.catalogue.Resolve(s.table.parts).name));
        break;
    case StatementKind::SetRole: out << QStringLiteral("-- SET ROLE %1: procedure SYS.SET_ROLE").arg(s.role); break;
    case StatementKind::Commit: out << QStringLiteral("COMMIT"); break;
    case StatementKind::Rollback: out << QStringLiteral("ROLLBACK"); break;
    case StatementKind::Block: {
        d.names.frames.emplace_back();
        for (const Declaration& v : s.block->declarations) {
            d.names.frames.back().insert(v.name.toUpper(), KindOfType(v.type));
            if (v.initial) out << d.Emit().EmitScalar(*v.initial).sql;
        }
        DescribeList(d, s.block->body, out);
        for (const Handler& h : s.block->handlers) DescribeList(d, h.body, out);
        d.names.frames.pop_back();
        break;
    }
    }
}

void DescribeList(Describing& d, const std::vector<PlStatementPtr>& list, QStringList& out) {
    for (const PlStatementPtr& p : list) {
        switch (p->kind) {
        case PlKind::Sql: DescribeSql(d, *p->sql, out); break;
        case PlKind::Assign: out << d.Emit().EmitScalar(*p->value).sql; break;
        case PlKind::If:
            for (size_t i = 0; i < p->branches.size(); ++i) {
                if (i < p->conditions.size()) out << d.Emit().EmitCondition(*p->conditions[i]).sql;
                DescribeList(d, p->branches[i], out);
            }
            break;
        case PlKind::ForLoop:
            out << d.Emit().EmitQuery(*p->loopQuery).sql;
            d.names.records << p->loopVariable.toUpper();
            DescribeList(d, p->body, out);
            d.names.records.removeLast();
            break;
        case PlKind::Call: {
            const QString routine = p->routine.Joined().toUpper();
            if (d.routines && routine != QLatin1String("RAISE_APPLICATION_ERROR") && !d.routines->FindProcedure(routine))
                throw OracleError(PlSqlError, QStringLiteral("PLS-00201: identifier '%1' must be declared").arg(routine));
            QStringList args;
            for (const ExprPtr& a : p->arguments) args << d.Emit().EmitScalar(*a).sql.mid(7);
            out << QStringLiteral("-- CALL %1(%2)").arg(p->routine.Joined(), args.join(QStringLiteral(", ")));
            break;
        }
        case PlKind::Block: {
            Statement inner;
            inner.kind = StatementKind::Block;
            inner.block = p->block;
            DescribeSql(d, inner, out);
            break;
        }
        case PlKind::Null:
        case PlKind::Raise: break;
        }
    }
}

}  // namespace

BlockInterpreter::BlockInterpreter(db::Connection& connection, const Catalogue& catalogue, CompiledBlock& compiled, db::Params& params)
    : connection_(connection), catalogue_(catalogue), compiled_(compiled), params_(params) {}

QStringList BlockInterpreter::Describe(const Catalogue& catalogue, const Statement& statement, const db::Routines* routines) {
    Describing d{catalogue, routines, {}};
    QStringList out;
    DescribeSql(d, statement, out);
    return out;
}

void BlockInterpreter::Native(const char* sql, bool ignoreFailure) {
    char* error = nullptr;
    const int rc = sqlite3_exec(connection_.Handle(), sql, nullptr, nullptr, &error);
    sqlite3_free(error);
    if (rc != SQLITE_OK && !ignoreFailure) connection_.RaiseError(rc);
}

void BlockInterpreter::Run() {
    const Statement& s = *compiled_.statement;
    if (s.kind == StatementKind::Commit) return connection_.Commit();
    if (s.kind == StatementKind::Rollback) return connection_.Rollback();
    userTransaction_ = connection_.InTransaction();
    // Outside a transaction the block takes the write lock before its first
    // statement (see Connection::BeginWriting); when the wait runs out it runs
    // without it, and its first write reports the busy database in its own words.
    const bool own = !userTransaction_ && connection_.BeginWriting();
    Native("SAVEPOINT ORA_BLOCK");
    try {
        RunSql(s);
        Native("RELEASE ORA_BLOCK");
        if (own && connection_.InTransaction()) Native("COMMIT");
    } catch (...) {
        // The engine may have ended the transaction itself (a busy or I/O error);
        // then there is nothing left to undo.
        if (!connection_.InTransaction()) throw;
        Native("ROLLBACK TO ORA_BLOCK", true);
        Native("RELEASE ORA_BLOCK", true);
        if (own && connection_.InTransaction()) Native("ROLLBACK", true);
        throw;
    }
}


// A COMMIT inside the block ends the connection's transaction, whoever started
// it; the rest of the block runs in a new savepoint of its own.
void BlockInterpreter::Commit() {
    Native("COMMIT");
    userTransaction_ = false;
    Native("SAVEPOINT ORA_BLOCK");
}

void BlockInterpreter::Rollback() {
    Native("ROLLBACK");
    userTransaction_ = false;
    Native("SAVEPOINT ORA_BLOCK");
}

void BlockInterpreter::RunBlock(const Block& block) {
    frames_.emplace_back();
    struct Pop {
        std::vector<Frame>& f;
        ~Pop() { f.pop_back(); }
    } pop{frames_};
    for (const Declaration& d : block.declarations) {
        Variable_ v;
        v.kind = KindOfType(d.type);
        v.length = d.length;
        if (d.initial) v.value = Stored(Evaluate(*d.initial), v.kind, v.length);
        frames_.back().variables.insert(d.name.toUpper(), v);
    }
    try {
        RunList(block.body);
    } catch (const Abort&) {
        throw;
    } catch (const std::exception& e) {
        const int code = OracleCodeOf(e);
        for (const Handler& h : block.handlers) {
            const bool matches = std::any_of(h.exceptions.begin(), h.exceptions.end(), [&](const QString& name) {
                return name == QLatin1String("OTHERS") || ExceptionCode(name) == code;
            });
            if (!matches) continue;
            handling_.push_back(std::current_exception());
            struct Done {
                std::vector<std::exception_ptr>& h;
                ~Done() { h.pop_back(); }
            } done{handling_};
            RunList(h.body);
            return;
        }
        throw;
    }
}

void BlockInterpreter::RunList(const std::vector<PlStatementPtr>& list) {
    for (const PlStatementPtr& s : list) RunStatement(*s);
}

void BlockInterpreter::RunStatement(const PlStatement& s) {
    switch (s.kind) {
    case PlKind::Sql: return RunSql(*s.sql);
    case PlKind::Assign: return Assign(*s.target, Evaluate(*s.value));
    case PlKind::If:
        for (size_t i = 0; i < s.conditions.size(); ++i)
            if (IsTrue(*s.conditions[i])) return RunList(s.branches[i]);
        if (s.branches.size() > s.conditions.size()) RunList(s.branches.back());
        return;
    case PlKind::ForLoop: return RunFor(s);
    case PlKind::Call: return RunCall(s.routine, s.arguments);
    case PlKind::Null: return;
    case PlKind::Raise:
        if (!s.exception.isEmpty()) RaiseNamed(s.exception);
        if (handling_.empty()) throw OracleError(PlSqlError, QStringLiteral("PLS-00367: a RAISE statement with no exception name must be inside an exception handler"));
        std::rethrow_exception(handling_.back());
    case PlKind::Block: return RunBlock(*s.block);
    }
}

void BlockInterpreter::RunSql(const Statement& s) {
    switch (s.kind) {
    case StatementKind::Select:
        if (s.select->into.empty()) throw OracleError(PlSqlError, QStringLiteral("PLS-00428: an INTO clause is expected in this SELECT statement"));
        return RunSelectInto(s);
    case StatementKind::Insert:
    case StatementKind::Update:
    case StatementKind::Delete: return RunDml(s);
    case StatementKind::LockTable: return LockTable(s);
    case StatementKind::SetRole: return SetRole(s);
    case StatementKind::Commit: return Commit();
    case StatementKind::Rollback: return Rollback();
    case StatementKind::Block: return RunBlock(*s.block);
    }
}

void BlockInterpreter::RunSelectInto(const Statement& s) {
    const Emitted& sql = Compiled(&s, [&](Emitter& e) { return e.EmitQuery(*s.select); });
    std::vector<Value> first;
    int rows = 0;
    Execute(sql, [&](db::NativeStatement& st) {
        if (++rows == 1)
            for (int i = 0; i < st.ColumnCount(); ++i) first.push_back(st.ColumnValue(i));
        return rows < 2;
    });
    rowCount_ = std::min(rows, 1);  // SQL%NOTFOUND holds after a SELECT INTO that found nothing
    if (rows == 0) RaiseNamed(QStringLiteral("NO_DATA_FOUND"));
    if (rows > 1) RaiseNamed(QStringLiteral("TOO_MANY_ROWS"));
    const auto& into = s.select->into;
    if (into.size() != first.size())
        throw OracleError(PlSqlError, QStringLiteral("PLS-00394: wrong number of values in the INTO list of a FETCH statement"));
    for (size_t i = 0; i < into.size(); ++i) {
        Expr target;
        if (IsBindTarget(into[i])) {
            target.kind = ExprKind::Parameter;
            target.text = into[i].parts[0].mid(1);
        } else {
            target.kind = ExprKind::Name;
            target.name = into[i];
        }
        Assign(target, first[i]);
    }
    rowCount_ = 1;
}

void BlockInterpreter::RunDml(const Statement& s) {
    const Emitted& sql = Compiled(&s, [&](Emitter& e) { return e.EmitStatement(s); });
    if (s.returning.empty()) {
        rowCount_ = Execute(sql);
        return;
    }
    std::vector<Value> first;
    rowCount_ = Execute(sql, [&](db::NativeStatement& st) {
        if (first.empty())
            for (int i = 0; i < st.ColumnCount(); ++i) first.push_back(st.ColumnValue(i));
        return true;
    });
    for (size_t i = 0; i < s.returningInto.size(); ++i) Assign(*s.returningInto[i], i < first.size() ? first[i] : Value());
}

void BlockInterpreter::RunFor(const PlStatement& s) {
    const Emitted& sql = Compiled(&s, [&](Emitter& e) { return e.EmitQuery(*s.loopQuery); });
    // The rows are read before the body runs: the loop sees the data as it was when
    // it opened (Oracle's read consistency), and a COMMIT in the body meets no open
    // statement.
    Record record;
    record.name = s.loopVariable.toUpper();
    std::vector<std::vector<Value>> rows;
    Execute(sql, [&](db::NativeStatement& st) {
        if (record.columns.isEmpty())
            for (int i = 0; i < st.ColumnCount(); ++i) record.columns << st.ColumnName(i).toUpper();
        std::vector<Value> row;
        for (int i = 0; i < st.ColumnCount(); ++i) row.push_back(st.ColumnValue(i));
        rows.push_back(std::move(row));
        return true;
    });
    records_.push_back(record);
    struct Pop {
        std::vector<Record>& r;
        ~Pop() { r.pop_back(); }
    } pop{records_};
    for (auto& row : rows) {
        records_.back().values = std::move(row);
        RunList(s.body);
    }
}

void BlockInterpreter::RunCall(const Name& routine, const std::vector<ExprPtr>& arguments) {
    const QString name = routine.Joined().toUpper();
    std::vector<Value> values;
    for (const ExprPtr& a : arguments) values.push_back(Evaluate(*a));
    if (name == QLatin1String("RAISE_APPLICATION_ERROR")) {
        if (values.size() < 2) throw OracleError(PlSqlError, QStringLiteral("PLS-00306: wrong number or types of arguments in call to 'RAISE_APPLICATION_ERROR'"));
        const int code = int(values[0].AsFloat());
        if (code > -20000 || code < -20999)
            throw OracleError(21000, QStringLiteral("error number argument to raise_application_error of %1 is out of range").arg(code));
        throw OracleError(code, values[1].AsString());
    }
    const db::Routines::Procedure* procedure = connection_.Routines().FindProcedure(name);
    if (!procedure) throw OracleError(PlSqlError, QStringLiteral("PLS-00201: identifier '%1' must be declared").arg(name));
    (*procedure)(connection_, values);
    // OUT and IN OUT arguments: binds declared so, and variables.
    for (size_t i = 0; i < arguments.size() && i < values.size(); ++i) {
        const Expr& a = *arguments[i];
        if (a.kind == ExprKind::Parameter) {
            db::Param* p = params_.FindParam(a.text);
            if (p && p->Direction() != db::ParamDirection::In) p->SetValue(values[i]);
        } else if (a.kind == ExprKind::Name && Variable(a.name)) {
            Assign(a, values[i]);
        }
    }
}

// LOCK TABLE ... IN EXCLUSIVE MODE takes the database's write lock (SQLite locks
// the whole file): a write that changes nothing makes the transaction a writer. It
// waits for another writer up to the connection's busy time-out, then fails.
void BlockInterpreter::LockTable(const Statement& s) {
    QStringList parts;
    for (const QString& p : s.table.parts) parts << p.toUpper();
    const TableInfo& table = catalogue_.Resolve(parts);
    Emitted probe;
    probe.sql = QStringLiteral("DELETE FROM %1 WHERE 0").arg(QuoteIdentifier(table.name));
    try {
        Execute(probe);
    } catch (const db::DatabaseError& e) {
        if (e.EngineCode() != SQLITE_BUSY && e.EngineCode() != SQLITE_LOCKED) throw;
        throw OracleError(ora::ResourceBusy, QStringLiteral("resource busy and acquire with NOWAIT specified or timeout expired: %1 is locked by another session (waited %2 ms)")
                                                 .arg(table.name)
                                                 .arg(connection_.BusyTimeout()));
    }
}

void BlockInterpreter::SetRole(const Statement& s) {
    const db::Routines::Procedure* procedure = connection_.Routines().FindProcedure(QStringLiteral("SYS.SET_ROLE"));
    if (!procedure) throw OracleError(1924, QStringLiteral("role '%1' not granted or does not exist").arg(s.role));
    std::vector<Value> args{Value(s.role), Value(s.password)};
    (*procedure)(connection_, args);
}

void BlockInterpreter::Assign(const Expr& target, const Value& value) {
    if (target.kind == ExprKind::Parameter) {
        params_.ParamByName(target.text).SetValue(value);
        return;
    }
    const Name& n = target.name;
    if (n.Size() == 1) {
        const QString key = n.parts[0].toUpper();
        for (auto f = frames_.rbegin(); f != frames_.rend(); ++f) {
            auto it = f->variables.find(key);
            if (it != f->variables.end()) {
                it->value = Stored(value, it->kind, it->length);
                return;
            }
        }
    }
    throw OracleError(PlSqlError, QStringLiteral("PLS-00201: identifier '%1' must be declared").arg(n.Joined()));
}

std::optional<ValueKind> BlockInterpreter::Variable(const Name& n) const {
    if (n.Size() == 1) {
        const QString key = n.parts[0].toUpper();
        for (auto f = frames_.rbegin(); f != frames_.rend(); ++f) {
            auto it = f->variables.constFind(key);
            if (it != f->variables.constEnd()) return it->kind;
        }
    } else if (n.Size() == 2) {
        for (auto r = records_.rbegin(); r != records_.rend(); ++r)
            if (r->name == n.parts[0].toUpper()) return ValueKind::Null;
    }
    return std::nullopt;
}

const Emitted& BlockInterpreter::Compiled(const void* node, const std::function<Emitted(Emitter&)>& emitText) {
    auto it = compiled_.emitted.find(node);
    if (it == compiled_.emitted.end()) {
        Emitter emitter(catalogue_, this);
        Emitted emitted = emitText(emitter);
        it = compiled_.emitted.insert(node, std::move(emitted));
    }
    return it.value();
}

Value BlockInterpreter::Evaluate(const Expr& e) {
    switch (e.kind) {
    case ExprKind::Number: return Value(e.text.toDouble());
    case ExprKind::String: return Value(e.text);
    case ExprKind::Null: return Value();
    case ExprKind::Parameter: return params_.ParamByName(e.text).BindValue();
    default: break;
    }
    if (e.kind == ExprKind::Name && e.name.Size() == 1)
        if (auto kind = Variable(e.name)) return BoundValue({BoundName::Kind::Variable, e.name.parts[0].toUpper()});
    const Emitted& sql = Compiled(&e, [&](Emitter& em) { return em.EmitScalar(e); });
    Value result;
    Execute(sql, [&](db::NativeStatement& st) {
        result = st.ColumnValue(0);
        return false;
    });
    return result;
}

bool BlockInterpreter::IsTrue(const Expr& condition) {
    const Emitted& sql = Compiled(&condition, [&](Emitter& em) { return em.EmitCondition(condition); });
    Value result;
    Execute(sql, [&](db::NativeStatement& st) {
        result = st.ColumnValue(0);
        return false;
    });
    return !result.IsNull() && result.AsFloat() != 0.0;
}

int BlockInterpreter::Execute(const Emitted& sql, const std::function<bool(db::NativeStatement&)>& row) {
    db::NativeStatement st(connection_, sql.sql);
    st.SetColumnKinds(sql.columnKinds);
    for (size_t i = 0; i < sql.parameters.size(); ++i) db::NativeStatement::BindValue(st.Handle(), int(i) + 1, BoundValue(sql.parameters[i]));
    if (!row) return st.Execute();
    while (st.Step())
        if (!row(st)) return st.Changes();
    return st.Changes();
}

Value BlockInterpreter::BoundValue(const BoundName& bound) const {
    switch (bound.kind) {
    case BoundName::Kind::Bind: return params_.ParamByName(bound.name).BindValue();
    case BoundName::Kind::CursorAttribute:
        if (!rowCount_) return Value();
        if (bound.name == QLatin1String("ROWCOUNT")) return Value(std::int64_t(*rowCount_));
        return Value(std::int64_t((*rowCount_ == 0) == (bound.name == QLatin1String("NOTFOUND")) ? 1 : 0));
    case BoundName::Kind::Variable: break;
    }
    const int dot = int(bound.name.indexOf(QLatin1Char('.')));
    if (dot < 0) {
        for (auto f = frames_.rbegin(); f != frames_.rend(); ++f) {
            auto it = f->variables.constFind(bound.name);
            if (it != f->variables.constEnd()) return it->value;
        }
    } else {
        const QString record = bound.name.left(dot), column = bound.name.mid(dot + 1);
        for (auto r = records_.rbegin(); r != records_.rend(); ++r) {
            if (r->name != record) continue;
            const int i = int(r->columns.indexOf(column));
            if (i < 0 || size_t(i) >= r->values.size())
                throw OracleError(ora::InvalidIdentifier, QStringLiteral("\"%1\": invalid identifier").arg(bound.name));
            return r->values[size_t(i)];
        }
    }
    throw OracleError(PlSqlError, QStringLiteral("PLS-00201: identifier '%1' must be declared").arg(bound.name));
}

}  // namespace oracle
