#pragma once
// Turns a parsed Oracle statement into SQLite SQL with Oracle's meaning:
// schema-qualified tables become the SQLite tables "SCHEMA.TABLE" (a table keeps its
// bare name as alias; a view written to has none), old-style (+) joins become LEFT JOINs placed after the
// tables they depend on, ROWNUM becomes LIMIT or a row number, Oracle functions
// become the ORA_* engine functions, '' is NULL, || skips NULL, arithmetic on
// numbers and SUM/AVG are exact on decimal digits, / divides exactly, NULLs sort
// last ascending and first descending. Parameters become ?N in order of first use,
// so the caller binds them by position.
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "platform/db/Value.h"
#include "platform/db/oracle/Ast.h"
#include "platform/db/oracle/Catalogue.h"

namespace db {
class Routines;
}

namespace oracle {

// What a ?N of the emitted SQL stands for.
struct BoundName {
    enum class Kind { Bind, Variable, CursorAttribute } kind = Kind::Bind;
    QString name;  // bind name as written (without ':'), VARIABLE or RECORD.FIELD, NOTFOUND/FOUND/ROWCOUNT
    bool operator==(const BoundName& o) const {
        return kind == o.kind && name.compare(o.name, Qt::CaseInsensitive) == 0;
    }
};

// The PL/SQL names visible to a statement of a block.
class NameResolver {
public:
    virtual ~NameResolver() = default;
    // The kind of the variable (one part) or record field (two parts) `name`, or
    // nothing when it is not one.
    virtual std::optional<db::ValueKind> Variable(const Name& name) const = 0;
};

struct Emitted {
    QString sql;
    std::vector<BoundName> parameters;  // ?1, ?2, ... in order
    QList<db::ValueKind> columnKinds;   // per result column; empty when unknown (SELECT * over a sub-query)
    QStringList columnNames;            // Oracle's names of the result columns ("*" for a star)
};

class TARVO_PLATFORM_API Emitter {
public:
    // With `routines`, a call of a stored function that is not among them fails
    // here (ORA-00904) rather than when the statement runs.
    explicit Emitter(const Catalogue& catalogue, const NameResolver* variables = nullptr, const db::Routines* routines = nullptr);
    ~Emitter();

    // SELECT, INSERT, UPDATE, DELETE. RETURNING becomes SQLite's RETURNING clause;
    // the INTO targets are the caller's to fill from the row it yields.
    Emitted EmitStatement(const Statement& statement);
    Emitted EmitQuery(const Select& select);
    // "SELECT <expr>": the value of a PL/SQL expression.
    Emitted EmitScalar(const Expr& expr);
    // "SELECT 1 / 0 / NULL": the truth of a PL/SQL condition (NULL when unknown).
    Emitted EmitCondition(const Expr& condition);

    struct Scope;
    struct Source;

private:
    Emitted Finish(QString sql);
    QString Query(const Select& select, Scope* parent, QStringList* names, QList<db::ValueKind>* kinds);
    QString QueryBlock(const Select& block, Scope* parent, QStringList* names, QList<db::ValueKind>* kinds);
    QString TakeRownumLimit(std::vector<ExprPtr>& conjuncts, Scope* scope);
    bool NumbersRowsFirst(const Select& block, bool limited) const;
    QString SelectList(const Select& block, Scope& scope, QStringList& names, QList<db::ValueKind>& kinds);
    QString FromItem(const TableRef& ref, Scope& scope);
    QString OuterJoinedFrom(const Select& block, Scope& scope, std::vector<ExprPtr>& conjuncts);
    QString HierarchyFrom(const Select& block, Scope& scope);
    QString LinkCondition(const Expr& e, Scope& rows, Scope& prior);
    QString OrderBy(const std::vector<OrderItem>& items, Scope* scope, const QStringList& outputNames);
    QString Insert(const Statement& s);
    static QString ConvertedForColumn(const QString& value, ExprKind kind, const QString& columnType);
    QString Target(const Statement& s, Scope& scope);
    QString Update(const Statement& s);
    QString Delete(const Statement& s);
    QString Returning(const Statement& s, Scope& scope);

    QString Expression(const Expr& e, Scope* scope);
    QString NameExpression(const Expr& e, Scope* scope);
    QString FunctionCall(const Expr& e, Scope* scope);
    QString ArithmeticFunction(const Expr& binary, Scope* scope) const;
    QString Window(const WindowSpec& w, Scope* scope);
    QString Arguments(const std::vector<ExprPtr>& args, Scope* scope);
    QString Parameter(const BoundName& bound);
    QString ColumnOf(Scope* owner, const Source& source, const QString& column, bool quoted);
    QString Rownum(Scope* scope);

    const Source* FindAlias(Scope* scope, const QString& alias, Scope** owner) const;
    const Source* FindColumn(Scope* scope, const QString& column, Scope** owner) const;
    const Source* OwnerOfMarkedName(const Expr& e, Scope* scope) const;
    static bool AllColumnsKnown(const Scope* scope);
    void CheckArity(const QString& name, const Expr& call) const;
    db::ValueKind KindOf(const Expr& e, Scope* scope) const;

    const Catalogue& catalogue_;
    const NameResolver* variables_;
    const db::Routines* routines_;
    std::vector<BoundName> parameters_;
};

// The Oracle name of an unaliased select-list expression: its text in upper case
// without blanks ("MAX(SEQUENCIA_NOTA)+1").
TARVO_PLATFORM_API QString OracleColumnName(const QString& expressionText);
// A name as a SQLite quoted identifier.
TARVO_PLATFORM_API QString QuoteIdentifier(const QString& name);

}  // namespace oracle
