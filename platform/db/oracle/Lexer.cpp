#include "platform/db/oracle/Lexer.h"

#include "platform/db/oracle/OracleError.h"

namespace oracle {

namespace {

bool IsIdentStart(QChar c) { return c.isLetter() || c == u'_'; }
bool IsIdentPart(QChar c) { return c.isLetterOrNumber() || c == u'_' || c == u'$' || c == u'#'; }

[[noreturn]] void Fail(const QString& what, int offset) {
    throw OracleError(ora::Syntax, QStringLiteral("%1 at position %2").arg(what).arg(offset + 1));
}

// Skips blanks and comments from `i`; returns the first position of a token.
int SkipSpace(const QString& s, int i) {
    const int n = int(s.size());
    while (i < n) {
        if (s[i].isSpace()) {
            ++i;
        } else if (s[i] == u'-' && i + 1 < n && s[i + 1] == u'-') {
            while (i < n && s[i] != u'\n') ++i;
        } else if (s[i] == u'/' && i + 1 < n && s[i + 1] == u'*') {
            const int end = int(s.indexOf(QLatin1String("*/"), i + 2));
            if (end < 0) Fail(QStringLiteral("unterminated comment"), i);
            i = end + 2;
        } else {
            break;
        }
    }
    return i;
}

int ReadQuoted(const QString& s, int i, QChar quote, QString& out) {
    const int n = int(s.size());
    const int start = i++;
    for (;;) {
        if (i >= n) Fail(quote == u'\'' ? QStringLiteral("unterminated string") : QStringLiteral("unterminated quoted name"), start);
        if (s[i] == quote) {
            if (i + 1 < n && s[i + 1] == quote) {
                out += quote;
                i += 2;
                continue;
            }
            return i + 1;
        }
        out += s[i++];
    }
}

int ReadNumber(const QString& s, int i, QString& out) {
    const int n = int(s.size());
    const int start = i;
    while (i < n && s[i].isDigit()) ++i;
    if (i < n && s[i] == u'.' && !(i + 1 < n && s[i + 1] == u'.')) {
        ++i;
        while (i < n && s[i].isDigit()) ++i;
    }
    if (i < n && (s[i] == u'e' || s[i] == u'E')) {
        int j = i + 1;
        if (j < n && (s[j] == u'+' || s[j] == u'-')) ++j;
        if (j < n && s[j].isDigit()) {
            i = j;
            while (i < n && s[i].isDigit()) ++i;
        }
    }
    out = s.mid(start, i - start);
    return i;
}

// A character as a message can show it: control characters by their code.
QString Shown(QChar c) {
    return c.category() == QChar::Other_Control ? QStringLiteral("U+%1").arg(c.unicode(), 4, 16, QLatin1Char('0')).toUpper()
                                                : QStringLiteral("'%1'").arg(c);
}

const char* const kSymbols[] = {"||", "<>", "!=", "^=", "<=", ">=", ":=", "=>", "..", "(", ")", ",", ".", ";",
                                "+",  "-",  "*",  "/",  "=",  "<",  ">",  "%",  "@"};

}  // namespace

std::vector<Token> Tokenize(const QString& s) {
    // The engine ends a statement's text at a NUL, so a literal holding one would
    // lose what follows it: refused wherever it stands.
    const int nul = int(s.indexOf(QChar(0)));
    if (nul >= 0) throw OracleError(ora::InvalidCharacter, QStringLiteral("invalid character (NUL) at position %1").arg(nul + 1));
    std::vector<Token> tokens;
    const int n = int(s.size());
    int i = SkipSpace(s, 0);
    while (i < n) {
        Token t;
        t.offset = i;
        const QChar c = s[i];
        if (IsIdentStart(c)) {
            int j = i;
            while (j < n && IsIdentPart(s[j])) ++j;
            t.kind = TokenKind::Identifier;
            t.text = s.mid(i, j - i).toUpper();
            i = j;
        } else if (c == u'"') {
            t.kind = TokenKind::QuotedIdentifier;
            i = ReadQuoted(s, i, u'"', t.text);
        } else if (c == u'\'') {
            t.kind = TokenKind::String;
            i = ReadQuoted(s, i, u'\'', t.text);
        } else if (c.isDigit() || (c == u'.' && i + 1 < n && s[i + 1].isDigit())) {
            t.kind = TokenKind::Number;
            i = ReadNumber(s, i, t.text);
        } else if (c == u':' && i + 1 < n && (IsIdentPart(s[i + 1]) || s[i + 1] == u'"')) {
            t.kind = TokenKind::Parameter;
            if (s[i + 1] == u'"') {
                i = ReadQuoted(s, i + 1, u'"', t.text);
            } else {
                int j = i + 1;
                while (j < n && IsIdentPart(s[j])) ++j;
                t.text = s.mid(i + 1, j - i - 1);
                i = j;
            }
        } else {
            t.kind = TokenKind::Symbol;
            for (const char* sym : kSymbols) {
                const QLatin1String sv(sym);
                if (QStringView(s).mid(i).startsWith(sv)) {
                    t.text = sv;
                    break;
                }
            }
            if (t.text.isEmpty()) Fail(QStringLiteral("unexpected character %1").arg(Shown(c)), i);
            i += int(t.text.size());
        }
        tokens.push_back(std::move(t));
        i = SkipSpace(s, i);
    }
    Token end;
    end.offset = n;
    tokens.push_back(end);
    return tokens;
}

}  // namespace oracle
