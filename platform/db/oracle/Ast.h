#pragma once
// The parsed form of an Oracle statement or anonymous block. Nodes are plain
// structs shared by pointer; the parser builds them, the emitter and the block
// interpreter only read them. Names are kept as the parser folded them (upper case
// unless quoted).
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace oracle {

struct Expr;
struct Select;
struct Statement;
struct Block;
using ExprPtr = std::shared_ptr<Expr>;
using SelectPtr = std::shared_ptr<Select>;
using StatementPtr = std::shared_ptr<Statement>;
using BlockPtr = std::shared_ptr<Block>;

// A possibly dotted name: TARVO_VEN.PEDIDO.CODIGO_EMPRESA -> three parts.
struct Name {
    QStringList parts;
    std::vector<bool> quoted;  // per part
    QString Joined() const { return parts.join(QLatin1Char('.')); }
    QString Last() const { return parts.isEmpty() ? QString() : parts.last(); }
    int Size() const { return int(parts.size()); }
};

struct OrderItem {
    ExprPtr expr;
    bool descending = false;
    enum class Nulls { Default, First, Last } nulls = Nulls::Default;
};

struct WindowSpec {
    std::vector<ExprPtr> partitionBy;
    std::vector<OrderItem> orderBy;
    QString frame;  // ROWS/RANGE clause as written, re-emitted verbatim (keywords only)
};

enum class ExprKind {
    Number,
    String,
    Null,
    Parameter,    // :name
    Name,         // column, pseudo column (SYSDATE, USER, ROWNUM), variable, sequence, routine without ()
    Star,         // * or alias.* (name holds the qualifier)
    Unary,        // op: "-", "+", "NOT", "PRIOR"
    Binary,       // op: + - * / || = <> < <= > >= AND OR
    Function,     // name(args) [OVER (...)] [WITHIN GROUP (ORDER BY ...)]
    Case,         // args: [operand?] when/then pairs, else
    Subquery,     // (SELECT ...)
    Exists,
    InList,       // args[0] IN (args[1..]); negated
    InSubquery,   // args[0] IN (select); negated
    Between,      // args[0] BETWEEN args[1] AND args[2]; negated
    Like,         // args[0] LIKE args[1] [ESCAPE args[2]]; negated
    IsNull,       // args[0] IS [NOT] NULL
    Tuple,        // (a, b) on the left of IN or in SET (a, b) = (...)
    CursorAttribute,  // SQL%NOTFOUND, SQL%FOUND, SQL%ROWCOUNT (name = attribute)
    DateLiteral,  // DATE 'YYYY-MM-DD'
    Trim,         // TRIM([LEADING|TRAILING|BOTH] [c] FROM x): op = mode, args = x [, c]
};

struct Expr {
    ExprKind kind = ExprKind::Null;
    QString text;    // literal, parameter name, operator, cursor attribute, trim mode
    Name name;       // Name, Star, Function
    bool outerJoin = false;     // Name followed by (+)
    bool negated = false;       // NOT IN / NOT BETWEEN / NOT LIKE / IS NOT NULL
    bool distinct = false;      // COUNT(DISTINCT x)
    bool starArgument = false;  // COUNT(*)
    bool caseHasOperand = false;
    std::vector<ExprPtr> args;
    SelectPtr select;
    std::shared_ptr<WindowSpec> over;
    std::vector<OrderItem> withinGroup;
    int offset = 0;
    int height = 1;  // nodes on the longest path down from here, sub-queries included
};

struct SelectItem {
    ExprPtr expr;
    QString alias;
    bool aliasQuoted = false;
    QString text;  // the expression as written, for Oracle's name of an unaliased column
};

struct TableRef;
using TableRefPtr = std::shared_ptr<TableRef>;

struct TableRef {
    enum class Kind { Table, Subquery, Join } kind = Kind::Table;
    Name table;          // Table
    SelectPtr subquery;  // Subquery
    QString alias;
    bool aliasQuoted = false;
    // Join
    QString joinType;  // "INNER", "LEFT", "RIGHT", "FULL", "CROSS"
    TableRefPtr left, right;
    ExprPtr on;
    QStringList usingColumns;
    int height = 1;
};

// One SELECT ... FROM ... WHERE ... GROUP BY ... HAVING, or a compound of them.
struct Select {
    // A simple query block when `compound` is empty.
    bool distinct = false;
    std::vector<SelectItem> items;
    std::vector<Name> into;  // PL/SQL SELECT ... INTO
    std::vector<TableRefPtr> from;
    ExprPtr where;
    std::vector<ExprPtr> groupBy;
    ExprPtr having;
    // A hierarchical query: the rows START WITH picks, then, level by level, the
    // rows CONNECT BY links to a row already taken (PRIOR names the latter's side).
    ExprPtr startWith;
    ExprPtr connectBy;
    // Compound: members joined by operators ("UNION", "UNION ALL", "MINUS", "INTERSECT").
    std::vector<SelectPtr> members;
    QStringList operators;
    std::vector<OrderItem> orderBy;
    bool forUpdate = false;
    int height = 1;
    bool IsCompound() const { return !members.empty(); }
};

struct Assignment {
    std::vector<Name> columns;  // one, or several for (a, b) = (SELECT ...)
    ExprPtr value;
};

enum class StatementKind { Select, Insert, Update, Delete, LockTable, SetRole, Commit, Rollback, Block };

struct Statement {
    StatementKind kind = StatementKind::Select;
    SelectPtr select;         // Select; Insert ... SELECT
    Name table;               // Insert / Update / Delete / LockTable
    QString alias;
    std::vector<Name> columns;                 // Insert column list
    std::vector<ExprPtr> values;               // Insert VALUES
    std::vector<Assignment> assignments;       // Update SET
    ExprPtr where;                             // Update / Delete
    std::vector<ExprPtr> returning;            // RETURNING expr, ...
    std::vector<ExprPtr> returningInto;        // INTO :p, v
    QString role, password;                    // SET ROLE r IDENTIFIED BY p
    BlockPtr block;                            // Block
};

// PL/SQL.
struct PlStatement;
using PlStatementPtr = std::shared_ptr<PlStatement>;

enum class PlKind { Sql, Assign, If, ForLoop, Call, Null, Raise, Block };

struct PlStatement {
    PlKind kind = PlKind::Null;
    StatementPtr sql;                   // Sql (SELECT INTO, DML, COMMIT, ROLLBACK, LOCK TABLE)
    ExprPtr target;                     // Assign: a Name or Parameter
    ExprPtr value;                      // Assign
    std::vector<ExprPtr> conditions;    // If: IF / ELSIF conditions
    std::vector<std::vector<PlStatementPtr>> branches;  // If: one per condition, then ELSE (optional)
    QString loopVariable;               // ForLoop
    SelectPtr loopQuery;                // ForLoop
    std::vector<PlStatementPtr> body;   // ForLoop
    Name routine;                       // Call
    std::vector<ExprPtr> arguments;     // Call
    QString exception;                  // Raise: named exception, empty to re-raise
    BlockPtr block;                     // Block
    int offset = 0;
};

struct Declaration {
    QString name;
    QString type;  // as written, upper case: NUMBER, VARCHAR2, DATE, ...
    int length = 0;  // VARCHAR2(n), CHAR(n): the most characters it holds; 0 when unbounded
    ExprPtr initial;
};

struct Handler {
    QStringList exceptions;  // OTHERS, NO_DATA_FOUND, DUP_VAL_ON_INDEX, TOO_MANY_ROWS
    std::vector<PlStatementPtr> body;
};

struct Block {
    std::vector<Declaration> declarations;
    std::vector<PlStatementPtr> body;
    std::vector<Handler> handlers;
};

}  // namespace oracle
