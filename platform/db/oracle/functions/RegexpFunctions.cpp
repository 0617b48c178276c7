#include "platform/db/oracle/functions/RegexpFunctions.h"

#include <sqlite3.h>

#include <QHash>
#include <QRegularExpression>
#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace oracle::RegexpFunctions {
namespace {

QRegularExpression::PatternOptions OptionsOf(const QString& matchParameter) {
    QRegularExpression::PatternOptions options = QRegularExpression::UseUnicodePropertiesOption;
    for (QChar c : matchParameter) {
        switch (c.unicode()) {
        case 'i': options |= QRegularExpression::CaseInsensitiveOption; break;
        case 'c': options &= ~QRegularExpression::CaseInsensitiveOption; break;
        case 'n': options |= QRegularExpression::DotMatchesEverythingOption; break;
        case 'm': options |= QRegularExpression::MultilineOption; break;
        case 'x': options |= QRegularExpression::ExtendedPatternSyntaxOption; break;
        default: throw std::runtime_error("ORA-01760: illegal argument for function");
        }
    }
    return options;
}

// Statements run the same few patterns over many rows: compiled patterns are kept
// per thread, the table emptied when it grows past a small bound.
const QRegularExpression& Compiled(const QString& pattern, const QString& matchParameter) {
    thread_local QHash<QString, QRegularExpression> cache;
    const auto options = OptionsOf(matchParameter);
    const QString key = QString::number(int(options)) + u'\x01' + pattern;
    auto it = cache.constFind(key);
    if (it != cache.constEnd()) return *it;
    QRegularExpression re(pattern, options);
    if (!re.isValid())
        throw std::runtime_error(("ORA-12722: regular expression internal error: " + re.errorString()).toStdString());
    if (cache.size() >= 64) cache.clear();
    return *cache.insert(key, re);
}

// A pattern that is one negated bracket expression of single characters, ranges
// and the classes [:digit:], [:alpha:] and [:alnum:] ("[^0-9]", "[^[:alnum:]]"):
// replacing all its matches by nothing keeps the characters the bracket names.
// Statements strip the punctuation of a column over whole tables this way, and a
// plain scan of the text answers as the expression engine would (the classes
// with their Unicode meaning: decimal digits, letters, letters and numbers) at a
// fraction of its cost.
class KeptCharacters {
public:
    static std::optional<KeptCharacters> Parse(const QString& pattern) {
        if (pattern.size() < 4 || !pattern.startsWith(QLatin1String("[^")) || !pattern.endsWith(u']'))
            return std::nullopt;
        KeptCharacters kept;
        const QString body = pattern.mid(2, pattern.size() - 3);
        for (qsizetype i = 0; i < body.size();) {
            const QChar c = body[i];
            if (c == u'[') {
                const qsizetype end = body.indexOf(QLatin1String(":]"), i);
                if (end < 0 || i + 1 >= body.size() || body[i + 1] != u':') return std::nullopt;
                const QString name = body.mid(i + 2, end - i - 2);
                if (name == QLatin1String("digit")) kept.digit_ = true;
                else if (name == QLatin1String("alpha")) kept.alpha_ = true;
                else if (name == QLatin1String("alnum")) kept.alnum_ = true;
                else return std::nullopt;
                i = end + 2;
                continue;
            }
            // Escapes, nested brackets and a leading or trailing hyphen go to the engine.
            if (c == u'\\' || c == u']' || c == u'^' || c == u'-') return std::nullopt;
            if (i + 2 < body.size() && body[i + 1] == u'-') {
                const QChar last = body[i + 2];
                if (last == u'\\' || last == u'[' || last == u']' || last < c) return std::nullopt;
                kept.ranges_.push_back({c.unicode(), last.unicode()});
                i += 3;
                continue;
            }
            kept.ranges_.push_back({c.unicode(), c.unicode()});
            ++i;
        }
        for (char16_t c = 0; c < 128; ++c) kept.ascii_[c] = kept.Keeps(QChar(c));
        return kept;
    }

    // A text of ASCII bytes filtered as bytes; false (out untouched) when the text
    // holds any other character.
    bool FilterAscii(const char* bytes, int size, std::string& out) const {
        out.clear();
        for (int i = 0; i < size; ++i) {
            const auto b = static_cast<unsigned char>(bytes[i]);
            if (b >= 128) return false;
            if (ascii_[b]) out += char(b);
        }
        return true;
    }

    QString Filter(const QString& s) const {
        QString out;
        out.reserve(s.size());
        for (QChar c : s)
            if (Keeps(c)) out += c;
        return out;
    }

private:
    bool Keeps(QChar c) const {
        if ((digit_ && c.isDigit()) || (alpha_ && c.isLetter()) || (alnum_ && c.isLetterOrNumber())) return true;
        for (const auto& [first, last] : ranges_)
            if (c.unicode() >= first && c.unicode() <= last) return true;
        return false;
    }
    std::vector<std::pair<char16_t, char16_t>> ranges_;
    bool digit_ = false, alpha_ = false, alnum_ = false;
    std::array<bool, 128> ascii_{};
};

// The pattern's kept characters, looked up by the pattern's own bytes: a
// statement passes the same pattern on every row.
const std::optional<KeptCharacters>& KeptBy(sqlite3_value* pattern) {
    thread_local std::vector<std::pair<std::string, std::optional<KeptCharacters>>> cache;
    const std::string_view bytes(reinterpret_cast<const char*>(sqlite3_value_text(pattern)),
                                 std::size_t(sqlite3_value_bytes(pattern)));
    for (const auto& [p, kept] : cache)
        if (p == bytes) return kept;
    if (cache.size() >= 16) cache.clear();
    cache.emplace_back(std::string(bytes),
                       KeptCharacters::Parse(QString::fromUtf8(bytes.data(), qsizetype(bytes.size()))));
    return cache.back().second;
}

// REGEXP_REPLACE(source, pattern) of a kept-characters pattern.
void ReplaceKeeping(FunctionCall& call, const KeptCharacters& kept) {
    sqlite3_value* source = call.Raw(0);
    if (sqlite3_value_type(source) == SQLITE_TEXT) {
        thread_local std::string out;
        if (kept.FilterAscii(reinterpret_cast<const char*>(sqlite3_value_text(source)), sqlite3_value_bytes(source), out))
            return call.ReturnUtf8(out.data(), int(out.size()));
    }
    call.ReturnText(kept.Filter(call.Text(0)));
}

QString MatchParameter(const FunctionCall& call, int index) {
    return call.Has(index) && !call.IsNull(index) ? call.Text(index) : QString();
}

qint64 Position(const FunctionCall& call, int index, qint64 fallback, qint64 minimum) {
    if (!call.Has(index)) return fallback;
    const qint64 v = call.Integer(index);
    if (v < minimum) throw std::runtime_error(QStringLiteral("ORA-01428: argument '%1' is out of range").arg(v).toStdString());
    return v;
}

// The replacement with \1..\9 filled in from the match; "\\" is one backslash.
QString Expand(const QString& replacement, const QRegularExpressionMatch& m) {
    QString out;
    for (qsizetype i = 0; i < replacement.size(); ++i) {
        const QChar c = replacement[i];
        if (c == u'\\' && i + 1 < replacement.size()) {
            const QChar n = replacement[i + 1];
            if (n.isDigit() && n != u'0') {
                out += m.captured(n.digitValue());
                ++i;
                continue;
            }
            if (n == u'\\') {
                out += n;
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

// The `occurrence`-th match at or after `position` (1-based), or an invalid match.
QRegularExpressionMatch Nth(const QRegularExpression& re, const QString& s, qint64 position, qint64 occurrence) {
    if (position > s.size()) return {};
    auto it = re.globalMatch(s, position - 1);
    for (qint64 n = 1; it.hasNext(); ++n) {
        QRegularExpressionMatch m = it.next();
        if (n == occurrence) return m;
    }
    return {};
}

void Like(FunctionCall& call) {
    const auto& re = Compiled(call.Text(1), MatchParameter(call, 2));
    call.ReturnInteger(re.match(call.Text(0)).hasMatch() ? 1 : 0);
}

// REGEXP_REPLACE(source, pattern [, replacement [, position [, occurrence [, match]]]]):
// occurrence 0 replaces every match.
void Replace(FunctionCall& call) {
    if (call.IsNull(0)) return call.ReturnNull();
    if (call.IsNull(1)) return call.ReturnText(call.Text(0));
    // Every match replaced by nothing from the start, with the default matching.
    if (call.IsNull(2) && !call.Has(3) && call.IsNull(5) && sqlite3_value_type(call.Raw(1)) == SQLITE_TEXT)
        if (const auto& kept = KeptBy(call.Raw(1))) return ReplaceKeeping(call, *kept);
    const QString s = call.Text(0);
    const auto& re = Compiled(call.Text(1), MatchParameter(call, 5));
    const QString replacement = call.Has(2) ? call.Text(2) : QString();
    const qint64 position = Position(call, 3, 1, 1);
    const qint64 occurrence = Position(call, 4, 0, 0);
    if (position > s.size()) return call.ReturnText(s);
    QString out = s.left(position - 1);
    qsizetype copied = position - 1;
    auto it = re.globalMatch(s, position - 1);
    for (qint64 n = 1; it.hasNext(); ++n) {
        const QRegularExpressionMatch m = it.next();
        if (occurrence != 0 && n != occurrence) continue;
        out += s.mid(copied, m.capturedStart() - copied) + Expand(replacement, m);
        copied = m.capturedEnd();
        if (occurrence != 0) break;
    }
    call.ReturnText(out + s.mid(copied));
}

// REGEXP_SUBSTR(source, pattern [, position [, occurrence [, match [, subexpression]]]])
void Substr(FunctionCall& call) {
    if (call.IsNull(0) || call.IsNull(1)) return call.ReturnNull();
    const auto& re = Compiled(call.Text(1), MatchParameter(call, 4));
    const auto m = Nth(re, call.Text(0), Position(call, 2, 1, 1), Position(call, 3, 1, 1));
    const int group = int(Position(call, 5, 0, 0));
    if (!m.hasMatch()) return call.ReturnNull();
    call.ReturnText(m.captured(group));
}

// REGEXP_INSTR(source, pattern [, position [, occurrence [, return_option [, match [, subexpression]]]]])
void Instr(FunctionCall& call) {
    if (call.IsNull(0) || call.IsNull(1)) return call.ReturnNull();
    const auto& re = Compiled(call.Text(1), MatchParameter(call, 5));
    const auto m = Nth(re, call.Text(0), Position(call, 2, 1, 1), Position(call, 3, 1, 1));
    const bool after = Position(call, 4, 0, 0) != 0;
    const int group = int(Position(call, 6, 0, 0));
    if (!m.hasMatch() || m.capturedStart(group) < 0) return call.ReturnInteger(0);
    call.ReturnInteger((after ? m.capturedEnd(group) : m.capturedStart(group)) + 1);
}

constexpr std::array kSpecs{
    FunctionDef{"ORA_REGEXP_LIKE", 2, 3, true, true, Like},
    FunctionDef{"ORA_REGEXP_REPLACE", 2, 6, false, true, Replace},
    FunctionDef{"ORA_REGEXP_SUBSTR", 2, 6, false, true, Substr},
    FunctionDef{"ORA_REGEXP_INSTR", 2, 7, false, true, Instr},
};

}  // namespace

std::span<const FunctionDef> Specs() { return kSpecs; }

}  // namespace oracle::RegexpFunctions
