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
    explicit Parser(const QString& sql);

    // One SQL statement or one anonymous block (BEGIN ... END; / DECLARE ...). A
    // trailing ';' (and a lone '/' line) is accepted.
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
};

}  // namespace oracle
