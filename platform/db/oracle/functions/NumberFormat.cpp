#include "platform/db/oracle/functions/NumberFormat.h"

#include <QList>
#include <stdexcept>

namespace oracle::NumberFormat {
namespace {

enum class Sign { Default, LeadingS, TrailingS, Mi, Pr };

struct Model {
    bool fm = false;
    bool dollar = false;
    bool blankZero = false;
    Sign sign = Sign::Default;
    QList<QChar> integer;   // '9', '0', ',' (literal comma) or 'G'
    QList<QChar> fraction;  // '9' or '0'
    bool hasPoint = false;
    bool pointIsD = false;  // D: the session's decimal character; '.': a period

    int IntegerDigits() const {
        int n = 0;
        for (QChar c : integer) n += (c == u'9' || c == u'0');
        return n;
    }
};

[[noreturn]] void Invalid() { throw std::runtime_error("ORA-01481: invalid number format model"); }

Model Read(const QString& text) {
    Model m;
    const QString t = text.toUpper();
    int i = 0;
    auto at = [&](const char* word) {
        const QString w = QString::fromLatin1(word);
        if (t.mid(i, w.size()) != w) return false;
        i += int(w.size());
        return true;
    };
    if (at("FM")) m.fm = true;
    if (at("S")) m.sign = Sign::LeadingS;
    if (at("$")) m.dollar = true;
    if (at("B")) m.blankZero = true;
    if (at("FM")) m.fm = true;
    while (i < t.size()) {
        const QChar c = t[i];
        if (c == u'9' || c == u'0') {
            (m.hasPoint ? m.fraction : m.integer).append(c);
            ++i;
        } else if ((c == u',' || c == u'G') && !m.hasPoint) {
            if (m.IntegerDigits() == 0) Invalid();
            m.integer.append(c);
            ++i;
        } else if ((c == u'.' || c == u'D') && !m.hasPoint) {
            m.hasPoint = true;
            m.pointIsD = c == u'D';
            ++i;
        } else if (c == u'$' && !m.dollar) {
            m.dollar = true;
            ++i;
        } else {
            break;
        }
    }
    if (m.sign == Sign::Default) {
        if (at("MI")) m.sign = Sign::Mi;
        else if (at("PR")) m.sign = Sign::Pr;
        else if (at("S")) m.sign = Sign::TrailingS;
    }
    if (i != t.size() || (m.integer.isEmpty() && m.fraction.isEmpty())) Invalid();
    return m;
}

// The integer positions of the model filled right to left with the value's digits.
QString IntegerPart(const Model& m, const std::string& digits, QChar groupChar, bool* anyDigit) {
    int firstZero = -1, pos = 0;
    for (QChar c : m.integer) {
        if (c == u'0' && firstZero < 0) firstZero = pos;
        if (c == u'9' || c == u'0') ++pos;
    }
    const int positions = pos;
    QString out(m.integer.size(), u' ');
    int next = int(digits.size()) - 1;
    pos = positions - 1;
    for (int k = int(m.integer.size()) - 1; k >= 0; --k) {
        const QChar c = m.integer[k];
        if (c == u'9' || c == u'0') {
            if (next >= 0) out[k] = QChar(digits[std::size_t(next--)]);
            else if (firstZero >= 0 && pos >= firstZero) out[k] = u'0';
            --pos;
        }
    }
    // A separator shows only with a digit to its left.
    bool seenDigit = false;
    for (int k = 0; k < m.integer.size(); ++k) {
        const QChar c = m.integer[k];
        if (c == u',' || c == u'G') out[k] = seenDigit ? (c == u'G' ? groupChar : QChar(u',')) : QChar(u' ');
        else if (out[k] != u' ') seenDigit = true;
    }
    *anyDigit = seenDigit;
    return out;
}

QString FractionPart(const Model& m, const std::string& digits) {
    QString out;
    for (int k = 0; k < m.fraction.size(); ++k) out += QChar(digits[std::size_t(k)]);
    if (m.fm) {
        // FM drops the trailing zeros that stand in 9 positions, not those of 0 positions.
        int end = int(out.size());
        while (end > 0 && m.fraction[end - 1] == u'9' && out[end - 1] == u'0') --end;
        out.truncate(end);
    }
    return out;
}

QString Width(const Model& m) {
    int width = int(m.integer.size() + m.fraction.size()) + (m.hasPoint ? 1 : 0) + (m.dollar ? 1 : 0);
    width += m.sign == Sign::Pr ? 2 : 1;
    return QString(width, u'#');
}

// Puts `mark` just left of the first printed character, in the blank the caller
// left for it (or before the text when the digits fill every position).
QString Attach(const QString& body, const QString& mark) {
    int first = 0;
    while (first < body.size() && body[first] == u' ') ++first;
    if (first >= mark.size()) return body.left(first - mark.size()) + mark + body.mid(first);
    return mark + body.mid(first);
}

}  // namespace

QString Format(const Decimal& value, const QString& model, QChar decimalChar, QChar groupChar) {
    const Model m = Read(model);
    const Decimal rounded = value.Rounded(int(m.fraction.size()));
    const std::string intDigits = rounded.Abs().IntegerDigits();
    if (int(intDigits.size()) > m.IntegerDigits()) return Width(m);
    const bool negative = rounded.Negative();

    if (m.blankZero && rounded.IsZero()) return m.fm ? QString() : QString(Width(m).size(), u' ');

    bool anyDigit = false;
    QString body = IntegerPart(m, intDigits, groupChar, &anyDigit);
    const QString fraction = FractionPart(m, rounded.Abs().FractionDigits(int(m.fraction.size())));
    if (!anyDigit && fraction.isEmpty() && !m.integer.isEmpty()) {
        // Nothing else would print: the value shows as a single 0.
        body[body.size() - 1] = u'0';
    }
    if (m.hasPoint) body += m.pointIsD ? decimalChar : QChar(u'.');
    body += fraction;
    if (!m.fm) body += QString(int(m.fraction.size()) - int(fraction.size()), u' ');
    if (m.dollar) body = Attach(u' ' + body, QStringLiteral("$"));

    QString out;
    switch (m.sign) {
    case Sign::Default: out = Attach(u' ' + body, negative ? QStringLiteral("-") : QString()); break;
    case Sign::LeadingS: out = Attach(u' ' + body, negative ? QStringLiteral("-") : QStringLiteral("+")); break;
    case Sign::TrailingS: out = body + (negative ? u'-' : u'+'); break;
    case Sign::Mi: out = body + (negative ? u'-' : u' '); break;
    case Sign::Pr: out = negative ? Attach(u' ' + body, QStringLiteral("<")) + u'>' : u' ' + body + u' '; break;
    }
    return m.fm ? out.trimmed() : out;
}

Decimal Parse(const QString& text, const QString& model, QChar decimalChar, QChar groupChar) {
    const Model m = Read(model);
    QString t = text.trimmed();
    bool negative = false;
    if (m.sign == Sign::Pr && t.startsWith(u'<') && t.endsWith(u'>')) {
        negative = true;
        t = t.mid(1, t.size() - 2).trimmed();
    } else if ((m.sign == Sign::Mi || m.sign == Sign::TrailingS) && (t.endsWith(u'-') || t.endsWith(u'+'))) {
        negative = t.endsWith(u'-');
        t.chop(1);
    } else if (t.startsWith(u'-') || t.startsWith(u'+')) {
        negative = t.startsWith(u'-');
        t.remove(0, 1);
    }
    if (m.dollar && t.startsWith(u'$')) t.remove(0, 1);

    const QChar point = m.pointIsD ? decimalChar : QChar(u'.');
    const bool usesG = m.integer.contains(u'G');
    const QChar group = usesG ? groupChar : QChar(u',');
    QString plain;
    int intCount = 0, fracCount = 0;
    bool seenPoint = false;
    for (QChar c : t) {
        if (c.isDigit() && c.unicode() < 128) {
            plain += c;
            ++(seenPoint ? fracCount : intCount);
        } else if (m.hasPoint && c == point && !seenPoint) {
            seenPoint = true;
            plain += u'.';
        } else if (c == group && !seenPoint && intCount > 0) {
            continue;
        } else {
            throw std::runtime_error("ORA-01722: invalid number");
        }
    }
    if (intCount + fracCount == 0 || intCount > m.IntegerDigits() || fracCount > m.fraction.size())
        throw std::runtime_error("ORA-01722: invalid number");
    auto d = Decimal::Parse((negative ? QStringLiteral("-") : QString()) + plain, u'.');
    if (!d) throw std::runtime_error("ORA-01722: invalid number");
    return *d;
}

}  // namespace oracle::NumberFormat
