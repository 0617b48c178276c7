#include "platform/db/oracle/functions/TextFunctions.h"

#include <array>
#include <stdexcept>

namespace oracle::TextFunctions {
namespace {

// SUBSTR: position 0 counts as 1; a negative position counts back from the end; a
// start beyond either end or a length below 1 gives NULL.
void Substr(FunctionCall& call) {
    const QString s = call.Text(0);
    const qint64 len = s.size();
    qint64 pos = call.Integer(1);
    if (pos == 0) pos = 1;
    if (pos < 0) pos += len + 1;
    if (pos < 1 || pos > len) return call.ReturnNull();
    if (!call.Has(2)) return call.ReturnText(s.mid(pos - 1));
    const qint64 count = call.Integer(2);
    if (count < 1) return call.ReturnNull();
    call.ReturnText(s.mid(pos - 1, std::min(count, len)));
}

// INSTR: the position of the n-th occurrence searching forward from `position`, or
// backward from the end when it is negative; 0 when there is none.
void Instr(FunctionCall& call) {
    const QString s = call.Text(0);
    const QString sub = call.Text(1);
    const qint64 position = call.IntegerOr(2, 1);
    const qint64 occurrence = call.IntegerOr(3, 1);
    if (occurrence < 1) throw std::runtime_error(QStringLiteral("ORA-01428: argument '%1' is out of range").arg(occurrence).toStdString());
    if (position == 0 || position > s.size() || position < -s.size()) return call.ReturnInteger(0);
    qsizetype at = position > 0 ? position - 1 : s.size() + position;
    for (qint64 found = 0;;) {
        at = position > 0 ? s.indexOf(sub, at) : s.lastIndexOf(sub, at);
        if (at < 0) return call.ReturnInteger(0);
        if (++found == occurrence) return call.ReturnInteger(at + 1);
        at += position > 0 ? 1 : -1;
        if (at < 0) return call.ReturnInteger(0);
    }
}

void Length(FunctionCall& call) { call.ReturnInteger(call.Text(0).size()); }

// The longest text Oracle builds in SQL (extended VARCHAR2).
constexpr std::int64_t kMaxText = 32767;

// LPAD/RPAD: exactly `n` characters, cut from the right when the text is longer.
void Pad(FunctionCall& call, bool left) {
    const QString s = call.Text(0);
    const qint64 width = std::min(call.Integer(1), kMaxText);
    if (width < 1) return call.ReturnNull();
    const QString pad = call.Has(2) ? call.Text(2) : QStringLiteral(" ");
    if (width <= s.size()) return call.ReturnText(s.left(width));
    QString fill;
    while (fill.size() < width - s.size()) fill += pad;
    fill.truncate(width - s.size());
    call.ReturnText(left ? fill + s : s + fill);
}

void Lpad(FunctionCall& call) { Pad(call, true); }
void Rpad(FunctionCall& call) { Pad(call, false); }

// TRANSLATE: characters of `from` beyond the length of `to` are removed.
void Translate(FunctionCall& call) {
    const QString s = call.Text(0), from = call.Text(1), to = call.Text(2);
    QString out;
    out.reserve(s.size());
    for (QChar c : s) {
        const qsizetype k = from.indexOf(c);
        if (k < 0) out += c;
        else if (k < to.size()) out += to[k];
    }
    call.ReturnText(out);
}

// REPLACE: a NULL search leaves the text alone; a NULL replacement removes.
void Replace(FunctionCall& call) {
    if (call.IsNull(0)) return call.ReturnNull();
    QString s = call.Text(0);
    if (call.IsNull(1)) return call.ReturnText(s);
    call.ReturnText(s.replace(call.Text(1), call.Text(2)));
}

void Chr(FunctionCall& call) {
    const qint64 code = call.Integer(0);
    if (code < 0 || code > 0x10FFFF) throw std::runtime_error("ORA-01428: argument is out of range");
    const char32_t c = char32_t(code);
    call.ReturnText(QString::fromUcs4(&c, 1));
}

void Ascii(FunctionCall& call) { call.ReturnInteger(call.Text(0).at(0).unicode()); }

void Upper(FunctionCall& call) { call.ReturnText(call.Text(0).toUpper()); }
void Lower(FunctionCall& call) { call.ReturnText(call.Text(0).toLower()); }

// INITCAP: a word is a run of letters and digits; its first letter goes up, the rest down.
void Initcap(FunctionCall& call) {
    QString s = call.Text(0).toLower();
    bool inWord = false;
    for (QChar& c : s) {
        if (c.isLetterOrNumber()) {
            if (!inWord) c = c.toUpper();
            inWord = true;
        } else {
            inWord = false;
        }
    }
    call.ReturnText(s);
}

QString TrimLeft(const QString& s, const QString& set) {
    qsizetype i = 0;
    while (i < s.size() && set.contains(s[i])) ++i;
    return s.mid(i);
}

QString TrimRight(const QString& s, const QString& set) {
    qsizetype n = s.size();
    while (n > 0 && set.contains(s[n - 1])) --n;
    return s.left(n);
}

QString SetOrBlank(const FunctionCall& call, int index) {
    return call.Has(index) ? call.Text(index) : QStringLiteral(" ");
}

void Ltrim(FunctionCall& call) { call.ReturnText(TrimLeft(call.Text(0), SetOrBlank(call, 1))); }
void Rtrim(FunctionCall& call) { call.ReturnText(TrimRight(call.Text(0), SetOrBlank(call, 1))); }

// TRIM(s), TRIM(s, c) and TRIM(s, c, 'LEADING' | 'TRAILING' | 'BOTH'): one character only.
void Trim(FunctionCall& call) {
    const QString set = SetOrBlank(call, 1);
    if (set.size() != 1) throw std::runtime_error("ORA-30001: trim set should have only one character");
    const QString mode = call.Has(2) ? call.Text(2).toUpper() : QStringLiteral("BOTH");
    QString s = call.Text(0);
    if (mode == u"LEADING" || mode == u"BOTH") s = TrimLeft(s, set);
    if (mode == u"TRAILING" || mode == u"BOTH") s = TrimRight(s, set);
    call.ReturnText(s);
}

// The || operator and CONCAT: a NULL operand is skipped; all NULL gives NULL.
void Concat(FunctionCall& call) {
    QString out;
    for (int i = 0; i < call.Count(); ++i)
        if (!call.IsNull(i)) out += call.Text(i);
    call.ReturnText(out);
}

constexpr std::array kSpecs{
    FunctionDef{"ORA_SUBSTR", 2, 3, true, true, Substr},
    FunctionDef{"ORA_INSTR", 2, 4, true, true, Instr},
    FunctionDef{"ORA_LENGTH", 1, 1, true, true, Length},
    FunctionDef{"ORA_LPAD", 2, 3, true, true, Lpad},
    FunctionDef{"ORA_RPAD", 2, 3, true, true, Rpad},
    FunctionDef{"ORA_TRANSLATE", 3, 3, true, true, Translate},
    FunctionDef{"ORA_REPLACE", 2, 3, false, true, Replace},
    FunctionDef{"ORA_CHR", 1, 1, true, true, Chr},
    FunctionDef{"ORA_ASCII", 1, 1, true, true, Ascii},
    FunctionDef{"ORA_UPPER", 1, 1, true, true, Upper},
    FunctionDef{"ORA_LOWER", 1, 1, true, true, Lower},
    FunctionDef{"ORA_INITCAP", 1, 1, true, true, Initcap},
    FunctionDef{"ORA_LTRIM", 1, 2, true, true, Ltrim},
    FunctionDef{"ORA_RTRIM", 1, 2, true, true, Rtrim},
    FunctionDef{"ORA_TRIM", 1, 3, true, true, Trim},
    FunctionDef{"ORA_CONCAT", 1, -1, false, true, Concat},
};

}  // namespace

std::span<const FunctionDef> Specs() { return kSpecs; }

}  // namespace oracle::TextFunctions
