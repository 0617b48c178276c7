#include "platform/db/ParamParser.h"

namespace db::ParamParser {
namespace {

bool IsNameChar(QChar c) { return c.isLetterOrNumber() || c == u'_' || c == u'$' || c == u'#'; }

// Index just past the quoted text or comment starting at i (or i when none starts).
qsizetype SkipQuotedOrComment(const QString& s, qsizetype i) {
    const QChar c = s[i];
    const QChar next = i + 1 < s.size() ? s[i + 1] : QChar();
    if (c == u'\'' || c == u'"') {
        qsizetype j = i + 1;
        while (j < s.size()) {
            if (s[j] == c) {
                if (j + 1 < s.size() && s[j + 1] == c) {  // doubled quote inside the text
                    j += 2;
                    continue;
                }
                return j + 1;
            }
            ++j;
        }
        return s.size();
    }
    if (c == u'-' && next == u'-') {
        const qsizetype end = s.indexOf(u'\n', i);
        return end < 0 ? s.size() : end + 1;
    }
    if (c == u'/' && next == u'*') {
        const qsizetype end = s.indexOf(QStringLiteral("*/"), i + 2);
        return end < 0 ? s.size() : end + 2;
    }
    return i;
}

}  // namespace

QStringList ParamNames(const QString& sql) {
    QStringList names;
    qsizetype i = 0;
    while (i < sql.size()) {
        const qsizetype skipped = SkipQuotedOrComment(sql, i);
        if (skipped != i) {
            i = skipped;
            continue;
        }
        if (sql[i] != u':') {
            ++i;
            continue;
        }
        const bool afterColon = i > 0 && sql[i - 1] == u':';
        qsizetype j = i + 1;
        QString name;
        if (j < sql.size() && sql[j] == u'"') {
            // A quoted name (:"Área Plantio") takes spaces and any other character.
            j = SkipQuotedOrComment(sql, j);
            name = sql.mid(i + 2, j - i - 3).replace(QStringLiteral("\"\""), QStringLiteral("\""));
        } else {
            while (j < sql.size() && IsNameChar(sql[j])) ++j;
            name = sql.mid(i + 1, j - i - 1);
        }
        if (!name.isEmpty() && !afterColon) {
            bool seen = false;
            for (const QString& n : names) seen = seen || n.compare(name, Qt::CaseInsensitive) == 0;
            if (!seen) names << name;
        }
        i = j > i + 1 ? j : i + 1;
    }
    return names;
}

}  // namespace db::ParamParser
