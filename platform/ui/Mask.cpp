/*
 * Translates an edit mask into a Qt input mask, and the line edit's display text back into the
 * text to store. Parse strips the trailing options, then converts the body character by character
 * and notes in literal_ whether each displayed position is a literal. TextOf reads the display
 * text against those notes, so literal_ must hold exactly one entry per displayed position; case
 * switches occupy none and add none.
 */
#include "platform/ui/Mask.h"

namespace ui {

namespace {
// Mask characters of the system and their Qt equivalents.
QChar QtMaskChar(QChar c) {
    switch (c.unicode()) {
        // In a Qt mask 9 demands a digit and 0 lets it stay blank, so the two trade places. A null
        // result tells Parse that the character is a literal.
        case '0': return u'9';
        case '9': return u'0';
        case '#': return u'#';
        case 'L': return u'A';
        case 'l': return u'a';
        case 'A': return u'N';
        case 'a': return u'n';
        case 'C': return u'X';
        case 'c': return u'x';
        default: return QChar();
    }
}

bool IsQtMetaChar(QChar c) { return QStringLiteral("AaNnXx90Dd#HhBb><!\\;[]{}").contains(c); }
}  // namespace

EditMask EditMask::Parse(const QString& mask) {
    EditMask m;
    if (mask.isEmpty()) return m;
    QString body = mask;
    // The body may itself contain semicolons, so options are recognised from the end and the rest
    // is joined again. "000.000.000-00;0;_" gives blank "_", literals not saved and body
    // "000.000.000-00".
    const QStringList parts = mask.split(QLatin1Char(';'));
    if (parts.size() >= 3 && parts[parts.size() - 1].size() == 1 &&
        (parts[parts.size() - 2] == QLatin1String("0") || parts[parts.size() - 2] == QLatin1String("1"))) {
        m.blank_ = parts.last()[0];
        m.saveLiterals_ = parts[parts.size() - 2] == QLatin1String("1");
        body = parts.mid(0, parts.size() - 2).join(QLatin1Char(';'));
    } else if (parts.size() >= 2 && (parts.last() == QLatin1String("0") || parts.last() == QLatin1String("1"))) {
        m.saveLiterals_ = parts.last() == QLatin1String("1");
        body = parts.mid(0, parts.size() - 1).join(QLatin1Char(';'));
    }
    for (int i = 0; i < body.size(); ++i) {
        const QChar c = body[i];
        if (c == u'!') continue;
        // The pair must be tested before the single signs, or it would become two separate case
        // switches.
        if (c == u'<' && i + 1 < body.size() && body[i + 1] == u'>') {
            m.qtMask_ += u'!';
            ++i;
            continue;
        }
        if (c == u'<' || c == u'>') {
            m.qtMask_ += c;
            continue;
        }
        QChar literal = c;
        if (c == u'\\' && i + 1 < body.size()) literal = body[++i];
        else if (const QChar q = QtMaskChar(c); !q.isNull()) {
            m.qtMask_ += q;
            m.literal_.push_back(false);
            continue;
        } else if (c == u'_') literal = u' ';
        // A literal that Qt would read as a mask character needs a backslash; it still takes one
        // displayed position.
        if (IsQtMetaChar(literal)) m.qtMask_ += u'\\';
        m.qtMask_ += literal;
        m.literal_.push_back(true);
    }
    m.qtMask_ += u';';
    m.qtMask_ += m.blank_;
    return m;
}

QString EditMask::TextOf(const QString& displayText) const {
    QString out;
    bool typed = false;
    for (int i = 0; i < displayText.size() && i < int(literal_.size()); ++i) {
        const QChar c = displayText[i];
        if (literal_[std::size_t(i)]) {
            // For "99/99;0;_" the display "12/3_" gives "123 "; with flag 1 it gives "12/3 ".
            // Literals do not count as typed.
            if (saveLiterals_) out += c;
            continue;
        }
        if (c == blank_) {
            out += u' ';
        } else {
            out += c;
            typed = true;
        }
    }
    return typed ? out : QString();
}

}  // namespace ui
