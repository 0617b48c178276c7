#include "platform/db/oracle/Parser.h"

#include <QSet>

#include "platform/db/oracle/OracleError.h"

namespace oracle {

namespace {

ExprPtr MakeExpr(ExprKind kind, int offset, const QString& text = {}) {
    auto e = std::make_shared<Expr>();
    e->kind = kind;
    e->offset = offset;
    e->text = text;
    return e;
}

ExprPtr MakeBinary(const QString& op, ExprPtr l, ExprPtr r) {
    auto e = MakeExpr(ExprKind::Binary, l->offset, op);
    e->args = {std::move(l), std::move(r)};
    return e;
}

// Words that end an expression or a FROM item, so they are never taken as an alias.
const QSet<QString>& ReservedWords() {
    static const QSet<QString> words = {
        QStringLiteral("FROM"),      QStringLiteral("WHERE"),    QStringLiteral("GROUP"),   QStringLiteral("ORDER"),
        QStringLiteral("HAVING"),    QStringLiteral("UNION"),    QStringLiteral("MINUS"),   QStringLiteral("INTERSECT"),
        QStringLiteral("EXCEPT"),    QStringLiteral("JOIN"),     QStringLiteral("INNER"),   QStringLiteral("LEFT"),
        QStringLiteral("RIGHT"),     QStringLiteral("FULL"),     QStringLiteral("CROSS"),   QStringLiteral("ON"),
        QStringLiteral("USING"),     QStringLiteral("CONNECT"),  QStringLiteral("START"),   QStringLiteral("FOR"),
        QStringLiteral("INTO"),      QStringLiteral("WHEN"),     QStringLiteral("THEN"),    QStringLiteral("ELSE"),
        QStringLiteral("END"),       QStringLiteral("AND"),      QStringLiteral("OR"),      QStringLiteral("NOT"),
        QStringLiteral("IS"),        QStringLiteral("IN"),       QStringLiteral("LIKE"),    QStringLiteral("BETWEEN"),
        QStringLiteral("AS"),        QStringLiteral("SET"),      QStringLiteral("VALUES"),  QStringLiteral("RETURNING"),
        QStringLiteral("RETURN"),    QStringLiteral("LOOP"),     QStringLiteral("BY"),      QStringLiteral("ASC"),
        QStringLiteral("DESC"),      QStringLiteral("NULLS"),    QStringLiteral("SELECT"),  QStringLiteral("WITH"),
        QStringLiteral("OVER"),      QStringLiteral("DISTINCT"), QStringLiteral("ALL"),     QStringLiteral("MODEL"),
        QStringLiteral("PIVOT"),     QStringLiteral("ESCAPE"),   QStringLiteral("ELSIF"),   QStringLiteral("EXCEPTION"),
        QStringLiteral("PARTITION"), QStringLiteral("NATURAL"),  QStringLiteral("OUTER"),   QStringLiteral("SAMPLE"),
    };
    return words;
}

// Up to this many operands an AND, OR chain keeps the left-deep shape of its text.
constexpr size_t kLeftDeepChain = 8;

// Raises `h` to the height of `e`, when there is one.
void Reach(int& h, const ExprPtr& e) {
    if (e) h = std::max(h, e->height);
}

bool IsComparison(const Token& t) {
    static const char* const ops[] = {"=", "<>", "!=", "^=", "<", "<=", ">", ">="};
    for (const char* op : ops)
        if (t.IsSymbol(op)) return true;
    return false;
}

}  // namespace

Parser::Parser(const QString& sql) : sql_(sql), tokens_(Tokenize(sql)) {}

Parser::Nesting::Nesting(Parser& parser) : parser_(parser) {
    if (++parser_.depth_ <= MaxNesting) return;
    --parser_.depth_;
    parser_.TooDeep(parser_.Peek().offset);
}

void Parser::TooDeep(int offset) const {
    throw OracleError(ora::Syntax, QStringLiteral("statement nested deeper than %1 levels at position %2").arg(MaxNesting).arg(offset + 1));
}

int Parser::Checked(int height, int offset) const {
    if (height > MaxNesting) TooDeep(offset);
    return height;
}

ExprPtr Parser::Measured(ExprPtr e) const {
    int h = 0;
    for (const ExprPtr& a : e->args) Reach(h, a);
    if (e->select) h = std::max(h, e->select->height);
    if (e->over) {
        for (const ExprPtr& p : e->over->partitionBy) Reach(h, p);
        for (const OrderItem& o : e->over->orderBy) Reach(h, o.expr);
    }
    for (const OrderItem& o : e->withinGroup) Reach(h, o.expr);
    e->height = Checked(h + 1, e->offset);
    return e;
}

ExprPtr Parser::Binary(const QString& op, ExprPtr l, ExprPtr r) const { return Measured(MakeBinary(op, std::move(l), std::move(r))); }

// Generated filters join hundreds of conditions; built balanced, their depth grows
// with the logarithm of their length. AND and OR are associative, so the meaning
// is the same.
ExprPtr Parser::Chain(const QString& op, std::vector<ExprPtr>& operands, size_t first, size_t count) const {
    if (count <= kLeftDeepChain) {
        ExprPtr e = operands[first];
        for (size_t i = 1; i < count; ++i) e = Binary(op, e, operands[first + i]);
        return e;
    }
    const size_t left = (count + 1) / 2;
    ExprPtr l = Chain(op, operands, first, left);
    return Binary(op, l, Chain(op, operands, first + left, count - left));
}

void Parser::Measure(Select& s, int offset) const {
    int h = 0;
    for (const SelectItem& item : s.items) Reach(h, item.expr);
    for (const TableRefPtr& t : s.from) h = std::max(h, t->height);
    Reach(h, s.where);
    for (const ExprPtr& g : s.groupBy) Reach(h, g);
    Reach(h, s.having);
    for (const SelectPtr& m : s.members) h = std::max(h, m->height);
    for (const OrderItem& o : s.orderBy) Reach(h, o.expr);
    s.height = Checked(h + 1, offset);
}

void Parser::Measure(TableRef& t, int offset) const {
    int h = t.subquery ? t.subquery->height : 0;
    if (t.left) h = std::max(h, t.left->height);
    if (t.right) h = std::max(h, t.right->height);
    Reach(h, t.on);
    t.height = Checked(h + 1, offset);
}

const Token& Parser::Peek(int ahead) const {
    const size_t i = std::min(pos_ + size_t(ahead), tokens_.size() - 1);
    return tokens_[i];
}

Token Parser::Next() {
    Token t = Peek();
    if (pos_ < tokens_.size() - 1) ++pos_;
    return t;
}

bool Parser::AcceptWord(const char* word) {
    if (!AtWord(word)) return false;
    Next();
    return true;
}

bool Parser::AcceptSymbol(const char* symbol) {
    if (!AtSymbol(symbol)) return false;
    Next();
    return true;
}

void Parser::ExpectWord(const char* word) {
    if (!AcceptWord(word)) Unexpected();
}

void Parser::ExpectSymbol(const char* symbol) {
    if (!AcceptSymbol(symbol)) Unexpected();
}

void Parser::Unexpected() const {
    const Token& t = Peek();
    const QString what = t.kind == TokenKind::End ? QStringLiteral("end of statement") : QStringLiteral("\"%1\"").arg(t.text);
    throw OracleError(ora::Syntax, QStringLiteral("unexpected %1 at position %2").arg(what).arg(t.offset + 1));
}

void Parser::Unsupported(const QString& construct) const {
    throw OracleError(ora::Unsupported, QStringLiteral("%1 is not supported (position %2)").arg(construct).arg(Peek().offset + 1));
}

bool Parser::IsReserved(const Token& t) const {
    return t.kind == TokenKind::Identifier && ReservedWords().contains(t.text);
}

QString Parser::ParseIdentifier() {
    const Token& t = Peek();
    if (t.kind != TokenKind::Identifier && t.kind != TokenKind::QuotedIdentifier) Unexpected();
    return Next().text;
}

Name Parser::ParseName() {
    Name n;
    for (;;) {
        const bool quoted = Peek().kind == TokenKind::QuotedIdentifier;
        n.parts << ParseIdentifier();
        n.quoted.push_back(quoted);
        if (!(AtSymbol(".") && (Peek(1).kind == TokenKind::Identifier || Peek(1).kind == TokenKind::QuotedIdentifier))) break;
        Next();
    }
    if (AtSymbol("@")) Unsupported(QStringLiteral("A database link (@)"));
    return n;
}

// ---------------------------------------------------------------- statements

StatementPtr Parser::ParseStatement() {
    StatementPtr s;
    if (AtWord("BEGIN") || AtWord("DECLARE")) {
        s = std::make_shared<Statement>();
        s->kind = StatementKind::Block;
        s->block = ParseBlock();
        ExpectSymbol(";");  // the server refuses a block whose END has no ';'
    } else {
        s = ParseSql();
    }
    while (AcceptSymbol(";") || AcceptSymbol("/")) {
    }
    if (Peek().kind != TokenKind::End) Unexpected();
    return s;
}

StatementPtr Parser::ParseSql() {
    const Token& t = Peek();
    if (t.IsWord("SELECT") || t.IsSymbol("(")) {
        auto s = std::make_shared<Statement>();
        s->kind = StatementKind::Select;
        s->select = ParseSelect();
        return s;
    }
    if (t.IsWord("INSERT")) return ParseInsert();
    if (t.IsWord("UPDATE")) return ParseUpdate();
    if (t.IsWord("DELETE")) return ParseDelete();
    if (t.IsWord("LOCK")) return ParseLockTable();
    if (t.IsWord("SET")) return ParseSetRole();
    if (t.IsWord("COMMIT") || t.IsWord("ROLLBACK")) {
        auto s = std::make_shared<Statement>();
        s->kind = Next().text == QLatin1String("COMMIT") ? StatementKind::Commit : StatementKind::Rollback;
        AcceptWord("WORK");
        if (AtWord("TO")) Unsupported(QStringLiteral("ROLLBACK TO SAVEPOINT"));
        return s;
    }
    if (t.IsWord("WITH")) Unsupported(QStringLiteral("A WITH clause"));
    if (t.kind == TokenKind::Identifier) Unsupported(QStringLiteral("The statement %1").arg(t.text));
    Unexpected();
}

StatementPtr Parser::ParseInsert() {
    ExpectWord("INSERT");
    ExpectWord("INTO");
    auto s = std::make_shared<Statement>();
    s->kind = StatementKind::Insert;
    s->table = ParseName();
    if (Peek().kind == TokenKind::Identifier && !IsReserved(Peek())) s->alias = Next().text;
    if (AcceptSymbol("(")) {
        do s->columns.push_back(ParseName());
        while (AcceptSymbol(","));
        ExpectSymbol(")");
    }
    if (AcceptWord("VALUES")) {
        ExpectSymbol("(");
        s->values = ParseExprList();
        ExpectSymbol(")");
    } else if (AtWord("SELECT") || AtSymbol("(")) {
        s->select = ParseSelect();
    } else {
        Unexpected();
    }
    ParseReturning(*s);
    return s;
}

StatementPtr Parser::ParseUpdate() {
    ExpectWord("UPDATE");
    auto s = std::make_shared<Statement>();
    s->kind = StatementKind::Update;
    s->table = ParseName();
    if (Peek().kind == TokenKind::Identifier && !IsReserved(Peek())) s->alias = Next().text;
    ExpectWord("SET");
    do {
        Assignment a;
        if (AcceptSymbol("(")) {
            do a.columns.push_back(ParseName());
            while (AcceptSymbol(","));
            ExpectSymbol(")");
        } else {
            a.columns.push_back(ParseName());
        }
        ExpectSymbol("=");
        a.value = ParseExpr();
        s->assignments.push_back(std::move(a));
    } while (AcceptSymbol(","));
    if (AcceptWord("WHERE")) {
        if (AtWord("CURRENT")) Unsupported(QStringLiteral("WHERE CURRENT OF"));
        s->where = ParseExpr();
    }
    ParseReturning(*s);
    return s;
}

StatementPtr Parser::ParseDelete() {
    ExpectWord("DELETE");
    AcceptWord("FROM");
    auto s = std::make_shared<Statement>();
    s->kind = StatementKind::Delete;
    s->table = ParseName();
    if (Peek().kind == TokenKind::Identifier && !IsReserved(Peek())) s->alias = Next().text;
    if (AcceptWord("WHERE")) {
        if (AtWord("CURRENT")) Unsupported(QStringLiteral("WHERE CURRENT OF"));
        s->where = ParseExpr();
    }
    ParseReturning(*s);
    return s;
}

void Parser::ParseReturning(Statement& s) {
    if (!AcceptWord("RETURNING") && !AcceptWord("RETURN")) return;
    s.returning = ParseExprList();
    ExpectWord("INTO");
    s.returningInto = ParseExprList();
    if (s.returning.size() != s.returningInto.size())
        throw OracleError(ora::Syntax, QStringLiteral("RETURNING lists %1 values INTO %2 targets").arg(s.returning.size()).arg(s.returningInto.size()));
}

StatementPtr Parser::ParseLockTable() {
    ExpectWord("LOCK");
    ExpectWord("TABLE");
    auto s = std::make_shared<Statement>();
    s->kind = StatementKind::LockTable;
    s->table = ParseName();
    ExpectWord("IN");
    // Every mode takes the database's write lock: SQLite has no finer lock, and a
    // stronger lock than asked for keeps the guarantee the caller relies on.
    while (Peek().kind == TokenKind::Identifier && !AtWord("MODE")) Next();
    ExpectWord("MODE");
    if (AtWord("NOWAIT") || AtWord("WAIT")) Unsupported(QStringLiteral("LOCK TABLE ... NOWAIT/WAIT"));
    return s;
}

StatementPtr Parser::ParseSetRole() {
    ExpectWord("SET");
    if (!AtWord("ROLE")) Unsupported(QStringLiteral("SET %1").arg(Peek().text));
    Next();
    auto s = std::make_shared<Statement>();
    s->kind = StatementKind::SetRole;
    s->role = ParseIdentifier();
    if (AcceptWord("IDENTIFIED")) {
        ExpectWord("BY");
        const Token& t = Peek();
        // The message must not repeat what stands where the password goes.
        if (t.kind != TokenKind::Identifier && t.kind != TokenKind::QuotedIdentifier && t.kind != TokenKind::Number)
            throw OracleError(988, QStringLiteral("missing or invalid password(s) in SET ROLE"));
        // The password keeps its letters as typed only when quoted; Oracle folds
        // unquoted passwords too, so the token's folded text is what it compares.
        s->password = Next().text;
    }
    return s;
}

// ---------------------------------------------------------------- queries

SelectPtr Parser::ParseSelect() {
    Nesting nesting(*this);
    const int offset = Peek().offset;
    SelectPtr first = ParseSelectTerm();
    SelectPtr result = first;
    while (AtWord("UNION") || AtWord("MINUS") || AtWord("INTERSECT") || AtWord("EXCEPT")) {
        QString op = Next().text;
        if (op == QLatin1String("EXCEPT")) op = QStringLiteral("MINUS");
        if (op == QLatin1String("UNION") && AcceptWord("ALL")) op = QStringLiteral("UNION ALL");
        if (result == first) {
            result = std::make_shared<Select>();
            result->members.push_back(first);
        }
        result->operators << op;
        result->members.push_back(ParseSelectTerm());
    }
    if (AcceptWord("ORDER")) {
        ExpectWord("BY");
        if (result == first && !first->orderBy.empty()) Unexpected();
        result->orderBy = ParseOrderList();
    }
    if (AcceptWord("FOR")) {
        ExpectWord("UPDATE");
        result->forUpdate = true;
        if (AcceptWord("OF")) {
            do ParseName();
            while (AcceptSymbol(","));
        }
        if (AtWord("NOWAIT") || AtWord("WAIT") || AtWord("SKIP")) Unsupported(QStringLiteral("FOR UPDATE %1").arg(Peek().text));
    }
    Measure(*result, offset);
    return result;
}

SelectPtr Parser::ParseSelectTerm() {
    if (AcceptSymbol("(")) {
        SelectPtr inner = ParseSelect();
        ExpectSymbol(")");
        return inner;
    }
    return ParseQueryBlock();
}

SelectPtr Parser::ParseQueryBlock() {
    const int offset = Peek().offset;
    ExpectWord("SELECT");
    auto q = std::make_shared<Select>();
    if (AcceptWord("DISTINCT") || AcceptWord("UNIQUE")) q->distinct = true;
    else AcceptWord("ALL");
    do {
        SelectItem item;
        if (AtSymbol("*")) {
            item.expr = MakeExpr(ExprKind::Star, Next().offset);
        } else {
            const int start = Peek().offset;
            item.expr = ParseExpr();
            item.text = sql_.mid(start, Peek().offset - start).trimmed();
            ParseAlias(item.alias, item.aliasQuoted);
        }
        q->items.push_back(std::move(item));
    } while (AcceptSymbol(","));
    if (AcceptWord("INTO")) {
        do {
            if (Peek().kind == TokenKind::Parameter) {
                Name n;
                n.parts << QLatin1Char(':') + Next().text;
                n.quoted.push_back(false);
                q->into.push_back(n);
            } else {
                q->into.push_back(ParseName());
            }
        } while (AcceptSymbol(","));
    }
    ExpectWord("FROM");
    q->from = ParseFromList();
    if (AcceptWord("WHERE")) q->where = ParseExpr();
    while (AtWord("CONNECT") || AtWord("START")) {
        if (AcceptWord("START")) {
            if (q->startWith) Unexpected();
            ExpectWord("WITH");
            q->startWith = ParseExpr();
        } else {
            if (q->connectBy) Unexpected();
            Next();
            ExpectWord("BY");
            if (AtWord("NOCYCLE")) Next();
            inConnectBy_ = true;
            q->connectBy = ParseExpr();
            inConnectBy_ = false;
        }
    }
    if (q->startWith && !q->connectBy) Unsupported(QStringLiteral("START WITH without CONNECT BY"));
    if (AcceptWord("GROUP")) {
        ExpectWord("BY");
        if (AtWord("ROLLUP") || AtWord("CUBE") || AtWord("GROUPING")) Unsupported(QStringLiteral("GROUP BY %1").arg(Peek().text));
        q->groupBy = ParseExprList();
    }
    if (AcceptWord("HAVING")) q->having = ParseExpr();
    if (AtWord("MODEL")) Unsupported(QStringLiteral("MODEL"));
    Measure(*q, offset);
    return q;
}

void Parser::ParseAlias(QString& alias, bool& quoted) {
    if (AcceptWord("AS")) {
        quoted = Peek().kind == TokenKind::QuotedIdentifier;
        alias = ParseIdentifier();
        return;
    }
    const Token& t = Peek();
    if (t.kind == TokenKind::QuotedIdentifier || (t.kind == TokenKind::Identifier && !IsReserved(t))) {
        quoted = t.kind == TokenKind::QuotedIdentifier;
        alias = Next().text;
    }
}

std::vector<TableRefPtr> Parser::ParseFromList() {
    std::vector<TableRefPtr> list;
    do list.push_back(ParseTableRef());
    while (AcceptSymbol(","));
    return list;
}

TableRefPtr Parser::ParseTableRef() {
    Nesting nesting(*this);
    TableRefPtr left = ParseTablePrimary();
    for (;;) {
        QString type;
        if (AtWord("NATURAL")) Unsupported(QStringLiteral("NATURAL JOIN"));
        if (AcceptWord("JOIN")) {
            type = QStringLiteral("INNER");
        } else if (AtWord("INNER") || AtWord("CROSS")) {
            type = Next().text;
            ExpectWord("JOIN");
        } else if (AtWord("LEFT") || AtWord("RIGHT") || AtWord("FULL")) {
            type = Next().text;
            AcceptWord("OUTER");
            ExpectWord("JOIN");
        } else {
            return left;
        }
        auto join = std::make_shared<TableRef>();
        join->kind = TableRef::Kind::Join;
        join->joinType = type;
        join->left = left;
        join->right = ParseTablePrimary();
        if (type != QLatin1String("CROSS")) {
            if (AcceptWord("ON")) {
                join->on = ParseExpr();
            } else {
                ExpectWord("USING");
                ExpectSymbol("(");
                do join->usingColumns << ParseIdentifier();
                while (AcceptSymbol(","));
                ExpectSymbol(")");
            }
        }
        Measure(*join, Peek().offset);
        left = join;
    }
}

TableRefPtr Parser::ParseTablePrimary() {
    auto t = std::make_shared<TableRef>();
    if (AcceptSymbol("(")) {
        if (AtWord("SELECT") || AtSymbol("(")) {
            t->kind = TableRef::Kind::Subquery;
            t->subquery = ParseSelect();
            ExpectSymbol(")");
            Measure(*t, Peek().offset);
        } else {
            TableRefPtr inner = ParseTableRef();
            ExpectSymbol(")");
            return inner;
        }
    } else {
        if (AtWord("TABLE") && Peek(1).IsSymbol("(")) Unsupported(QStringLiteral("TABLE() collections"));
        if (AtWord("LATERAL")) Unsupported(QStringLiteral("LATERAL"));
        t->table = ParseName();
    }
    if (Peek().kind == TokenKind::QuotedIdentifier || (Peek().kind == TokenKind::Identifier && !IsReserved(Peek()))) {
        t->aliasQuoted = Peek().kind == TokenKind::QuotedIdentifier;
        t->alias = Next().text;
    }
    return t;
}

std::vector<OrderItem> Parser::ParseOrderList() {
    std::vector<OrderItem> list;
    do {
        OrderItem item;
        item.expr = ParseExpr();
        if (AcceptWord("DESC")) item.descending = true;
        else AcceptWord("ASC");
        if (AcceptWord("NULLS")) {
            if (AcceptWord("FIRST")) item.nulls = OrderItem::Nulls::First;
            else {
                ExpectWord("LAST");
                item.nulls = OrderItem::Nulls::Last;
            }
        }
        list.push_back(std::move(item));
    } while (AcceptSymbol(","));
    return list;
}

// ---------------------------------------------------------------- expressions

std::vector<ExprPtr> Parser::ParseExprList() {
    std::vector<ExprPtr> list;
    do list.push_back(ParseExpr());
    while (AcceptSymbol(","));
    return list;
}

ExprPtr Parser::ParseExpr() {
    Nesting nesting(*this);
    std::vector<ExprPtr> operands{ParseAnd()};
    while (AcceptWord("OR")) operands.push_back(ParseAnd());
    return Chain(QStringLiteral("OR"), operands, 0, operands.size());
}

ExprPtr Parser::ParseAnd() {
    std::vector<ExprPtr> operands{ParseNot()};
    while (AcceptWord("AND")) operands.push_back(ParseNot());
    return Chain(QStringLiteral("AND"), operands, 0, operands.size());
}

ExprPtr Parser::ParseNot() {
    if (AtWord("NOT")) {
        Nesting nesting(*this);
        const int offset = Next().offset;
        auto e = MakeExpr(ExprKind::Unary, offset, QStringLiteral("NOT"));
        e->args = {ParseNot()};
        return Measured(e);
    }
    return ParseComparison();
}

ExprPtr Parser::ParseComparison() {
    ExprPtr left = ParseAdditive();
    for (;;) {
        if (IsComparison(Peek())) {
            QString op = Next().text;
            if (op == QLatin1String("!=") || op == QLatin1String("^=")) op = QStringLiteral("<>");
            if (AtWord("ANY") || AtWord("SOME") || AtWord("ALL")) Unsupported(QStringLiteral("A comparison with %1").arg(Peek().text));
            left = Binary(op, left, ParseAdditive());
            continue;
        }
        if (AtWord("IS")) {
            Next();
            auto e = MakeExpr(ExprKind::IsNull, left->offset);
            e->negated = AcceptWord("NOT");
            ExpectWord("NULL");
            e->args = {left};
            left = Measured(e);
            continue;
        }
        bool negated = false;
        if (AtWord("NOT") && (Peek(1).IsWord("IN") || Peek(1).IsWord("LIKE") || Peek(1).IsWord("BETWEEN"))) {
            Next();
            negated = true;
        }
        if (AcceptWord("IN")) {
            ExpectSymbol("(");
            ExprPtr e;
            if (AtWord("SELECT")) {
                e = MakeExpr(ExprKind::InSubquery, left->offset);
                e->select = ParseSelect();
                e->args = {left};
            } else {
                e = MakeExpr(ExprKind::InList, left->offset);
                e->args = {left};
                for (auto& v : ParseExprList()) e->args.push_back(v);
            }
            ExpectSymbol(")");
            e->negated = negated;
            left = Measured(e);
            continue;
        }
        if (AcceptWord("BETWEEN")) {
            auto e = MakeExpr(ExprKind::Between, left->offset);
            ExprPtr low = ParseAdditive();
            ExpectWord("AND");
            e->args = {left, low, ParseAdditive()};
            e->negated = negated;
            left = Measured(e);
            continue;
        }
        if (AcceptWord("LIKE")) {
            auto e = MakeExpr(ExprKind::Like, left->offset);
            e->args = {left, ParseAdditive()};
            if (AcceptWord("ESCAPE")) e->args.push_back(ParseAdditive());
            e->negated = negated;
            left = Measured(e);
            continue;
        }
        if (AtWord("LIKEC") || AtWord("LIKE2") || AtWord("LIKE4")) Unsupported(Peek().text);
        return left;
    }
}

ExprPtr Parser::ParseAdditive() {
    ExprPtr e = ParseMultiplicative();
    for (;;) {
        if (AtSymbol("+") || AtSymbol("-") || AtSymbol("||")) {
            const QString op = Next().text;
            e = Binary(op, e, ParseMultiplicative());
        } else {
            return e;
        }
    }
}

ExprPtr Parser::ParseMultiplicative() {
    ExprPtr e = ParseUnary();
    while (AtSymbol("*") || AtSymbol("/")) {
        const QString op = Next().text;
        e = Binary(op, e, ParseUnary());
    }
    return e;
}

ExprPtr Parser::ParseUnary() {
    if (AtSymbol("-") || AtSymbol("+")) {
        Nesting nesting(*this);
        const Token t = Next();
        auto e = MakeExpr(ExprKind::Unary, t.offset, t.text);
        e->args = {ParseUnary()};
        return Measured(e);
    }
    if (AtWord("PRIOR")) {
        if (!inConnectBy_) Unsupported(QStringLiteral("PRIOR outside CONNECT BY"));
        Nesting nesting(*this);
        const Token t = Next();
        auto e = MakeExpr(ExprKind::Unary, t.offset, QStringLiteral("PRIOR"));
        e->args = {ParseUnary()};
        return Measured(e);
    }
    return ParsePrimary();
}

ExprPtr Parser::ParsePrimary() {
    const Token& t = Peek();
    switch (t.kind) {
    case TokenKind::Number: return MakeExpr(ExprKind::Number, t.offset, Next().text);
    case TokenKind::String: {
        const Token s = Next();
        // '' is NULL in Oracle, as a literal and everywhere it travels.
        return s.text.isEmpty() ? MakeExpr(ExprKind::Null, s.offset) : MakeExpr(ExprKind::String, s.offset, s.text);
    }
    case TokenKind::Parameter: return MakeExpr(ExprKind::Parameter, t.offset, Next().text);
    case TokenKind::Symbol:
        if (t.IsSymbol("(")) {
            const int offset = Next().offset;
            if (AtWord("SELECT")) {
                auto e = MakeExpr(ExprKind::Subquery, offset);
                e->select = ParseSelect();
                ExpectSymbol(")");
                return Measured(e);
            }
            std::vector<ExprPtr> list = ParseExprList();
            ExpectSymbol(")");
            if (list.size() == 1) return list.front();
            auto e = MakeExpr(ExprKind::Tuple, offset);
            e->args = std::move(list);
            return Measured(e);
        }
        Unexpected();
    case TokenKind::Identifier:
        if (t.IsWord("NULL")) return MakeExpr(ExprKind::Null, Next().offset);
        if (t.IsWord("CASE")) return ParseCase();
        if (t.IsWord("EXISTS")) {
            const int offset = Next().offset;
            ExpectSymbol("(");
            auto e = MakeExpr(ExprKind::Exists, offset);
            e->select = ParseSelect();
            ExpectSymbol(")");
            return Measured(e);
        }
        if (t.IsWord("DATE") && Peek(1).kind == TokenKind::String) {
            const int offset = Next().offset;
            return MakeExpr(ExprKind::DateLiteral, offset, Next().text);
        }
        if ((t.IsWord("TIMESTAMP") || t.IsWord("INTERVAL")) && Peek(1).kind == TokenKind::String)
            Unsupported(QStringLiteral("A %1 literal").arg(t.text));
        if (IsReserved(t) && !t.IsWord("LEFT") && !t.IsWord("RIGHT")) Unexpected();
        return ParseNameOrCall();
    case TokenKind::QuotedIdentifier: return ParseNameOrCall();
    case TokenKind::End: Unexpected();
    }
    Unexpected();
}

ExprPtr Parser::ParseNameOrCall() {
    const int offset = Peek().offset;
    Name name = ParseName();
    if (AtSymbol(".") && Peek(1).IsSymbol("*")) {  // alias.*
        Next();
        Next();
        auto e = MakeExpr(ExprKind::Star, offset);
        e->name = name;
        return e;
    }
    // SQL%NOTFOUND and friends (PL/SQL). A cursor name other than SQL is outside the subset.
    if (AtSymbol("%")) {
        Next();
        const QString attribute = ParseIdentifier();
        if (name.Joined() != QLatin1String("SQL")) Unsupported(QStringLiteral("The cursor attribute %1%%2").arg(name.Joined(), attribute));
        if (attribute != QLatin1String("NOTFOUND") && attribute != QLatin1String("FOUND") && attribute != QLatin1String("ROWCOUNT"))
            Unsupported(QStringLiteral("SQL%%1").arg(attribute));
        return MakeExpr(ExprKind::CursorAttribute, offset, attribute);
    }
    if (!AtSymbol("(")) {
        auto e = MakeExpr(ExprKind::Name, offset);
        e->name = name;
        return e;
    }
    // name(+): the outer-join marker of the old join syntax.
    if (Peek(1).IsSymbol("+") && Peek(2).IsSymbol(")")) {
        Next();
        Next();
        Next();
        auto e = MakeExpr(ExprKind::Name, offset);
        e->name = name;
        e->outerJoin = true;
        return e;
    }
    Next();  // (
    if (name.Size() == 1 && name.parts[0] == QLatin1String("TRIM") && !name.quoted[0]) {
        auto e = MakeExpr(ExprKind::Trim, offset, QStringLiteral("BOTH"));
        if (AtWord("LEADING") || AtWord("TRAILING") || AtWord("BOTH")) e->text = Next().text;
        ExprPtr first;
        if (!AtWord("FROM")) first = ParseExpr();
        if (AcceptWord("FROM")) {
            e->args = {ParseExpr()};
            if (first) e->args.push_back(first);
        } else {
            if (!first) Unexpected();
            e->args = {first};
        }
        ExpectSymbol(")");
        return Measured(e);
    }
    if (name.Size() == 1 && name.parts[0] == QLatin1String("CAST")) Unsupported(QStringLiteral("CAST"));
    if (name.Size() == 1 && name.parts[0] == QLatin1String("EXTRACT")) Unsupported(QStringLiteral("EXTRACT"));
    auto e = MakeExpr(ExprKind::Function, offset);
    e->name = name;
    if (AtSymbol("*") && Peek(1).IsSymbol(")")) {
        Next();
        e->starArgument = true;
    } else if (!AtSymbol(")")) {
        if (AcceptWord("DISTINCT") || AcceptWord("UNIQUE")) e->distinct = true;
        else AcceptWord("ALL");
        if (Peek(1).IsSymbol("=>")) Unsupported(QStringLiteral("Named arguments (=>)"));
        e->args = ParseExprList();
    }
    ExpectSymbol(")");
    return ParseFunctionTail(e);
}

ExprPtr Parser::ParseFunctionTail(ExprPtr call) {
    if (AtWord("KEEP")) Unsupported(QStringLiteral("KEEP (DENSE_RANK ...)"));
    if (AcceptWord("WITHIN")) {
        ExpectWord("GROUP");
        ExpectSymbol("(");
        ExpectWord("ORDER");
        ExpectWord("BY");
        call->withinGroup = ParseOrderList();
        ExpectSymbol(")");
    }
    if (AcceptWord("OVER")) call->over = ParseWindow();
    return Measured(call);
}

std::shared_ptr<WindowSpec> Parser::ParseWindow() {
    auto w = std::make_shared<WindowSpec>();
    ExpectSymbol("(");
    if (AcceptWord("PARTITION")) {
        ExpectWord("BY");
        w->partitionBy = ParseExprList();
    }
    if (AcceptWord("ORDER")) {
        ExpectWord("BY");
        w->orderBy = ParseOrderList();
    }
    if (AtWord("ROWS") || AtWord("RANGE")) {
        // The frame is words and numbers only (ROWS BETWEEN UNBOUNDED PRECEDING AND
        // CURRENT ROW); SQLite spells it the same way.
        QStringList words;
        while (!AtSymbol(")") && Peek().kind != TokenKind::End) {
            const Token t = Next();
            if (t.kind != TokenKind::Identifier && t.kind != TokenKind::Number) Unsupported(QStringLiteral("This window frame"));
            words << t.text;
        }
        w->frame = words.join(QLatin1Char(' '));
    }
    ExpectSymbol(")");
    return w;
}

ExprPtr Parser::ParseCase() {
    auto e = MakeExpr(ExprKind::Case, Next().offset);
    if (!AtWord("WHEN")) {
        e->caseHasOperand = true;
        e->args.push_back(ParseExpr());
    }
    while (AcceptWord("WHEN")) {
        e->args.push_back(ParseExpr());
        ExpectWord("THEN");
        e->args.push_back(ParseExpr());
    }
    if (AcceptWord("ELSE")) e->args.push_back(ParseExpr());
    else e->args.push_back(MakeExpr(ExprKind::Null, Peek().offset));
    ExpectWord("END");
    return Measured(e);
}

// ---------------------------------------------------------------- PL/SQL

BlockPtr Parser::ParseBlock() {
    Nesting nesting(*this);
    auto b = std::make_shared<Block>();
    if (AcceptWord("DECLARE")) {
        while (!AtWord("BEGIN")) {
            if (Peek().kind == TokenKind::End) Unexpected();
            b->declarations.push_back(ParseDeclaration());
        }
    }
    ExpectWord("BEGIN");
    b->body = ParsePlStatements();
    if (AcceptWord("EXCEPTION")) {
        while (AcceptWord("WHEN")) {
            Handler h;
            do h.exceptions << ParseName().Joined();
            while (AcceptWord("OR"));
            ExpectWord("THEN");
            h.body = ParsePlStatements();
            b->handlers.push_back(std::move(h));
        }
    }
    ExpectWord("END");
    if (Peek().kind == TokenKind::Identifier) Next();  // END label;
    return b;
}

Declaration Parser::ParseDeclaration() {
    Declaration d;
    if (AtWord("CURSOR") || AtWord("TYPE") || AtWord("SUBTYPE") || AtWord("PROCEDURE") || AtWord("FUNCTION") || AtWord("PRAGMA"))
        Unsupported(QStringLiteral("The declaration %1").arg(Peek().text));
    d.name = ParseIdentifier();
    if (AtWord("EXCEPTION")) Unsupported(QStringLiteral("A user-defined exception"));
    AcceptWord("CONSTANT");
    const Name type = ParseName();
    d.type = type.Joined();
    if (AtSymbol("%")) Unsupported(QStringLiteral("%TYPE / %ROWTYPE declarations"));
    if (AcceptSymbol("(")) {  // VARCHAR2(100), VARCHAR2(100 CHAR), NUMBER(15,2)
        if (d.type.contains(QLatin1String("CHAR")) && Peek().kind == TokenKind::Number) d.length = Next().text.toInt();
        while (!AtSymbol(")") && Peek().kind != TokenKind::End) Next();
        ExpectSymbol(")");
    }
    if (AcceptWord("NOT")) ExpectWord("NULL");
    if (AcceptSymbol(":=") || AcceptWord("DEFAULT")) d.initial = ParseExpr();
    ExpectSymbol(";");
    return d;
}

std::vector<PlStatementPtr> Parser::ParsePlStatements() {
    std::vector<PlStatementPtr> list;
    while (!(AtWord("END") || AtWord("EXCEPTION") || AtWord("ELSIF") || AtWord("ELSE") || AtWord("WHEN") ||
             Peek().kind == TokenKind::End)) {
        list.push_back(ParsePlStatement());
        ExpectSymbol(";");
    }
    return list;
}

PlStatementPtr Parser::ParsePlStatement() {
    Nesting nesting(*this);
    auto s = std::make_shared<PlStatement>();
    s->offset = Peek().offset;
    const Token& t = Peek();
    if (t.IsWord("BEGIN") || t.IsWord("DECLARE")) {
        s->kind = PlKind::Block;
        s->block = ParseBlock();
        return s;
    }
    if (t.IsWord("IF")) return ParseIf();
    if (t.IsWord("FOR")) return ParseFor();
    if (t.IsWord("NULL")) {
        Next();
        s->kind = PlKind::Null;
        return s;
    }
    if (t.IsWord("RAISE")) {
        Next();
        s->kind = PlKind::Raise;
        if (Peek().kind == TokenKind::Identifier) s->exception = ParseName().Joined();
        return s;
    }
    if (t.IsWord("SELECT") || t.IsWord("INSERT") || t.IsWord("UPDATE") || t.IsWord("DELETE") || t.IsWord("LOCK") ||
        t.IsWord("COMMIT") || t.IsWord("ROLLBACK")) {
        s->kind = PlKind::Sql;
        s->sql = ParseSql();
        return s;
    }
    if (t.IsWord("LOOP") || t.IsWord("WHILE") || t.IsWord("EXIT") || t.IsWord("GOTO") || t.IsWord("OPEN") ||
        t.IsWord("FETCH") || t.IsWord("CLOSE") || t.IsWord("EXECUTE") || t.IsWord("CASE") || t.IsWord("RETURN") ||
        t.IsWord("SAVEPOINT") || t.IsWord("MERGE") || t.IsWord("FORALL"))
        Unsupported(QStringLiteral("The PL/SQL statement %1").arg(t.text));
    // An assignment or a procedure call.
    ExprPtr target;
    if (t.kind == TokenKind::Parameter) {
        target = MakeExpr(ExprKind::Parameter, t.offset, Next().text);
    } else {
        Name name = ParseName();
        if (AcceptSymbol(":=")) {
            target = MakeExpr(ExprKind::Name, s->offset);
            target->name = name;
        } else {
            s->kind = PlKind::Call;
            s->routine = name;
            if (AcceptSymbol("(")) {
                if (!AtSymbol(")")) {
                    if (Peek(1).IsSymbol("=>")) Unsupported(QStringLiteral("Named arguments (=>)"));
                    s->arguments = ParseExprList();
                }
                ExpectSymbol(")");
            }
            return s;
        }
    }
    if (target->kind == ExprKind::Parameter) ExpectSymbol(":=");
    s->kind = PlKind::Assign;
    s->target = target;
    s->value = ParseExpr();
    return s;
}

PlStatementPtr Parser::ParseIf() {
    auto s = std::make_shared<PlStatement>();
    s->kind = PlKind::If;
    s->offset = Next().offset;
    s->conditions.push_back(ParseExpr());
    ExpectWord("THEN");
    s->branches.push_back(ParsePlStatements());
    while (AcceptWord("ELSIF")) {
        s->conditions.push_back(ParseExpr());
        ExpectWord("THEN");
        s->branches.push_back(ParsePlStatements());
    }
    if (AcceptWord("ELSE")) s->branches.push_back(ParsePlStatements());
    ExpectWord("END");
    ExpectWord("IF");
    return s;
}

PlStatementPtr Parser::ParseFor() {
    auto s = std::make_shared<PlStatement>();
    s->kind = PlKind::ForLoop;
    s->offset = Next().offset;
    s->loopVariable = ParseIdentifier();
    ExpectWord("IN");
    if (!AtSymbol("(")) Unsupported(QStringLiteral("A FOR loop over a range or a named cursor"));
    Next();
    s->loopQuery = ParseSelect();
    ExpectSymbol(")");
    ExpectWord("LOOP");
    s->body = ParsePlStatements();
    ExpectWord("END");
    ExpectWord("LOOP");
    return s;
}

}  // namespace oracle
