/*
 * Turns a parsed Oracle statement, query or expression into SQLite text together with the ordered
 * list of names to bind to its ?N markers. A query block first loses its ROWNUM limits, then its
 * FROM clause fills a Scope with sources, and only then are the remaining expressions emitted,
 * because names resolve against those sources. Scopes are chained through their parents, so a
 * sub-query can read the tables of the blocks around it. KindOf estimates the type of an
 * expression, which decides between the date, text and number forms of an operation. Binds collect
 * in parameters_ while text is built, and Finish hands them over and empties the list. Several
 * constructs without a translation raise OracleError while the text is being built.
 */
#include "platform/db/oracle/Emitter.h"

#include <QSet>

#include "platform/db/Routines.h"
#include "platform/db/oracle/OracleError.h"
#include "platform/db/oracle/functions/Functions.h"

namespace oracle {

using db::ValueKind;

// One entry of a FROM clause, or the target of a DML statement, as name look-ups see it. It takes
// one of three shapes: a catalogue table or view (table is set), DUAL, or a derived table
// described by columns and kinds. The table pointer refers to the catalogue's own entry, so it
// holds only while that entry stays in place.
struct Emitter::Source {
    QString alias;                 // as SQL names it (upper case unless quoted); may be empty for a sub-query
    QString emittedName;           // quoted name the emitted SQL qualifies its columns with; empty: the alias
    const TableInfo* table = nullptr;
    bool dual = false;
    bool columnsKnown = true;      // false for a sub-query selecting *
    QStringList columns;           // derived table columns
    // Keyed by upper-case column name and filled for derived tables only. It may lack entries when
    // the sub-query's kinds could not be determined, and KindOf then answers Null.
    QHash<QString, ValueKind> kinds;

    // A catalogue table is matched by exact case against upper-case names, so callers pass the
    // folded name. Derived columns match in either case.
    bool HasColumn(const QString& c) const {
        if (table) return table->HasColumn(c);
        if (dual) return c == QLatin1String("DUMMY");
        return columns.contains(c, Qt::CaseInsensitive);
    }
    // The qualifier of its columns in the emitted SQL ("" when it has none).
    QString Qualifier() const {
        // emittedName is already quoted when it is stored, while alias is raw; only the alias goes
        // through QuoteIdentifier.
        if (!emittedName.isEmpty()) return emittedName;
        return alias.isEmpty() ? QString() : QuoteIdentifier(alias);
    }
    // Null here means that the kind is not known, not that the column holds NULL. Declared types
    // are matched by fragments: VARCHAR2(30) contains CHAR and gives Text, NUMBER(10,2) starts
    // with NUMBER and gives Float.
    ValueKind KindOf(const QString& c) const {
        if (!table) return kinds.value(c.toUpper(), ValueKind::Null);
        const QString type = table->types.value(c.toUpper());
        if (type.contains(QLatin1String("DATE")) || type.contains(QLatin1String("TIMESTAMP"))) return ValueKind::DateTime;
        if (type.startsWith(QLatin1String("NUMBER")) || type.startsWith(QLatin1String("INTEGER"))) return ValueKind::Float;
        if (type.contains(QLatin1String("CHAR")) || type.contains(QLatin1String("CLOB"))) return ValueKind::Text;
        if (type.contains(QLatin1String("BLOB"))) return ValueKind::Blob;
        return ValueKind::Null;
    }
};

// One level of name visibility, normally one query block. Look-ups start here and climb through
// parent. Scopes are locals of the emitting methods, so a pointer to one must not outlive the call
// that created it.
struct Emitter::Scope {
    Scope* parent = nullptr;
    std::vector<Source> sources;
    // Row-number rewrite: the block's rows come from a sub-query "ORA_ROWS" that
    // numbers them in the order of the join (ROWNUM) before grouping and sorting;
    // columns the outer part reads are carried through it under "ALIAS.COLUMN".
    bool remap = false;
    // Complete select items of the form column AS "ALIAS.COLUMN". ColumnOf appends them as the
    // outer part asks for columns, and carriedNames keeps a column read twice from being listed
    // twice.
    QStringList carried;
    QSet<QString> carriedNames;
};

namespace {

// These two names tie separate methods together: QueryBlock writes them into the inner sub-query,
// and ColumnOf and Rownum refer to them from the outer part.
const QLatin1String kRowsAlias("ORA_ROWS");
const QLatin1String kRownumColumn("ORA_ROWNUM");

// Oracle functions with an ORA_ implementation in the engine.
const QSet<QString>& OracleFunctions() {
    // A name listed here is emitted with the prefix ORA_, and CheckArity asks for its argument
    // count under that prefixed name, so an addition needs an engine function called ORA_ plus the
    // name.
    static const QSet<QString> names = {
        QStringLiteral("ADD_MONTHS"), QStringLiteral("ASCII"),          QStringLiteral("CEIL"),
        QStringLiteral("CHR"),        QStringLiteral("DECODE"),         QStringLiteral("FLOOR"),
        QStringLiteral("GREATEST"),   QStringLiteral("INITCAP"),        QStringLiteral("INSTR"),
        QStringLiteral("LAST_DAY"),   QStringLiteral("LEAST"),          QStringLiteral("LENGTH"),
        QStringLiteral("LOWER"),      QStringLiteral("LPAD"),           QStringLiteral("LTRIM"),
        QStringLiteral("MOD"),        QStringLiteral("MONTHS_BETWEEN"), QStringLiteral("NVL"),
        QStringLiteral("NVL2"),       QStringLiteral("POWER"),          QStringLiteral("REGEXP_INSTR"),
        QStringLiteral("REGEXP_LIKE"),QStringLiteral("REGEXP_REPLACE"), QStringLiteral("REGEXP_SUBSTR"),
        QStringLiteral("REPLACE"),    QStringLiteral("ROUND"),          QStringLiteral("RPAD"),
        QStringLiteral("RTRIM"),      QStringLiteral("SIGN"),           QStringLiteral("SQRT"),
        QStringLiteral("SUBSTR"),     QStringLiteral("TO_CHAR"),        QStringLiteral("TO_DATE"),
        QStringLiteral("TO_NUMBER"),  QStringLiteral("TRANSLATE"),      QStringLiteral("TRIM"),
        QStringLiteral("TRUNC"),      QStringLiteral("UPPER"),          QStringLiteral("NEXT_DAY"),
        QStringLiteral("CONCAT"),     QStringLiteral("LISTAGG"),        QStringLiteral("EXP"),
        QStringLiteral("LN"),         QStringLiteral("LOG"),            QStringLiteral("COALESCE"),
        QStringLiteral("NULLIF"),     QStringLiteral("ABS"),            QStringLiteral("SYS_CONTEXT"),
    };
    return names;
}

// Aggregates SQLite has with Oracle's meaning (NULLs ignored, NULL over no rows
// except COUNT).
const QSet<QString>& NativeFunctions() {
    // Membership selects the branch of FunctionCall that accepts * and DISTINCT. It does not mean
    // that the name is emitted unchanged: SUM and AVG still get the ORA_ prefix there.
    static const QSet<QString> names = {QStringLiteral("COUNT"), QStringLiteral("SUM"), QStringLiteral("AVG"), QStringLiteral("MIN"),
                                        QStringLiteral("MAX")};
    return names;
}

// Functions that make sense only over a window; FunctionCall rejects them when the call has no
// OVER clause.
const QSet<QString>& WindowFunctions() {
    static const QSet<QString> names = {QStringLiteral("ROW_NUMBER"),  QStringLiteral("RANK"),       QStringLiteral("DENSE_RANK"),
                                        QStringLiteral("LAG"),         QStringLiteral("LEAD"),       QStringLiteral("FIRST_VALUE"),
                                        QStringLiteral("LAST_VALUE"),  QStringLiteral("NTILE"),      QStringLiteral("CUME_DIST"),
                                        QStringLiteral("PERCENT_RANK")};
    return names;
}

// Argument counts of the aggregates and window functions the engine has itself.
std::optional<Arity> NativeArity(const QString& name) {
    // Each pair is the smallest and largest argument count. LAG with {1, 3} accepts LAG(X), LAG(X,
    // 2) and LAG(X, 2, 0), while ROW_NUMBER with {0, 0} accepts empty parentheses only.
    static const QHash<QString, Arity> arities = {
        {QStringLiteral("COUNT"), {1, 1}},       {QStringLiteral("SUM"), {1, 1}},         {QStringLiteral("AVG"), {1, 1}},
        {QStringLiteral("MIN"), {1, 1}},         {QStringLiteral("MAX"), {1, 1}},         {QStringLiteral("ROW_NUMBER"), {0, 0}},
        {QStringLiteral("RANK"), {0, 0}},        {QStringLiteral("DENSE_RANK"), {0, 0}},  {QStringLiteral("CUME_DIST"), {0, 0}},
        {QStringLiteral("PERCENT_RANK"), {0, 0}}, {QStringLiteral("NTILE"), {1, 1}},      {QStringLiteral("FIRST_VALUE"), {1, 1}},
        {QStringLiteral("LAST_VALUE"), {1, 1}},  {QStringLiteral("LAG"), {1, 3}},         {QStringLiteral("LEAD"), {1, 3}},
    };
    const auto it = arities.constFind(name);
    // An empty result says that this table does not know the name; CheckArity then tries the ORA_
    // functions.
    return it == arities.constEnd() ? std::nullopt : std::optional<Arity>(*it);
}

// A call with an OVER clause does not count, because it keeps one result per row instead of
// collapsing them. A name with several parts belongs to a stored routine and does not count
// either.
bool IsAggregate(const Expr& e) {
    if (e.kind != ExprKind::Function || e.over || e.name.Size() != 1) return false;
    const QString& n = e.name.parts[0];
    return n == QLatin1String("COUNT") || n == QLatin1String("SUM") || n == QLatin1String("AVG") || n == QLatin1String("MIN") ||
           n == QLatin1String("MAX") || n == QLatin1String("LISTAGG");
}

// The word must be given in upper case. A quoted name such as "ROWNUM" is an ordinary column, so
// it never matches.
bool IsPseudo(const Expr& e, const char* word) {
    return e.kind == ExprKind::Name && e.name.Size() == 1 && !e.name.quoted[0] && e.name.parts[0] == QLatin1String(word);
}

// Visits `e` and its sub-expressions, not entering sub-queries.
template <typename F>
bool AnyInBlock(const ExprPtr& e, F test) {
    // Absent clauses such as a missing HAVING arrive as null and simply answer false.
    if (!e) return false;
    // The walk ends at the first true. A test that returns false throughout turns it into a full
    // visit, which is how OuterJoinedFrom collects the tables a condition reads.
    if (test(*e)) return true;
    for (const ExprPtr& a : e->args)
        if (AnyInBlock(a, test)) return true;
    // PARTITION BY and ORDER BY expressions of a window read the rows of the same block, so a
    // ROWNUM or column in them must be seen too.
    if (e->over) {
        for (const ExprPtr& p : e->over->partitionBy)
            if (AnyInBlock(p, test)) return true;
        for (const OrderItem& o : e->over->orderBy)
            if (AnyInBlock(o.expr, test)) return true;
    }
    return false;
}

// Flattens nested ANDs into a list in their written order. A = 1 AND (B = 2 OR C = 3) AND D = 4
// gives three entries, with the OR kept whole. A null condition adds nothing.
void SplitConjuncts(const ExprPtr& e, std::vector<ExprPtr>& out) {
    if (!e) return;
    if (e->kind == ExprKind::Binary && e->text == QLatin1String("AND")) {
        SplitConjuncts(e->args[0], out);
        SplitConjuncts(e->args[1], out);
    } else {
        out.push_back(e);
    }
}

// A literal format model of dates ('YYYYMM', 'DD/MM/RRRR HH24:MI'): what decides
// TO_CHAR(:p, fmt) and TRUNC(:p, fmt) when nothing says :p is a date. A number
// model always holds a 9 or a 0 (or is EEEE / X / TM), a date model never does.
bool IsDateFormat(const Expr& format) {
    // Only a literal can be inspected at this point; a bound or computed format leaves the
    // question open, which counts as no.
    if (format.kind != ExprKind::String) return false;
    const QString f = format.text.toUpper();
    // The number models are ruled out first. '999D00' stops here, while 'HH24:MI' holds none of
    // these characters and passes on to the token test, where HH matches.
    if (f.contains(QLatin1Char('9')) || f.contains(QLatin1Char('0')) || f.contains(QLatin1Char('X')) || f.startsWith(QLatin1String("TM")))
        return false;
    static const char* const tokens[] = {"YY", "RR", "MM", "MON", "DD", "DY", "DAY", "HH", "MI", "SS", "Q", "WW", "J"};
    return std::any_of(std::begin(tokens), std::end(tokens), [&](const char* t) { return f.contains(QLatin1String(t)); });
}

bool IsComparison(const QString& op) {
    return op == QLatin1String("=") || op == QLatin1String("<>") || op == QLatin1String("<") || op == QLatin1String("<=") ||
           op == QLatin1String(">") || op == QLatin1String(">=");
}

// Quotes inside the text are doubled, so O'BRIEN becomes 'O''BRIEN'.
QString StringLiteral(const QString& s) { return QLatin1Char('\'') + QString(s).replace(QLatin1Char('\''), QLatin1String("''")) + QLatin1Char('\''); }

// Folds one part of a name as Oracle does: unquoted parts go to upper case, quoted parts keep
// their spelling. The part index must lie within the name.
QString Upper(const Name& n, int part) { return n.quoted[size_t(part)] ? n.parts[part] : n.parts[part].toUpper(); }

// SQLite counts a flat chain of n conditions as n levels of its expression tree
// (at most 1000); a long list is grouped in balanced parentheses instead.
QString JoinBalanced(const QStringList& terms, qsizetype first, qsizetype count, const QString& op) {
    constexpr qsizetype kFlat = 8;
    // Up to eight terms stay flat. Twenty terms split into 10 and 10, and each of those into 5 and
    // 5, so the nesting grows with the logarithm of the count rather than with the count.
    if (count <= kFlat) return terms.mid(first, count).join(op);
    // Rounding up gives the left half the odd term: nine terms become five and four.
    const qsizetype left = (count + 1) / 2;
    return QLatin1Char('(') + JoinBalanced(terms, first, left, op) + QStringLiteral(")") + op + QLatin1Char('(') +
           JoinBalanced(terms, first + left, count - left, op) + QLatin1Char(')');
}

// Two text literals compare as the server compares CHAR values: the shorter is
// padded with blanks first, so 'a' = 'a  ' holds. Both are known here, so the
// comparison is decided now.
QString BlankPaddedComparison(const QString& op, QString l, QString r) {
    // Both sides are brought to the longer length, so 'AB' against 'ABCD' is compared as 'AB' plus
    // two blanks.
    const qsizetype width = std::max(l.size(), r.size());
    l = l.leftJustified(width, QLatin1Char(' '));
    r = r.leftJustified(width, QLatin1Char(' '));
    const int c = QString::compare(l, r, Qt::CaseSensitive);
    // The last branch stands for >= without testing it. It relies on the caller having checked the
    // operator with IsComparison, which admits exactly these six.
    const bool holds = op == QLatin1String("=")    ? c == 0
                       : op == QLatin1String("<>") ? c != 0
                       : op == QLatin1String("<")  ? c < 0
                       : op == QLatin1String("<=") ? c <= 0
                       : op == QLatin1String(">")  ? c > 0
                                                    : c >= 0;
    return holds ? QStringLiteral("(1 = 1)") : QStringLiteral("(1 = 0)");
}

// A column an INSERT or UPDATE names, which its table must have.
QString TargetColumn(const TableInfo& table, const Name& column) {
    // The column may be written with a qualifier, as in T.NAME; only its last part is looked up.
    const QString name = Upper(column, column.Size() - 1);
    // Failing here gives the caller Oracle's own error for an unknown column instead of the
    // engine's message.
    if (!table.HasColumn(name)) throw OracleError(ora::InvalidIdentifier, InvalidIdentifierMessage({name}));
    return name;
}

// DUAL by its public name or its owners' (SYS.DUAL, and TARVO.DUAL as some of
// the system's statements write it). `parts` are upper case.
bool IsDual(const QStringList& parts) {
    if (parts.isEmpty() || parts.last() != QLatin1String("DUAL")) return false;
    return parts.size() == 1 || (parts.size() == 2 && (parts.front() == QLatin1String("SYS") || parts.front() == QLatin1String("TARVO")));
}

bool SameName(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// ROWNUM <= n, ROWNUM < n, ROWNUM = 1 (and mirrored): the row limit they set.
std::optional<QString> RownumLimit(const Expr& e, const std::function<QString(const Expr&)>& emitText) {
    // Both operands are examined, so the expression must be a two-sided one before args is read.
    if (e.kind != ExprKind::Binary) return std::nullopt;
    QString op = e.text;
    const Expr* other = nullptr;
    if (IsPseudo(*e.args[0], "ROWNUM")) {
        other = e.args[1].get();
    } else if (IsPseudo(*e.args[1], "ROWNUM")) {
        other = e.args[0].get();
        // Turning the operator round lets the rest assume that ROWNUM stands on the left: 5 >=
        // ROWNUM becomes ROWNUM <= 5. Equality needs no change.
        if (op == QLatin1String("<")) op = QStringLiteral(">");
        else if (op == QLatin1String(">")) op = QStringLiteral("<");
        else if (op == QLatin1String("<=")) op = QStringLiteral(">=");
        else if (op == QLatin1String(">=")) op = QStringLiteral("<=");
    } else {
        // Not a ROWNUM comparison at all, so the condition stays in the WHERE clause.
        return std::nullopt;
    }
    // The bound is emitted once and its text may be repeated below. A bind can be repeated that
    // way because ?N names its parameter by number.
    const QString v = emitText(*other);
    // SQLite treats a negative LIMIT as no limit, so the value is held at 0 or above: ROWNUM <= -1
    // must return nothing. A fraction is cut off, so ROWNUM <= 2.7 gives 2 rows.
    if (op == QLatin1String("<=")) return QStringLiteral("MAX(CAST(%1 AS INTEGER), 0)").arg(v);
    // The middle term adds 1 when the bound has a fraction. ROWNUM < 3 gives 3 + 0 - 1 = 2 rows,
    // and ROWNUM < 2.5 gives 2 + 1 - 1 = 2 rows as well.
    if (op == QLatin1String("<")) return QStringLiteral("MAX(CAST(%1 AS INTEGER) + (%1 > CAST(%1 AS INTEGER)) - 1, 0)").arg(v);
    // ROWNUM = n keeps one row for n = 1 and none otherwise: the second row would
    // have to pass with ROWNUM 1 first.
    if (op == QLatin1String("=")) return QStringLiteral("CASE WHEN %1 = 1 THEN 1 ELSE 0 END").arg(v);
    // ROWNUM > n for n >= 1 (and ROWNUM >= n for n > 1) keeps no row: the first row
    // fails with ROWNUM 1, so no row ever reaches 2. Below that it keeps them all.
    const QString all = QStringLiteral("9223372036854775807");
    // ROWNUM > 0 takes the first branch, where the largest 64-bit integer serves as a limit no
    // result reaches; ROWNUM > 1 gives LIMIT 0.
    if (op == QLatin1String(">")) return QStringLiteral("CASE WHEN %1 < 1 THEN %2 ELSE 0 END").arg(v, all);
    if (op == QLatin1String(">=")) return QStringLiteral("CASE WHEN %1 <= 1 THEN %2 ELSE 0 END").arg(v, all);
    // Other operators, such as ROWNUM <> 3, set no limit. The condition then stays in the WHERE
    // list, where QueryBlock rejects it.
    return std::nullopt;
}

}  // namespace

// The whole text becomes one identifier, dots included. That is what the catalogue's tables need:
// "SCHEMA.TABLE" is a single SQLite name, not a schema and a table.
QString QuoteIdentifier(const QString& name) {
    return QLatin1Char('"') + QString(name).replace(QLatin1Char('"'), QLatin1String("\"\"")) + QLatin1Char('"');
}

// Names a select expression that has no alias from its source text: blanks outside string literals
// are dropped, letters outside them go to upper case, and the result is cut to 30 characters. For
// example sum( a + b ) becomes SUM(A+B).
QString OracleColumnName(const QString& text) {
    QString out;
    bool inString = false;
    for (QChar c : text) {
        // A doubled quote inside a literal switches the flag off and on again, so the text after
        // it still counts as part of the literal.
        if (c == u'\'') inString = !inString;
        if (!inString && c.isSpace()) continue;
        out += inString ? c : c.toUpper();
    }
    return out.left(30);
}

// Both pointers may be null. Without variables, names are not tried as block variables and cursor
// attributes are rejected; without routines, the name of a stored function is passed to the engine
// unchecked.
Emitter::Emitter(const Catalogue& catalogue, const NameResolver* variables, const db::Routines* routines)
    : catalogue_(catalogue), variables_(variables), routines_(routines) {}

Emitter::~Emitter() = default;

// Must be called after the last piece of text is emitted, since emitting is what registers
// parameters. Entry i of the list belongs to marker ?i+1, and clearing it lets the next statement
// start again at ?1.
Emitted Emitter::Finish(QString sql) {
    Emitted out;
    out.sql = std::move(sql);
    out.parameters = parameters_;
    parameters_.clear();
    return out;
}

// A SELECT goes through EmitQuery because it also has to report the names and kinds of its result
// columns; the DML forms return text and parameters.
Emitted Emitter::EmitStatement(const Statement& s) {
    switch (s.kind) {
    case StatementKind::Select: return EmitQuery(*s.select);
    case StatementKind::Insert: return Finish(Insert(s));
    case StatementKind::Update: return Finish(Update(s));
    case StatementKind::Delete: return Finish(Delete(s));
    default: throw OracleError(ora::Unsupported, QStringLiteral("this statement has no SQLite form"));
    }
}

// Emits a top-level query, one with no enclosing scope, and attaches its column names and kinds.
// The kinds can come back empty when a star could not be expanded.
Emitted Emitter::EmitQuery(const Select& select) {
    QStringList names;
    QList<ValueKind> kinds;
    QString sql = Query(select, nullptr, &names, &kinds);
    Emitted out = Finish(std::move(sql));
    out.columnNames = names;
    out.columnKinds = kinds;
    return out;
}

// Wraps a single expression in a SELECT without FROM. Its scope has no sources, so a plain name
// can only be a pseudo-column, a variable or a function, not a column.
Emitted Emitter::EmitScalar(const Expr& expr) {
    Scope scope;
    const QString value = Expression(expr, &scope);
    Emitted out = Finish(QStringLiteral("SELECT %1").arg(value));
    out.columnKinds << KindOf(expr, &scope);
    return out;
}

// Keeps the three-valued logic of SQL: the result is 1 when the condition holds, 0 when its
// negation holds and NULL when neither does, as for NULL = 1. The condition appears twice in the
// text, but its numbered binds are still supplied once.
Emitted Emitter::EmitCondition(const Expr& condition) {
    Scope scope;
    const QString c = Expression(condition, &scope);
    return Finish(QStringLiteral("SELECT CASE WHEN %1 THEN 1 WHEN NOT (%1) THEN 0 END").arg(c));
}

// ---------------------------------------------------------------- queries

QString Emitter::Query(const Select& select, Scope* parent, QStringList* names, QList<ValueKind>* kinds) {
    // A single block needs nothing more. A compound is built from its members by recursion, and
    // its members may be compounds themselves.
    if (!select.IsCompound()) return QueryBlock(select, parent, names, kinds);
    QStringList localNames;
    // The ORDER BY at the end needs the output names even when the caller did not ask for them.
    if (!names) names = &localNames;
    QString sql;
    for (size_t i = 0; i < select.members.size(); ++i) {
        const Select& member = *select.members[i];
        // The first member alone decides the names and kinds of the compound, so the others are
        // emitted without collecting them.
        QString text = Query(member, parent, i == 0 ? names : nullptr, i == 0 ? kinds : nullptr);
        // SQLite takes no ORDER BY or LIMIT inside a compound's member.
        if (!member.orderBy.empty() || member.IsCompound() || text.contains(QLatin1String(" LIMIT ")))
            text = QStringLiteral("SELECT * FROM (%1)").arg(text);
        // Operator i - 1 stands between members i - 1 and i. EXCEPT is SQLite's word for MINUS.
        if (i > 0) sql += QLatin1Char(' ') + (select.operators[int(i) - 1] == QLatin1String("MINUS") ? QStringLiteral("EXCEPT") : select.operators[int(i) - 1]) + QLatin1Char(' ');
        sql += text;
    }
    // The sort of a compound cannot see the tables of its members, so it gets a scope without
    // sources and works from the output names.
    Scope none;
    none.parent = parent;
    sql += OrderBy(select.orderBy, &none, names ? *names : QStringList());
    return sql;
}

// Builds one SELECT block. The order of the steps matters: limits leave the WHERE list, FROM fills
// the scope, the WHERE conditions are emitted, the row-number rewrite is decided, and only then
// come the select list, grouping and sorting.
QString Emitter::QueryBlock(const Select& q, Scope* parent, QStringList* names, QList<ValueKind>* kinds) {
    Scope scope;
    scope.parent = parent;

    std::vector<ExprPtr> conjuncts;
    SplitConjuncts(q.where, conjuncts);
    // A LIMIT cannot read the rows it limits, so the bound is resolved against the enclosing
    // scope. At the top level it uses this block's own scope, which has no sources yet.
    const QString limit = TakeRownumLimit(conjuncts, parent ? parent : &scope);
    // Either call fills scope.sources, without which no column below could be resolved.
    // OuterJoinedFrom also removes the (+) conditions from conjuncts, so what remains is the true
    // WHERE clause.
    const QString from = q.connectBy ? HierarchyFrom(q, scope) : OuterJoinedFrom(q, scope, conjuncts);
    QStringList where;
    for (const ExprPtr& c : conjuncts) {
        if (AnyInBlock(c, [](const Expr& e) { return IsPseudo(e, "ROWNUM"); }))
            throw OracleError(ora::Unsupported, QStringLiteral("ROWNUM in this condition is not supported"));
        where << Expression(*c, &scope);
    }
    // Set only now because the WHERE text belongs inside the numbering sub-query and must name the
    // tables directly. From this line on, ColumnOf answers with columns of ORA_ROWS and records
    // what has to be carried out to them.
    scope.remap = NumbersRowsFirst(q, !limit.isEmpty());

    QStringList outputNames;
    QList<ValueKind> itemKinds;
    const QString items = SelectList(q, scope, outputNames, itemKinds);
    if (names) *names = outputNames;
    if (kinds) *kinds = itemKinds;

    QString tail;
    if (!q.groupBy.empty()) {
        QStringList groups;
        for (const ExprPtr& g : q.groupBy) groups << Expression(*g, &scope);
        tail += QStringLiteral(" GROUP BY ") + groups.join(QStringLiteral(", "));
    }
    // HAVING may stand without GROUP BY, in which case all rows form one group.
    if (q.having) tail += QStringLiteral(" HAVING ") + Expression(*q.having, &scope);
    tail += OrderBy(q.orderBy, &scope, outputNames);

    const QString head = QStringLiteral("SELECT ") + (q.distinct ? QStringLiteral("DISTINCT ") : QString()) + items;
    const QString whereText = where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + JoinBalanced(where, 0, where.size(), QStringLiteral(" AND "));
    const QString limitText = limit.isEmpty() ? QString() : QStringLiteral(" LIMIT ") + limit;
    // A limit can sit at the very end here because NumbersRowsFirst has asked for the rewrite
    // whenever a limited block also groups, removes duplicates or sorts.
    if (!scope.remap) return head + QStringLiteral(" FROM ") + from + whereText + tail + limitText;

    // Read only after the select list, GROUP BY, HAVING and ORDER BY have been emitted, since each
    // of them may have added carried columns.
    QStringList carried = scope.carried;
    // The row number is added in every rewritten block, so the inner select list is never empty,
    // even when no column is carried, as for SELECT COUNT(*) with a limit.
    carried << QStringLiteral("ROW_NUMBER() OVER () AS ") + QuoteIdentifier(kRownumColumn);
    // The limit goes inside and the tail outside. SELECT NAME FROM T WHERE ROWNUM <= 3 ORDER BY
    // NAME takes three rows in the sub-query, carries "T"."NAME" as "T.NAME", and sorts those
    // three outside.
    return head + QStringLiteral(" FROM (SELECT ") + carried.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") + from + whereText +
           limitText + QStringLiteral(") AS ") + QuoteIdentifier(kRowsAlias) + tail;
}

// ROWNUM filters of the WHERE clause leave it and become one row limit.
QString Emitter::TakeRownumLimit(std::vector<ExprPtr>& conjuncts, Scope* scope) {
    QString limit;
    for (auto it = conjuncts.begin(); it != conjuncts.end();) {
        auto value = RownumLimit(**it, [&](const Expr& e) { return Expression(e, scope); });
        if (!value) {
            ++it;
            continue;
        }
        // Several filters hold together, so the smallest wins: ROWNUM <= 10 AND ROWNUM < 5 gives
        // the MIN of 10 and 4. With two arguments MIN is SQLite's scalar function, not the
        // aggregate.
        limit = limit.isEmpty() ? *value : QStringLiteral("MIN(%1, %2)").arg(limit, *value);
        // erase returns the following element, so the loop does not step forward here.
        it = conjuncts.erase(it);
    }
    return limit;
}

// Oracle numbers (and limits) rows before it groups, removes duplicates and sorts;
// a plain LIMIT would act after those, and SQLite has no ROWNUM to read.
bool Emitter::NumbersRowsFirst(const Select& q, bool limited) const {
    auto usesRownum = [](const ExprPtr& e) { return AnyInBlock(e, [](const Expr& x) { return IsPseudo(x, "ROWNUM"); }); };
    // A HAVING clause counts as aggregation even when there is no GROUP BY. ROWNUM in the WHERE
    // clause needs no test here: by this point it has become the limit or has been rejected.
    bool rownumValue = usesRownum(q.having), aggregates = !q.groupBy.empty() || q.having;
    for (const SelectItem& item : q.items) {
        rownumValue = rownumValue || usesRownum(item.expr);
        aggregates = aggregates || AnyInBlock(item.expr, IsAggregate);
    }
    for (const OrderItem& o : q.orderBy) rownumValue = rownumValue || usesRownum(o.expr);
    for (const ExprPtr& g : q.groupBy) rownumValue = rownumValue || usesRownum(g);
    // Reading ROWNUM as a value needs the numbered sub-query in any case. A mere limit needs it
    // only when something after the limit would otherwise act before it.
    return rownumValue || (limited && (aggregates || q.distinct || !q.orderBy.empty()));
}

// The select list, each expression named as Oracle names it. `names` and `kinds`
// get one entry per result column, stars expanded; when a star's columns are
// unknown (a sub-query selecting * itself) no kind can be placed and `kinds` stays
// empty.
QString Emitter::SelectList(const Select& q, Scope& scope, QStringList& names, QList<ValueKind>& kinds) {
    QStringList items;
    // Turned off by a star whose columns cannot be listed. From then on positions in kinds would
    // no longer match the result columns.
    bool kindsKnown = true;
    auto expand = [&](const Source& s) {
        QStringList columns;
        if (s.table) columns = s.table->columns;
        else if (s.dual) columns = QStringList{QStringLiteral("DUMMY")};
        else if (s.columnsKnown) columns = s.columns;
        else kindsKnown = false;
        // The star left in names is a signal as well as a name: FromItem looks for it to mark a
        // derived table's columns as unknown.
        if (columns.isEmpty()) names << QStringLiteral("*");
        for (const QString& c : columns) {
            names << c;
            kinds << (s.dual ? ValueKind::Text : s.KindOf(c));
        }
    };
    for (const SelectItem& item : q.items) {
        if (item.expr->kind == ExprKind::Star) {
            // Over the rewritten sub-query a star would return the carried columns and the row
            // number instead of the table's columns.
            if (scope.remap) throw OracleError(ora::Unsupported, QStringLiteral("SELECT * together with ROWNUM is not supported"));
            if (item.expr->name.Size() == 0) {
                items << QStringLiteral("*");
                for (const Source& s : scope.sources) expand(s);
                continue;
            }
            Scope* owner = nullptr;
            // FindAlias also climbs into enclosing blocks, hence the test of owner: T.* may expand
            // a table of this block only.
            const Source* s = FindAlias(&scope, item.expr->name.Last().toUpper(), &owner);
            if (!s || owner != &scope)
                throw OracleError(ora::InvalidIdentifier, InvalidIdentifierMessage(item.expr->name.parts));
            items << s->Qualifier() + QStringLiteral(".*");
            expand(*s);
            continue;
        }
        QString name = item.alias;
        if (name.isEmpty()) {
            const Expr& e = *item.expr;
            // A plain column is named by its last part, so E.NAME comes out as NAME. Any other
            // expression takes its name from its source text.
            name = e.kind == ExprKind::Name && !e.outerJoin ? Upper(e.name, e.name.Size() - 1) : OracleColumnName(item.text);
        }
        // The explicit AS fixes the result name, since SQLite makes no promise about the name of a
        // column without one.
        items << Expression(*item.expr, &scope) + QStringLiteral(" AS ") + QuoteIdentifier(name);
        names << name;
        kinds << KindOf(*item.expr, &scope);
    }
    if (!kindsKnown) kinds.clear();
    return items.join(QStringLiteral(", "));
}

// The FROM clause. Conditions with the (+) marker move out of `conjuncts` into the
// ON clause of the table they mark, and that table is LEFT JOINed after every
// table its conditions read (chains a(+) = b, c(+) = a come out as b, a, c).
// A hierarchical query over one table reads its rows from a recursive query: the
// START WITH rows, then every row whose link condition holds against a row
// already taken. UNION (not UNION ALL) drops a row met again, so a cycle in the
// data ends the recursion instead of running forever. The WHERE clause applies
// to the rows of the hierarchy, as in Oracle.
QString Emitter::HierarchyFrom(const Select& q, Scope& scope) {
    // The recursive query below is written for a single base table, so joins and derived tables
    // are refused.
    if (q.from.size() != 1 || q.from[0]->kind != TableRef::Kind::Table)
        throw OracleError(ora::Unsupported, QStringLiteral("CONNECT BY over more than one table is not supported"));
    // Two scopes describe the same table: rows names the candidate row, prior the row already
    // taken. Both have the block's parent, so names of an enclosing query still resolve.
    Scope rows;
    rows.parent = scope.parent;
    const QString table = FromItem(*q.from[0], rows);
    Source source = rows.sources.back();
    Scope prior;
    prior.parent = scope.parent;
    Source parentRow = source;
    // Overriding the emitted qualifier while keeping the alias lets PRIOR T.ID be found under T
    // and written as "ORA_PRIOR"."ID".
    parentRow.emittedName = QuoteIdentifier(QStringLiteral("ORA_PRIOR"));
    prior.sources.push_back(parentRow);
    const QString all = source.Qualifier() + QStringLiteral(".*");
    // Without START WITH every row is a root, which the constant condition 1 expresses.
    const QString start = q.startWith ? Expression(*q.startWith, &rows) : QStringLiteral("1");
    // For CONNECT BY PRIOR ID = PARENT_ID over T this gives ("ORA_PRIOR"."ID" = "T"."PARENT_ID").
    const QString link = LinkCondition(*q.connectBy, rows, prior);
    // The derived table is given the same qualifier as the base table, so the block's other
    // expressions can name its columns without knowing about the hierarchy.
    scope.sources.push_back(source);
    // All five texts are filled in by one arg call, which replaces the markers in a single pass.
    // With chained calls, a %1 inside a string literal of the query could be mistaken for a
    // marker.
    return QStringLiteral("(WITH RECURSIVE \"ORA_TREE\" AS (SELECT %1 FROM %2 WHERE %3 UNION SELECT %1 FROM %2 JOIN "
                          "\"ORA_TREE\" AS \"ORA_PRIOR\" ON %4) SELECT * FROM \"ORA_TREE\") AS %5")
        .arg(all, table, start, link, source.Qualifier());
}

// The CONNECT BY condition: PRIOR sides read the row already taken, the others
// the candidate row; conditions joined by AND or OR, and comparisons, keep their shape.
QString Emitter::LinkCondition(const Expr& e, Scope& rows, Scope& prior) {
    // PRIOR is understood directly under AND, OR or a comparison. Deeper down, as in PRIOR A + 1 =
    // B, the operand goes to Expression, which rejects PRIOR.
    if (e.kind == ExprKind::Unary && e.text == QLatin1String("PRIOR")) return Expression(*e.args[0], &prior);
    if (e.kind == ExprKind::Binary && (e.text == QLatin1String("AND") || e.text == QLatin1String("OR") || IsComparison(e.text)))
        return QStringLiteral("(%1 %2 %3)").arg(LinkCondition(*e.args[0], rows, prior), e.text == QLatin1String("<>") || e.text == QLatin1String("!=") ? QStringLiteral("<>") : e.text,
                                                LinkCondition(*e.args[1], rows, prior));
    return Expression(e, &rows);
}

QString Emitter::OuterJoinedFrom(const Select& q, Scope& scope, std::vector<ExprPtr>& conjuncts) {
    // Entry i of items holds the text of FROM entry i, and itemAliases its alias. An entry that
    // adds several sources, such as an explicit JOIN, gets an empty alias and is kept together as
    // one text.
    std::vector<QString> items;
    std::vector<QString> itemAliases;
    for (const TableRefPtr& ref : q.from) {
        const size_t before = scope.sources.size();
        items.push_back(FromItem(*ref, scope));
        itemAliases.push_back(scope.sources.size() == before + 1 ? scope.sources.back().alias : QString());
    }

    // What is collected for one table marked with (+): the conditions of its ON clause and the
    // aliases that have to be joined before it.
    struct Optional {
        QStringList conditions;
        QSet<QString> dependsOn;
    };
    QHash<QString, Optional> optional;
    for (auto it = conjuncts.begin(); it != conjuncts.end();) {
        QSet<QString> marked, referenced;
        // The lambda returns false throughout so that the walk visits each name of the condition
        // and sorts its table into marked or referenced.
        AnyInBlock(*it, [&](const Expr& e) {
            if (e.kind != ExprKind::Name) return false;
            Scope* owner = nullptr;
            const Source* s = nullptr;
            if (e.name.Size() == 1) s = FindColumn(&scope, e.name.parts[0].toUpper(), &owner);
            else if (e.name.Size() >= 2) s = FindAlias(&scope, Upper(e.name, e.name.Size() - 2), &owner);
            // A column of an enclosing block is a constant for this join and creates no
            // dependency, but a (+) marker on such a name has no table here to apply to.
            if (!s || owner != &scope) {
                if (e.outerJoin) throw OracleError(ora::InvalidIdentifier, InvalidIdentifierMessage(e.name.parts));
                return false;
            }
            (e.outerJoin ? marked : referenced).insert(s->alias);
            return false;
        });
        // No marker, so the condition remains an ordinary WHERE filter.
        if (marked.isEmpty()) {
            ++it;
            continue;
        }
        if (marked.size() > 1)
            throw OracleError(1468, QStringLiteral("a predicate may reference only one outer-joined table"));
        if (AnyInBlock(*it, [](const Expr& e) { return e.kind == ExprKind::Binary && e.text == QLatin1String("OR"); }))
            throw OracleError(1719, QStringLiteral("outer join operator (+) not allowed in operand of OR or IN"));
        const QString table = *marked.begin();
        // A condition can read its own table without the marker as well. Left in, the table would
        // wait for itself and never be placed.
        referenced.remove(table);
        Optional& o = optional[table];
        // A condition such as B.KIND(+) = 'X' lands in the ON clause too, where it restricts the
        // matches without dropping the rows that have none.
        o.conditions << Expression(**it, &scope);
        o.dependsOn.unite(referenced);
        it = conjuncts.erase(it);
    }
    // Without any (+) the entries keep their written order as a plain comma join.
    if (optional.isEmpty()) return QStringList(items.begin(), items.end()).join(QStringLiteral(", "));

    QStringList placedText;
    QSet<QString> placed;
    std::vector<size_t> pending;
    // Tables without a marker are placed first, in written order; the marked ones wait for the
    // loop below.
    for (size_t i = 0; i < items.size(); ++i) {
        if (!itemAliases[i].isEmpty() && optional.contains(itemAliases[i])) {
            pending.push_back(i);
        } else {
            placedText << (placedText.isEmpty() ? items[i] : QStringLiteral(", ") + items[i]);
            placed.insert(itemAliases[i]);
        }
    }
    while (!pending.empty()) {
        // Each round places the first table whose dependencies all stand. With FROM C, A, B and
        // the conditions A(+) = B and C(+) = A, C has to wait in the first round, A is joined, and
        // C follows in the second.
        auto next = std::find_if(pending.begin(), pending.end(), [&](size_t i) {
            const auto& deps = optional[itemAliases[i]].dependsOn;
            return std::all_of(deps.begin(), deps.end(), [&](const QString& d) { return placed.contains(d); });
        });
        // Tables are left but none can go next, which means they depend on each other in a circle.
        if (next == pending.end()) throw OracleError(1416, QStringLiteral("two tables cannot be outer-joined to each other"));
        // The reference points into itemAliases, not into pending, so it stays valid after the
        // erase below.
        const QString& alias = itemAliases[*next];
        const QString join = QStringLiteral("LEFT JOIN ") + items[*next] + QStringLiteral(" ON ") +
                             optional[alias].conditions.join(QStringLiteral(" AND "));
        // An outer join needs a table to start from. This is reached when the sole table is
        // marked, as in FROM A WHERE A.X(+) = 5.
        if (placedText.isEmpty()) throw OracleError(ora::Syntax, QStringLiteral("every table of the join is outer-joined (+)"));
        placedText << QStringLiteral(" ") + join;
        placed.insert(alias);
        pending.erase(next);
    }
    return placedText.join(QString());
}

// Returns the text of one FROM entry and, as a side effect, appends its sources to scope. Callers
// rely on both, and on sources being added in the order in which the entries are emitted.
QString Emitter::FromItem(const TableRef& ref, Scope& scope) {
    switch (ref.kind) {
    case TableRef::Kind::Table: {
        Source s;
        const QString last = ref.table.Last().toUpper();
        QStringList parts;
        for (int i = 0; i < ref.table.Size(); ++i) parts << Upper(ref.table, i);
        // Without an alias the bare table name serves as one, so EMP.NAME works for a table stored
        // as "TARVO.EMP".
        s.alias = ref.alias.isEmpty() ? last : ref.alias;
        QString text;
        if (IsDual(parts)) {
            s.dual = true;
            text = QStringLiteral("temp.\"DUAL\"");
        } else {
            // Resolve throws for an unknown or ambiguous name, so the pointer is set whenever this
            // line completes.
            s.table = &catalogue_.Resolve(parts);
            text = QuoteIdentifier(s.table->name);
        }
        text += QStringLiteral(" AS ") + QuoteIdentifier(s.alias);
        scope.sources.push_back(std::move(s));
        return text;
    }
    case TableRef::Kind::Subquery: {
        Source s;
        s.alias = ref.alias;
        QList<ValueKind> kinds;
        // The sub-query gets this scope's parent rather than the scope itself: a derived table
        // cannot read its neighbours in the same FROM, only the enclosing query.
        QString inner = Query(*ref.subquery, scope.parent, &s.columns, &kinds);
        s.columnsKnown = !s.columns.contains(QStringLiteral("*"));
        // kinds can be shorter than the column list, in fact empty, when the inner star was
        // unknown; the missing ones read as Null later.
        for (int i = 0; i < s.columns.size() && i < kinds.size(); ++i) s.kinds.insert(s.columns[i].toUpper(), kinds[i]);
        scope.sources.push_back(std::move(s));
        return QLatin1Char('(') + inner + QLatin1Char(')') + (ref.alias.isEmpty() ? QString() : QStringLiteral(" AS ") + QuoteIdentifier(ref.alias));
    }
    case TableRef::Kind::Join: {
        // Left before right, and both before ON, because the join condition may name columns of
        // either side.
        QString text = FromItem(*ref.left, scope);
        text += QStringLiteral(" %1 JOIN ").arg(ref.joinType == QLatin1String("INNER") ? QStringLiteral("INNER") :
                                                ref.joinType == QLatin1String("CROSS") ? QStringLiteral("CROSS") :
                                                ref.joinType + QStringLiteral(" OUTER"));
        text += FromItem(*ref.right, scope);
        if (ref.on) text += QStringLiteral(" ON ") + Expression(*ref.on, &scope);
        if (!ref.usingColumns.isEmpty()) {
            QStringList cols;
            for (const QString& c : ref.usingColumns) cols << QuoteIdentifier(c);
            text += QStringLiteral(" USING (") + cols.join(QStringLiteral(", ")) + QLatin1Char(')');
        }
        return text;
    }
    }
    return {};
}

// The result starts with a blank so that it can be appended directly, and is empty when there is
// nothing to sort by. Window removes that blank.
QString Emitter::OrderBy(const std::vector<OrderItem>& items, Scope* scope, const QStringList& outputNames) {
    if (items.empty()) return {};
    QStringList list;
    for (const OrderItem& o : items) {
        QString text;
        // A select-list alias wins over a column of the same name in Oracle's ORDER
        // BY; SQLite resolves a bare identifier the same way.
        if (o.expr->kind == ExprKind::Name && o.expr->name.Size() == 1 && !o.expr->outerJoin &&
            outputNames.contains(Upper(o.expr->name, 0), Qt::CaseInsensitive))
            text = QuoteIdentifier(Upper(o.expr->name, 0));
        else
            text = Expression(*o.expr, scope);
        // Oracle ranks NULL above all values, last when ascending and first when descending, while
        // SQLite ranks it lowest. The placement is therefore written out each time, also when the
        // SQL leaves it to the default.
        const bool nullsFirst = o.nulls == OrderItem::Nulls::Default ? o.descending : o.nulls == OrderItem::Nulls::First;
        list << text + (o.descending ? QStringLiteral(" DESC") : QStringLiteral(" ASC")) +
                    (nullsFirst ? QStringLiteral(" NULLS FIRST") : QStringLiteral(" NULLS LAST"));
    }
    return QStringLiteral(" ORDER BY ") + list.join(QStringLiteral(", "));
}

// ---------------------------------------------------------------- DML

// A text going into a DATE or NUMBER column is read by the session's national-
// language settings, as Oracle does: a literal or a bound text into DATE, a bound
// text into NUMBER (a bound number or date passes unchanged). Text literals for
// NUMBER keep the engine's own reading.
QString Emitter::ConvertedForColumn(const QString& value, ExprKind kind, const QString& columnType) {
    // kind is the kind of the source expression, not of its result. A function call or an
    // arithmetic expression therefore passes unchanged, and a bound value into DATE becomes
    // ORA_TO_DATE(?1).
    const bool bound = kind == ExprKind::Parameter;
    if (columnType == QLatin1String("DATE") && (bound || kind == ExprKind::String))
        return QStringLiteral("ORA_TO_DATE(%1)").arg(value);
    if (bound && columnType.startsWith(QLatin1String("NUMBER"))) return QStringLiteral("ORA_TO_NUMBER(%1)").arg(value);
    return value;
}

QString Emitter::Insert(const Statement& s) {
    QStringList parts;
    for (int i = 0; i < s.table.Size(); ++i) parts << Upper(s.table, i);
    const TableInfo& table = catalogue_.Resolve(parts);
    QString sql = QStringLiteral("INSERT INTO ") + QuoteIdentifier(table.name);
    if (!s.columns.empty()) {
        QStringList cols;
        for (const Name& c : s.columns) cols << QuoteIdentifier(TargetColumn(table, c));
        sql += QStringLiteral(" (") + cols.join(QStringLiteral(", ")) + QLatin1Char(')');
    }
    // Empty while the values are emitted: a VALUES list has no row whose columns it could read.
    Scope scope;
    if (s.select) {
        sql += QLatin1Char(' ') + Query(*s.select, nullptr, nullptr, nullptr);
    } else {
        QStringList values;
        for (size_t i = 0; i < s.values.size(); ++i) {
            QString v = Expression(*s.values[i], &scope);
            // The target type is looked up by position in the column list, so an INSERT without a
            // column list stores its values unconverted.
            if (i < s.columns.size())
                v = ConvertedForColumn(v, s.values[i]->kind, table.types.value(Upper(s.columns[i], s.columns[i].Size() - 1)));
            values << v;
        }
        sql += QStringLiteral(" VALUES (") + values.join(QStringLiteral(", ")) + QLatin1Char(')');
    }
    // The target becomes a source only after the values are done; it is there for RETURNING.
    Source target;
    target.table = &table;
    scope.sources.push_back(target);
    return sql + Returning(s, scope);
}

// Returns what follows UPDATE or DELETE FROM and puts the target first in the scope, where Update
// and Returning expect it at sources.front().
QString Emitter::Target(const Statement& s, Scope& scope) {
    QStringList parts;
    for (int i = 0; i < s.table.Size(); ++i) parts << Upper(s.table, i);
    Source target;
    QString name;
    // UPDATE DUAL SET DUMMY = DUMMY: the no-op statement of cached updates that
    // must report its one row.
    if (IsDual(parts)) {
        target.dual = true;
        target.alias = QStringLiteral("DUAL");
        name = QStringLiteral("temp.\"DUAL\"");
    } else {
        target.table = &catalogue_.Resolve(parts);
        target.alias = target.table->BareName();
        name = QuoteIdentifier(target.table->name);
    }
    // An alias in the SQL replaces the table's own name; from here on the columns are qualified by
    // that alias.
    if (!s.alias.isEmpty()) target.alias = s.alias;
    // The engine resolves no alias-qualified column of a view written through its
    // INSTEAD OF triggers: a view target keeps its own name, which qualifies its
    // columns; the SQL's alias still finds it.
    if (target.table && target.table->view) {
        target.emittedName = name;
        scope.sources.push_back(target);
        return name;
    }
    scope.sources.push_back(target);
    return name + QStringLiteral(" AS ") + QuoteIdentifier(target.alias);
}

QString Emitter::Update(const Statement& s) {
    Scope scope;
    QString sql = QStringLiteral("UPDATE ") + Target(s, scope) + QStringLiteral(" SET ");
    QStringList sets;
    // Each assignment may set one column or several. (A, B) = (SELECT ...) keeps its parentheses
    // so that SQLite reads it as a row value.
    for (const Assignment& a : s.assignments) {
        QStringList cols;
        // DUAL has no catalogue entry, so its column is taken as written; for a real table
        // TargetColumn checks that the column exists.
        for (const Name& c : a.columns)
            cols << QuoteIdentifier(scope.sources.front().table ? TargetColumn(*scope.sources.front().table, c) : Upper(c, c.Size() - 1));
        const QString left = cols.size() == 1 ? cols.front() : QLatin1Char('(') + cols.join(QStringLiteral(", ")) + QLatin1Char(')');
        QString value = Expression(*a.value, &scope);
        // Dates are stored as day numbers, so a text literal such as '01/02/2020' has to be read
        // in the session's format before it goes into a DATE column.
        if (a.columns.size() == 1 && a.value->kind == ExprKind::String && scope.sources.front().table &&
            scope.sources.front().table->types.value(Upper(a.columns[0], a.columns[0].Size() - 1)) == QLatin1String("DATE"))
            value = QStringLiteral("ORA_TO_DATE(%1)").arg(value);
        sets << left + QStringLiteral(" = ") + value;
    }
    sql += sets.join(QStringLiteral(", "));
    if (s.where) sql += QStringLiteral(" WHERE ") + Expression(*s.where, &scope);
    return sql + Returning(s, scope);
}

QString Emitter::Delete(const Statement& s) {
    Scope scope;
    QString sql = QStringLiteral("DELETE FROM ") + Target(s, scope);
    if (s.where) sql += QStringLiteral(" WHERE ") + Expression(*s.where, &scope);
    return sql + Returning(s, scope);
}

// SQLite's RETURNING reads the target's columns unqualified.
QString Emitter::Returning(const Statement& s, Scope& scope) {
    if (s.returning.empty()) return {};
    Scope plain;
    // A copy with alias and emitted name removed has an empty qualifier, which makes ColumnOf
    // write bare column names. The original source is left as it was.
    Source target = scope.sources.front();
    target.alias.clear();
    target.emittedName.clear();
    plain.sources.push_back(target);
    return QStringLiteral(" RETURNING ") + Arguments(s.returning, &plain);
}

// ---------------------------------------------------------------- expressions

QString Emitter::Arguments(const std::vector<ExprPtr>& args, Scope* scope) {
    QStringList list;
    for (const ExprPtr& a : args) list << Expression(*a, scope);
    return list.join(QStringLiteral(", "));
}

// A name already registered gets its old number back, so :A, :B, :A comes out as ?1, ?2, ?1 and
// needs two values.
QString Emitter::Parameter(const BoundName& bound) {
    auto it = std::find(parameters_.begin(), parameters_.end(), bound);
    if (it == parameters_.end()) {
        parameters_.push_back(bound);
        it = parameters_.end() - 1;
    }
    return QStringLiteral("?%1").arg(int(it - parameters_.begin()) + 1);
}

// Translates one expression by recursion. Compound results are wrapped in parentheses, so the
// grouping of the parsed tree survives whatever precedence the engine gives its operators.
QString Emitter::Expression(const Expr& e, Scope* scope) {
    switch (e.kind) {
    case ExprKind::Number: return e.text;
    case ExprKind::String: return StringLiteral(e.text);
    case ExprKind::Null: return QStringLiteral("NULL");
    case ExprKind::Parameter: return Parameter({BoundName::Kind::Bind, e.text});
    case ExprKind::Name: return NameExpression(e, scope);
    case ExprKind::Star: throw OracleError(ora::Syntax, QStringLiteral("* is not an expression"));
    case ExprKind::Unary:
        if (e.text == QLatin1String("NOT")) return QStringLiteral("(NOT ") + Expression(*e.args[0], scope) + QLatin1Char(')');
        if (e.text == QLatin1String("PRIOR"))
            throw OracleError(ora::Unsupported, QStringLiteral("PRIOR in this place of CONNECT BY is not supported"));
        // The parentheses matter for nested signs too: a double minus comes out as (-(-1)),
        // whereas two adjacent minus signs would start an SQL comment.
        return QStringLiteral("(") + e.text + Expression(*e.args[0], scope) + QLatin1Char(')');
    case ExprKind::Binary: {
        // Only two literals are decided here. A comparison that involves a column goes on to the
        // engine.
        if (IsComparison(e.text) && e.args[0]->kind == ExprKind::String && e.args[1]->kind == ExprKind::String)
            return BlankPaddedComparison(e.text, e.args[0]->text, e.args[1]->text);
        const QString l = Expression(*e.args[0], scope);
        const QString r = Expression(*e.args[1], scope);
        // A date joined to a text reads as the session's date format, as Oracle
        // converts it; as stored it would show its number of days.
        if (e.text == QLatin1String("||")) {
            const auto texto = [&](const Expr& a, const QString& s) {
                return KindOf(a, scope) == ValueKind::DateTime ? QStringLiteral("ORA_TO_CHAR_DATE(%1)").arg(s) : s;
            };
            return QStringLiteral("ORA_CONCAT(%1, %2)").arg(texto(*e.args[0], l), texto(*e.args[1], r));
        }
        // An empty result means that the operator stays the engine's own, which covers
        // comparisons, AND, OR and arithmetic on dates.
        if (const QString op = ArithmeticFunction(e, scope); !op.isEmpty()) return QStringLiteral("%1(%2, %3)").arg(op, l, r);
        // A date compared with a text literal: Oracle reads the text as a date in the
        // session's format; as stored (a number against a text) it would never match.
        if (IsComparison(e.text)) {
            // The other side must be known to be a date. With an unknown kind the text is left as
            // it stands, since it may be meant as text.
            if (e.args[1]->kind == ExprKind::String && KindOf(*e.args[0], scope) == ValueKind::DateTime)
                return QStringLiteral("(%1 %2 ORA_TO_DATE(%3))").arg(l, e.text, r);
            if (e.args[0]->kind == ExprKind::String && KindOf(*e.args[1], scope) == ValueKind::DateTime)
                return QStringLiteral("(ORA_TO_DATE(%1) %2 %3)").arg(l, e.text, r);
        }
        // Date arithmetic ends here: SYSDATE - 1 becomes (ORA_SYSDATE() - 1), a plain subtraction
        // of one day.
        return QStringLiteral("(%1 %2 %3)").arg(l, e.text, r);
    }
    case ExprKind::Function: return FunctionCall(e, scope);
    // args holds the operand if there is one, then WHEN and THEN in pairs, then the ELSE value.
    // With W1, T1, E the loop takes one pair and stops at index 2, which back() then writes as
    // ELSE; an ELSE entry must therefore be present.
    case ExprKind::Case: {
        QString text = QStringLiteral("CASE");
        size_t i = 0;
        if (e.caseHasOperand) text += QLatin1Char(' ') + Expression(*e.args[i++], scope);
        for (; i + 1 < e.args.size(); i += 2)
            text += QStringLiteral(" WHEN ") + Expression(*e.args[i], scope) + QStringLiteral(" THEN ") + Expression(*e.args[i + 1], scope);
        text += QStringLiteral(" ELSE ") + Expression(*e.args.back(), scope) + QStringLiteral(" END");
        return text;
    }
    // Passing the current scope as parent is what lets a sub-query read columns of this block.
    case ExprKind::Subquery: return QLatin1Char('(') + Query(*e.select, scope, nullptr, nullptr) + QLatin1Char(')');
    case ExprKind::Exists: return QStringLiteral("EXISTS (") + Query(*e.select, scope, nullptr, nullptr) + QLatin1Char(')');
    // Operands are emitted left to right (never inside one call's argument list,
    // whose order C++ leaves open) so that ?N numbers follow the text.
    case ExprKind::InList: {
        const QString left = Expression(*e.args[0], scope);
        // args[0] is the tested value; the list members start at index 1.
        std::vector<ExprPtr> values(e.args.begin() + 1, e.args.end());
        return QStringLiteral("(%1 %2IN (%3))").arg(left, e.negated ? QStringLiteral("NOT ") : QString(), Arguments(values, scope));
    }
    case ExprKind::InSubquery: {
        const QString left = Expression(*e.args[0], scope);
        return QStringLiteral("(%1 %2IN (%3))").arg(left, e.negated ? QStringLiteral("NOT ") : QString(), Query(*e.select, scope, nullptr, nullptr));
    }
    case ExprKind::Between: {
        const QString value = Expression(*e.args[0], scope);
        const QString low = Expression(*e.args[1], scope);
        const QString high = Expression(*e.args[2], scope);
        return QStringLiteral("(%1 %2BETWEEN %3 AND %4)").arg(value, e.negated ? QStringLiteral("NOT ") : QString(), low, high);
    }
    case ExprKind::Like: {
        const QString value = Expression(*e.args[0], scope);
        QString text = QStringLiteral("(%1 %2LIKE %3").arg(value, e.negated ? QStringLiteral("NOT ") : QString(), Expression(*e.args[1], scope));
        // The third argument exists only when the SQL names an escape character.
        if (e.args.size() > 2) text += QStringLiteral(" ESCAPE ") + Expression(*e.args[2], scope);
        return text + QLatin1Char(')');
    }
    case ExprKind::IsNull:
        return QStringLiteral("(%1 IS %2NULL)").arg(Expression(*e.args[0], scope), e.negated ? QStringLiteral("NOT ") : QString());
    case ExprKind::Tuple: return QLatin1Char('(') + Arguments(e.args, scope) + QLatin1Char(')');
    case ExprKind::CursorAttribute:
        // The value comes from the running block, so without a variable resolver there is nothing
        // to bind it to.
        if (!variables_) throw OracleError(ora::Unsupported, QStringLiteral("SQL%%1 outside a block").arg(e.text));
        return Parameter({BoundName::Kind::CursorAttribute, e.text});
    case ExprKind::DateLiteral: {
        const QDate d = QDate::fromString(e.text, QStringLiteral("yyyy-MM-dd"));
        if (!d.isValid()) throw OracleError(1861, QStringLiteral("literal does not match format string: DATE '%1'").arg(e.text));
        // The date is written as a day number at the start of that day. The one decimal makes
        // SQLite read it as a real rather than an integer.
        return QString::number(db::Value::DateTimeToDays(d.startOfDay()), 'f', 1);
    }
    case ExprKind::Trim: {
        // TRIM(c FROM x): c is written first.
        const QString c = e.args.size() > 1 ? Expression(*e.args[1], scope) : QStringLiteral("' '");
        const QString x = Expression(*e.args[0], scope);
        // args[0] is the text and args[1], if given, the character set to strip. Without a
        // character a single blank is used.
        if (e.text == QLatin1String("LEADING")) return QStringLiteral("ORA_LTRIM(%1, %2)").arg(x, c);
        if (e.text == QLatin1String("TRAILING")) return QStringLiteral("ORA_RTRIM(%1, %2)").arg(x, c);
        if (e.args.size() == 1) return QStringLiteral("ORA_TRIM(%1)").arg(x);
        // Trimming both sides with a given character nests the two one-sided functions, so c is
        // written twice; a bind in it keeps its one number.
        return QStringLiteral("ORA_LTRIM(ORA_RTRIM(%1, %2), %2)").arg(x, c);
    }
    }
    return {};
}

// Resolves a name in a fixed order: pseudo-columns, columns, block variables, TRUE and FALSE for a
// single part; sequences, alias and column, dotted variables and finally stored functions for
// several parts. Moving a step changes which meaning wins when names coincide.
QString Emitter::NameExpression(const Expr& e, Scope* scope) {
    const Name& n = e.name;
    const int size = n.Size();
    // Quoting a word takes away its special meaning, so "USER" in quotes is looked up as a column.
    if (size == 1 && !n.quoted[0]) {
        const QString& word = n.parts[0];
        if (word == QLatin1String("SYSDATE")) return QStringLiteral("ORA_SYSDATE()");
        if (word == QLatin1String("USER")) return QStringLiteral("ORA_USER()");
        if (word == QLatin1String("ROWNUM")) return Rownum(scope);
        if (word == QLatin1String("LEVEL")) throw OracleError(ora::Unsupported, QStringLiteral("LEVEL (CONNECT BY) is not supported"));
        if (word == QLatin1String("ROWID")) {
            // The row's key in the one table the block reads (SQLite's rowid).
            for (Scope* s = scope; s; s = s->parent) {
                // Scopes that hold only DUAL or derived tables have no row key and are passed over
                // in favour of an enclosing block.
                const auto table = std::find_if(s->sources.begin(), s->sources.end(), [](const Source& src) { return src.table != nullptr; });
                if (table == s->sources.end()) continue;
                if (s->remap) throw OracleError(ora::Unsupported, QStringLiteral("ROWID together with ROWNUM is not supported"));
                return table->Qualifier() + QStringLiteral(".rowid");
            }
        }
        // ROWID arrives here when no scope up the chain holds a catalogue table.
        if (word == QLatin1String("SYSTIMESTAMP") || word == QLatin1String("CURRENT_DATE") || word == QLatin1String("ROWID") ||
            word == QLatin1String("UID"))
            throw OracleError(ora::Unsupported, QStringLiteral("%1 is not supported").arg(word));
    }
    if (size == 1) {
        const QString column = Upper(n, 0);
        Scope* owner = nullptr;
        // Columns are tried before variables, so a column hides a block variable of the same name,
        // as in Oracle.
        if (const Source* s = FindColumn(scope, column, &owner)) return ColumnOf(owner, *s, column, n.quoted[0]);
        if (variables_ && variables_->Variable(n)) return Parameter({BoundName::Kind::Variable, column});
        // Reached only when neither a column nor a variable has the name; SQLite stores truth
        // values as 1 and 0.
        if (!n.quoted[0] && (column == QLatin1String("TRUE") || column == QLatin1String("FALSE")))
            return column == QLatin1String("TRUE") ? QStringLiteral("1") : QStringLiteral("0");
        // Every source's columns are known and none has it: the server names it.
        if (scope && !scope->sources.empty() && AllColumnsKnown(scope))
            throw OracleError(ora::InvalidIdentifier, InvalidIdentifierMessage({column}));
        // Unknown here (a column of a SELECT * sub-query).
        for (Scope* s = scope; s; s = s->parent)
            if (s->remap) return ColumnOf(s, Source{}, column, n.quoted[0]);
        // Left for the engine to resolve, unqualified, since no source can be named as its owner.
        return QuoteIdentifier(column);
    }
    const QString last = Upper(n, size - 1);
    // The parts before the last name the sequence: TARVO.SEQ_A.NEXTVAL becomes
    // ORA_NEXTVAL('TARVO.SEQ_A').
    if (size >= 2 && !n.quoted[size_t(size - 1)] && (last == QLatin1String("NEXTVAL") || last == QLatin1String("CURRVAL"))) {
        QStringList sequence;
        for (int i = 0; i < size - 1; ++i) sequence << Upper(n, i);
        return QStringLiteral("ORA_%1(%2)").arg(last, StringLiteral(sequence.join(QLatin1Char('.'))));
    }
    if (size == 2 || size == 3) {
        const QString alias = Upper(n, size - 2);
        Scope* owner = nullptr;
        const Source* s = FindAlias(scope, alias, &owner);
        // With three parts the first must be the schema of the table found. TARVO.EMP.NAME is a
        // column only if the source named EMP is the table "TARVO.EMP"; otherwise the name is
        // tried as a function.
        if (s && size == 3 && !(s->table && SameName(s->table->name, Upper(n, 0) + QLatin1Char('.') + alias))) s = nullptr;
        if (s) {
            if (last == QLatin1String("ROWID") && s->table) return s->Qualifier() + QStringLiteral(".rowid");
            // When the source's columns are known, a missing one is an error at once. A derived
            // table with unknown columns lets the name through to the engine.
            if ((s->table || s->dual || s->columnsKnown) && !s->HasColumn(last))
                throw OracleError(ora::InvalidIdentifier, InvalidIdentifierMessage({alias, last}));
            return ColumnOf(owner, *s, last, n.quoted[size_t(size - 1)]);
        }
        if (size == 2 && variables_ && variables_->Variable(n)) return Parameter({BoundName::Kind::Variable, alias + QLatin1Char('.') + last});
    }
    // A stored function called without parentheses (TARVO.PKG_TARVO.GET_EMPRESA).
    Expr call = e;
    // A name without parentheses has no arguments, so the copy differs from a real call only in
    // its kind.
    call.kind = ExprKind::Function;
    return FunctionCall(call, scope);
}

// Writes a resolved column and, in a rewritten block, makes sure the inner sub-query delivers it.
QString Emitter::ColumnOf(Scope* owner, const Source& source, const QString& column, bool quoted) {
    const QString name = quoted ? column : column.toUpper();
    const QString qualifier = source.Qualifier();
    const QString direct = qualifier.isEmpty() ? QuoteIdentifier(name) : qualifier + QLatin1Char('.') + QuoteIdentifier(name);
    // owner is the block the column belongs to, not the one that reads it. A correlated sub-query
    // therefore adds to the carried columns of the outer block when that one is rewritten.
    if (!owner || !owner->remap) return direct;
    // The alias is part of the carried name, which keeps A.ID and B.ID apart inside the one
    // sub-query.
    const QString carried = source.alias.isEmpty() ? name : source.alias + QLatin1Char('.') + name;
    if (!owner->carriedNames.contains(carried)) {
        owner->carriedNames.insert(carried);
        owner->carried << direct + QStringLiteral(" AS ") + QuoteIdentifier(carried);
    }
    return QuoteIdentifier(kRowsAlias) + QLatin1Char('.') + QuoteIdentifier(carried);
}

QString Emitter::Rownum(Scope* scope) {
    for (Scope* s = scope; s; s = s->parent) {
        // ROWNUM belongs to the nearest block that has sources. Scopes without sources are passed
        // over, and a block that has them but is not rewritten ends the search.
        if (s->remap) return QuoteIdentifier(kRowsAlias) + QLatin1Char('.') + QuoteIdentifier(kRownumColumn);
        if (!s->sources.empty()) break;
    }
    // Outside a query block (a PL/SQL expression) or where no numbering applies.
    throw OracleError(ora::Unsupported, QStringLiteral("ROWNUM here is not supported"));
}

// Chooses the engine function for a call: a date form, a native aggregate or window function, an
// ORA_ function or a stored routine, and then appends the OVER clause if there is one.
QString Emitter::FunctionCall(const Expr& e, Scope* scope) {
    const Name& n = e.name;
    QStringList parts;
    for (int i = 0; i < n.Size(); ++i) parts << Upper(n, i);
    const QString name = parts.join(QLatin1Char('.'));
    // A quoted or multi-part name refers to a stored routine even if its last part looks like a
    // built-in.
    const bool builtin = n.Size() == 1 && !n.quoted[0];
    // These three mean different things for dates and numbers. TO_CHAR(:P, 'YYYYMM') has an
    // unknown first argument, but the format decides, so it becomes ORA_TO_CHAR_DATE(?1,
    // 'YYYYMM').
    if (builtin && (name == QLatin1String("TO_CHAR") || name == QLatin1String("TRUNC") || name == QLatin1String("ROUND")) && !e.args.empty()) {
        const ValueKind kind = KindOf(*e.args[0], scope);
        if (kind == ValueKind::DateTime || (kind == ValueKind::Null && e.args.size() > 1 && IsDateFormat(*e.args[1])))
            return QStringLiteral("ORA_%1_DATE(%2)").arg(name, Arguments(e.args, scope));
    }
    if (builtin && name == QLatin1String("LISTAGG") && !e.withinGroup.empty())
        throw OracleError(ora::Unsupported, QStringLiteral("LISTAGG ... WITHIN GROUP (ORDER BY) is not supported"));
    if (!e.withinGroup.empty()) throw OracleError(ora::Unsupported, QStringLiteral("%1 ... WITHIN GROUP is not supported").arg(name));
    // An empty name makes the check skip stored routines, whose argument counts are not known
    // here.
    CheckArity(builtin ? name : QString(), e);
    QString text;
    if (builtin && (NativeFunctions().contains(name) || WindowFunctions().contains(name))) {
        if (WindowFunctions().contains(name) && !e.over)
            throw OracleError(30484, QStringLiteral("missing OVER clause for %1").arg(name));
        // Sums of amounts add decimal digits, not binary fractions.
        const bool exact = name == QLatin1String("SUM") || name == QLatin1String("AVG");
        text = (exact ? QStringLiteral("ORA_") + name : name) + QLatin1Char('(') + (e.distinct ? QStringLiteral("DISTINCT ") : QString()) +
               (e.starArgument ? QStringLiteral("*") : Arguments(e.args, scope)) + QLatin1Char(')');
    } else {
        if (e.starArgument || e.distinct) throw OracleError(ora::Syntax, QStringLiteral("%1 takes no * or DISTINCT").arg(name));
        const bool library = builtin && OracleFunctions().contains(name);
        // Checking the name now gives Oracle's error for an unknown function. The check needs the
        // list of routines and is left out without one.
        if (!library && routines_ && !routines_->FindFunction(name))
            throw OracleError(ora::InvalidIdentifier, InvalidIdentifierMessage(parts));
        const QString engine = library ? QStringLiteral("ORA_") + name : db::Routines::EngineName(name);
        text = engine + QLatin1Char('(') + Arguments(e.args, scope) + QLatin1Char(')');
    }
    if (e.over) text += QStringLiteral(" OVER (") + Window(*e.over, scope) + QLatin1Char(')');
    return text;
}

// + - * / on numbers run as exact decimals (ORA_ADD, ...); date arithmetic stays the
// engine's, as a date is a count of days whose time of day is a binary fraction.
QString Emitter::ArithmeticFunction(const Expr& e, Scope* scope) const {
    // Division goes through ORA_DIV whatever the operands are: SQLite's own operator would make 1
    // / 2 of two integers 0.
    if (e.text == QLatin1String("/")) return QStringLiteral("ORA_DIV");
    const bool add = e.text == QLatin1String("+"), subtract = e.text == QLatin1String("-");
    if (!add && !subtract && e.text != QLatin1String("*")) return {};
    // Only plus and minus have a meaning for dates, so multiplication is not tested for them. One
    // date operand is enough to keep the engine's operator.
    if ((add || subtract) && (KindOf(*e.args[0], scope) == ValueKind::DateTime || KindOf(*e.args[1], scope) == ValueKind::DateTime))
        return {};
    return add ? QStringLiteral("ORA_ADD") : subtract ? QStringLiteral("ORA_SUB") : QStringLiteral("ORA_MUL");
}

QString Emitter::Window(const WindowSpec& w, Scope* scope) {
    QStringList parts;
    if (!w.partitionBy.empty()) parts << QStringLiteral("PARTITION BY ") + Arguments(w.partitionBy, scope);
    // No output names are passed, because a window's ORDER BY sorts by the block's expressions and
    // not by select-list aliases.
    const QString order = OrderBy(w.orderBy, scope, {});
    if (!order.isEmpty()) parts << order.mid(1);
    if (!w.frame.isEmpty()) parts << w.frame;
    return parts.join(QLatin1Char(' '));
}

// ---------------------------------------------------------------- look-ups

bool Emitter::AllColumnsKnown(const Scope* scope) {
    // Enclosing scopes count as well: the name could belong to a SELECT * sub-query further out,
    // and reporting it as unknown would then be premature.
    for (const Scope* s = scope; s; s = s->parent)
        for (const Source& src : s->sources)
            if (!src.table && !src.dual && !src.columnsKnown) return false;
    return true;
}

// A wrong argument count of a function the dialect knows fails now, as the server
// fails it when it parses the statement. `name` is empty for a stored routine.
void Emitter::CheckArity(const QString& name, const Expr& call) const {
    if (name.isEmpty()) return;
    std::optional<Arity> arity = NativeArity(name);
    // The ORA_ functions are asked second, so an aggregate or window function listed above keeps
    // its own counts.
    if (!arity && OracleFunctions().contains(name)) arity = ArityOf(QStringLiteral("ORA_") + name);
    // COUNT(*) has no argument in args but must satisfy the count of one.
    const int count = call.starArgument ? 1 : int(call.args.size());
    if (arity && !arity->Takes(count))
        throw OracleError(909, QStringLiteral("invalid number of arguments: %1 with %2").arg(name).arg(count));
}

// Searches from the inside out, so an alias in a sub-query hides the same alias of the outer
// query. Sources without an alias are skipped.
const Emitter::Source* Emitter::FindAlias(Scope* scope, const QString& alias, Scope** owner) const {
    for (Scope* s = scope; s; s = s->parent)
        for (const Source& src : s->sources)
            if (!src.alias.isEmpty() && SameName(src.alias, alias)) {
                *owner = s;
                // The pointer refers into the scope's vector of sources and is valid only until
                // another source is added to it.
                return &src;
            }
    return nullptr;
}

const Emitter::Source* Emitter::FindColumn(Scope* scope, const QString& column, Scope** owner) const {
    for (Scope* s = scope; s; s = s->parent) {
        // A whole level is searched before the next one out, so an inner column hides an outer
        // one, and two owners are a conflict only within the same level.
        const Source* found = nullptr;
        for (const Source& src : s->sources) {
            if (!src.HasColumn(column)) continue;
            // Two tables of one FROM with the column: Oracle refuses to guess.
            if (found) throw OracleError(918, QStringLiteral("column ambiguously defined: %1").arg(column));
            found = &src;
        }
        if (found) {
            *owner = s;
            return found;
        }
        // A SELECT * sub-query may hold the column: leave it to SQLite at this level.
        for (const Source& src : s->sources)
            if (!src.table && !src.dual && !src.columnsKnown) return nullptr;
    }
    return nullptr;
}

// Estimates the type of an expression without emitting anything for this statement. Null means
// unknown, and callers then fall back to the general form, so a kind should be reported only when
// it is certain enough to change the SQL.
ValueKind Emitter::KindOf(const Expr& e, Scope* scope) const {
    switch (e.kind) {
    case ExprKind::Number: return ValueKind::Float;
    case ExprKind::String: return ValueKind::Text;
    case ExprKind::DateLiteral: return ValueKind::DateTime;
    case ExprKind::Name: {
        const Name& n = e.name;
        if (IsPseudo(e, "SYSDATE")) return ValueKind::DateTime;
        if (IsPseudo(e, "USER")) return ValueKind::Text;
        if (IsPseudo(e, "ROWNUM")) return ValueKind::Integer;
        Scope* owner = nullptr;
        // A name of one part is searched as a column; with more parts, the one before the last is
        // taken as the alias.
        const Source* s = n.Size() == 1 ? FindColumn(scope, n.parts[0].toUpper(), &owner)
                                        : FindAlias(scope, Upper(n, n.Size() - 2), &owner);
        // A source that was found settles the answer even if its kind is Null; variables are not
        // consulted after that.
        if (s) return s->KindOf(n.Last());
        if (variables_)
            if (auto k = variables_->Variable(n)) return *k;
        return ValueKind::Null;
    }
    case ExprKind::Binary: {
        if (e.text != QLatin1String("+") && e.text != QLatin1String("-")) return e.text == QLatin1String("||") ? ValueKind::Text : ValueKind::Null;
        const ValueKind l = KindOf(*e.args[0], scope), r = KindOf(*e.args[1], scope);
        // A date minus a date is a number of days; the sum of two dates has no meaning and stays
        // unknown.
        if (l == ValueKind::DateTime && r == ValueKind::DateTime) return e.text == QLatin1String("-") ? ValueKind::Float : ValueKind::Null;
        // A date plus or minus a number is a date, and so is a number plus a date. A number minus
        // a date is not.
        if (l == ValueKind::DateTime || (r == ValueKind::DateTime && e.text == QLatin1String("+"))) return ValueKind::DateTime;
        return ValueKind::Null;
    }
    case ExprKind::Case: {
        // Starts at the first THEN, index 1 without an operand and index 2 with one, and steps
        // over the WHENs. The first THEN of known kind decides.
        for (size_t i = e.caseHasOperand ? 2 : 1; i < e.args.size(); i += 2)
            if (auto k = KindOf(*e.args[i], scope); k != ValueKind::Null) return k;
        // The ELSE value is asked only when no THEN gave an answer.
        return e.args.empty() ? ValueKind::Null : KindOf(*e.args.back(), scope);
    }
    case ExprKind::Subquery: {
        // The first member of a compound determines its kinds, as in Query.
        const Select* s = e.select.get();
        while (s && s->IsCompound()) s = s->members.front().get();
        if (!s || s->items.size() != 1) return ValueKind::Null;
        // The sub-query's own FROM is not in `scope`; a column there is resolved
        // by a scope of its own.
        Scope inner;
        inner.parent = scope;
        // FromItem emits text and registers binds. A separate emitter keeps those out of this
        // statement's parameter list, where they would shift the ?N numbers.
        Emitter probe(catalogue_, variables_);
        for (const TableRefPtr& ref : s->from) {
            try {
                probe.FromItem(*ref, inner);
            } catch (const OracleError&) {
                // A failure only means that the kind is unknown here. The sub-query is emitted for
                // real elsewhere, and the error comes up there.
                return ValueKind::Null;
            }
        }
        return probe.KindOf(*s->items.front().expr, &inner);
    }
    case ExprKind::Function: {
        if (e.name.Size() != 1) return ValueKind::Null;
        const QString& f = e.name.parts[0];
        if (f == QLatin1String("TO_DATE") || f == QLatin1String("ADD_MONTHS") || f == QLatin1String("LAST_DAY") || f == QLatin1String("NEXT_DAY"))
            return ValueKind::DateTime;
        if ((f == QLatin1String("TRUNC") || f == QLatin1String("ROUND")) && !e.args.empty())
            return KindOf(*e.args[0], scope) == ValueKind::DateTime ? ValueKind::DateTime : ValueKind::Float;
        // These return one of their arguments, or a value of the same type, so the first argument
        // stands for the result.
        if (f == QLatin1String("NVL") || f == QLatin1String("COALESCE") || f == QLatin1String("GREATEST") || f == QLatin1String("LEAST") ||
            f == QLatin1String("MAX") || f == QLatin1String("MIN") || f == QLatin1String("FIRST_VALUE") || f == QLatin1String("LAST_VALUE") ||
            f == QLatin1String("LAG") || f == QLatin1String("LEAD"))
            return e.args.empty() ? ValueKind::Null : KindOf(*e.args[0], scope);
        if (f == QLatin1String("NVL2") && e.args.size() > 1) return KindOf(*e.args[1], scope);
        if (f == QLatin1String("DECODE")) {
            // Results sit at indexes 2, 4 and so on. DECODE(X, 1, A, 2, B, C) has six arguments: A
            // and B are tried in the loop, and the even count shows that the last one, C, is a
            // default.
            for (size_t i = 2; i < e.args.size(); i += 2)
                if (auto k = KindOf(*e.args[i], scope); k != ValueKind::Null) return k;
            if (e.args.size() > 3 && e.args.size() % 2 == 0) return KindOf(*e.args.back(), scope);
            return ValueKind::Null;
        }
        // Text results matter because they stop a value made from a date, such as
        // TO_CHAR(SYSDATE), from being converted as a date again.
        if (f == QLatin1String("TO_CHAR") || f == QLatin1String("SUBSTR") || f == QLatin1String("UPPER") || f == QLatin1String("LOWER") ||
            f == QLatin1String("LPAD") || f == QLatin1String("RPAD") || f == QLatin1String("REPLACE") || f == QLatin1String("TRANSLATE"))
            return ValueKind::Text;
        return ValueKind::Null;
    }
    default: return ValueKind::Null;
    }
}

}  // namespace oracle
