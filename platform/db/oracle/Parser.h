#pragma once
// Recursive-descent parser for the Oracle SQL and PL/SQL subset the system writes.
// Anything outside the subset raises OracleError naming the construct (for example
// "CONNECT BY is not supported"), so an unknown statement never runs as something else.
#include <QString>
#include <vector>

#include "platform/db/oracle/Ast.h"
#include "platform/db/oracle/Lexer.h"

namespace oracle {

class TARVO_PLATFORM_API Parser {
public:
    // How deep a statement may nest: parentheses, sub-queries, function calls, CASE,
    // NOT and signs, joins, blocks and IF within each other, and operator chains
    // (each operand of an arithmetic or comparison chain is one level deeper; long
    // AND, OR and || chains are built balanced). Deeper input fails with ORA-00900
    // before anything recurses further, so the parser, the emitter, the block
    // interpreter and the freeing of the parsed tree all stay within a thread's stack.
    static constexpr int MaxNesting = 128;

    explicit Parser(const QString& sql);

    // One SQL statement or one anonymous block (BEGIN ... END; / DECLARE ...). A
    // block ends with ';' as on the server; a statement may; a lone '/' line may follow.
    StatementPtr ParseStatement();

private:
    // Statements.
    StatementPtr ParseSql();
    StatementPtr ParseInsert();
    StatementPtr ParseUpdate();
    StatementPtr ParseDelete();
    StatementPtr ParseLockTable();
    StatementPtr ParseSetRole();
    void ParseReturning(Statement& s);

    // Queries.
    SelectPtr ParseSelect();           // with set operators and ORDER BY
    SelectPtr ParseSelectTerm();       // one block or a parenthesised query
    SelectPtr ParseQueryBlock();
    std::vector<TableRefPtr> ParseFromList();
    TableRefPtr ParseTableRef();
    TableRefPtr ParseTablePrimary();
    std::vector<OrderItem> ParseOrderList();
    void ParseAlias(QString& alias, bool& quoted);

    // Expressions, lowest precedence first.
    ExprPtr ParseExpr();
    ExprPtr ParseAnd();
    ExprPtr ParseNot();
    ExprPtr ParseComparison();
    ExprPtr ParseAdditive();
    ExprPtr ParseMultiplicative();
    ExprPtr ParseUnary();
    ExprPtr ParsePrimary();
    ExprPtr ParseNameOrCall();
    ExprPtr ParseCase();
    ExprPtr ParseFunctionTail(ExprPtr call);
    std::shared_ptr<WindowSpec> ParseWindow();
    std::vector<ExprPtr> ParseExprList();

    // PL/SQL.
    BlockPtr ParseBlock();
    std::vector<PlStatementPtr> ParsePlStatements();
    PlStatementPtr ParsePlStatement();
    PlStatementPtr ParseIf();
    PlStatementPtr ParseFor();
    Declaration ParseDeclaration();

    // One level of nesting for as long as it lives; throws past MaxNesting.
    class Nesting {
    public:
        explicit Nesting(Parser& parser);
        ~Nesting() { --parser_.depth_; }
        Nesting(const Nesting&) = delete;
        Nesting& operator=(const Nesting&) = delete;

    private:
        Parser& parser_;
    };
    [[noreturn]] void TooDeep(int offset) const;
    int Checked(int height, int offset) const;
    ExprPtr Measured(ExprPtr e) const;
    ExprPtr Binary(const QString& op, ExprPtr l, ExprPtr r) const;
    ExprPtr Chain(const QString& op, std::vector<ExprPtr>& operands, size_t first, size_t count) const;
    void Measure(Select& s, int offset) const;
    void Measure(TableRef& t, int offset) const;

    Name ParseName();
    QString ParseIdentifier();
    const Token& Peek(int ahead = 0) const;
    Token Next();
    bool AcceptWord(const char* word);
    bool AcceptSymbol(const char* symbol);
    void ExpectWord(const char* word);
    void ExpectSymbol(const char* symbol);
    bool AtWord(const char* word) const { return Peek().IsWord(word); }
    bool AtSymbol(const char* symbol) const { return Peek().IsSymbol(symbol); }
    [[noreturn]] void Unexpected() const;
    [[noreturn]] void Unsupported(const QString& construct) const;
    bool IsReserved(const Token& t) const;

    QString sql_;
    std::vector<Token> tokens_;
    size_t pos_ = 0;
    int depth_ = 0;
    bool inConnectBy_ = false;  // PRIOR is an operator only there
};

}  // namespace oracle
