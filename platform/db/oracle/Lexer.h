#pragma once
// Tokens of the Oracle SQL and PL/SQL subset. Unquoted identifiers are folded to
// upper case (Oracle's rule); quoted ones keep their letters. Comments, program
// tags ("/*PRG#6197*/") and optimizer hints are dropped here, so nothing later
// has to know about them.
#include <QString>
#include <vector>

#include "platform/sys/Abort.h"

namespace oracle {

enum class TokenKind { Identifier, QuotedIdentifier, Number, String, Parameter, Symbol, End };

struct Token {
    TokenKind kind = TokenKind::End;
    QString text;   // identifier (upper case unless quoted), literal value, parameter name, symbol
    int offset = 0; // position in the statement text, for error messages

    bool IsWord(const char* word) const { return kind == TokenKind::Identifier && text == QLatin1String(word); }
    bool IsSymbol(const char* symbol) const { return kind == TokenKind::Symbol && text == QLatin1String(symbol); }
};

// Splits a statement into tokens; throws OracleError for an unterminated string,
// quoted name or comment, and for a character the subset does not use.
TARVO_PLATFORM_API std::vector<Token> Tokenize(const QString& sql);

}  // namespace oracle
