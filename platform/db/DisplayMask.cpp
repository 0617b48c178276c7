#include "platform/db/DisplayMask.h"

#include <QLocale>
#include <QRegularExpression>
#include <QStringList>
#include <cmath>

#include "platform/text/FormatSettings.h"

namespace db::DisplayMask {
namespace {

bool IsPlaceholder(QChar c) { return c == u'0' || c == u'#' || c == u'.' || c == u','; }

// Splits the mask at ';' outside quotes.
QStringList Sections(const QString& mask) {
    QStringList sections{QString()};
    QChar quote;
    for (const QChar c : mask) {
        if (!quote.isNull()) {
            if (c == quote) quote = QChar();
        } else if (c == u'\'' || c == u'"') {
            quote = c;
        } else if (c == u';') {
            sections << QString();
            continue;
        }
        sections.last() += c;
    }
    return sections;
}

// The literal text of a mask piece with its quotes removed.
QString Literal(const QString& piece) {
    QString out;
    for (const QChar c : piece)
        if (c != u'\'' && c != u'"') out += c;
    return out;
}

QString GroupThousands(const QString& digits) {
    QString out;
    const QChar sep = text::FormatSettings::Current().ThousandSeparator;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += sep;
        out += digits[i];
    }
    return out;
}

// Formats |value| by one section of a mask (no sign handling).
QString FormatSection(const QString& section, double value) {
    qsizetype first = -1, last = -1;
    QChar quote;
    for (qsizetype i = 0; i < section.size(); ++i) {
        const QChar c = section[i];
        if (!quote.isNull()) {
            if (c == quote) quote = QChar();
            continue;
        }
        if (c == u'\'' || c == u'"') {
            quote = c;
            continue;
        }
        if (c == u'0' || c == u'#') {
            if (first < 0) first = i;
            last = i;
        }
    }
    if (first < 0) return Literal(section);
    // A separator just before the first digit placeholder (",0.00") belongs to the number.
    while (first > 0 && IsPlaceholder(section[first - 1])) --first;
    const QString number = section.mid(first, last - first + 1);
    const qsizetype point = number.indexOf(u'.');
    const QString intPart = point < 0 ? number : number.left(point);
    const QString fracPart = point < 0 ? QString() : number.mid(point + 1);
    const int minInt = int(intPart.count(u'0'));
    const int maxFrac = int(fracPart.count(u'0') + fracPart.count(u'#'));
    const int minFrac = int(fracPart.indexOf(u'#') < 0 ? fracPart.count(u'0') : fracPart.indexOf(u'#'));

    QString digits = QString::number(std::fabs(value), 'f', maxFrac);
    QString intDigits = digits.section(u'.', 0, 0);
    QString fracDigits = maxFrac > 0 ? digits.section(u'.', 1, 1) : QString();
    while (fracDigits.size() > minFrac && fracDigits.endsWith(u'0')) fracDigits.chop(1);
    if (intDigits == u"0" && minInt == 0) intDigits.clear();
    while (intDigits.size() < minInt) intDigits.prepend(u'0');
    if (intPart.contains(u',')) intDigits = GroupThousands(intDigits);
    QString out = Literal(section.left(first)) + intDigits;
    if (!fracDigits.isEmpty()) out += text::FormatSettings::Current().DecimalSeparator + fracDigits;
    return out + Literal(section.mid(last + 1));
}

}  // namespace

QString FormatFloat(const QString& mask, double value) {
    if (mask.isEmpty()) return QString::number(value, 'g', 15).replace(u'.', text::FormatSettings::Current().DecimalSeparator);
    const QStringList sections = Sections(mask);
    if (value == 0.0 && sections.size() > 2 && !sections[2].isEmpty()) return FormatSection(sections[2], value);
    if (value < 0 && sections.size() > 1 && !sections[1].isEmpty()) return FormatSection(sections[1], value);
    const QString text = FormatSection(sections[0], value);
    // A negative number that rounds to zero digits shows without a sign.
    const bool showsDigits = text.contains(QRegularExpression(QStringLiteral("[1-9]")));
    return value < 0 && showsDigits ? u'-' + text : text;
}

QString FormatDateTime(const QString& mask, const QDateTime& value) {
    static const QLocale brazil(QLocale::Portuguese, QLocale::Brazil);
    QString out;
    bool afterHour = false;
    for (qsizetype i = 0; i < mask.size();) {
        const QChar c = mask[i].toLower();
        qsizetype run = 1;
        while (i + run < mask.size() && mask[i + run].toLower() == c) ++run;
        const QDate d = value.date();
        const QTime t = value.time();
        if (mask[i] == u'\'' || mask[i] == u'"') {
            const qsizetype end = mask.indexOf(mask[i], i + 1);
            out += mask.mid(i + 1, (end < 0 ? mask.size() : end) - i - 1);
            i = end < 0 ? mask.size() : end + 1;
            continue;
        }
        if (c == u'd') {
            out += run == 1 ? QString::number(d.day())
                 : run == 2 ? QStringLiteral("%1").arg(d.day(), 2, 10, QChar(u'0'))
                 : run == 3 ? brazil.dayName(d.dayOfWeek(), QLocale::ShortFormat)
                            : brazil.dayName(d.dayOfWeek(), QLocale::LongFormat);
        } else if (c == u'm' && afterHour) {
            out += run == 1 ? QString::number(t.minute()) : QStringLiteral("%1").arg(t.minute(), 2, 10, QChar(u'0'));
        } else if (c == u'm') {
            out += run == 1 ? QString::number(d.month())
                 : run == 2 ? QStringLiteral("%1").arg(d.month(), 2, 10, QChar(u'0'))
                 : run == 3 ? brazil.monthName(d.month(), QLocale::ShortFormat)
                            : brazil.monthName(d.month(), QLocale::LongFormat);
        } else if (c == u'y') {
            out += run <= 2 ? QStringLiteral("%1").arg(d.year() % 100, 2, 10, QChar(u'0')) : QString::number(d.year());
        } else if (c == u'h') {
            out += run == 1 ? QString::number(t.hour()) : QStringLiteral("%1").arg(t.hour(), 2, 10, QChar(u'0'));
        } else if (c == u'n') {
            out += run == 1 ? QString::number(t.minute()) : QStringLiteral("%1").arg(t.minute(), 2, 10, QChar(u'0'));
        } else if (c == u's') {
            out += run == 1 ? QString::number(t.second()) : QStringLiteral("%1").arg(t.second(), 2, 10, QChar(u'0'));
        } else if (c == u'z') {
            out += run == 1 ? QString::number(t.msec()) : QStringLiteral("%1").arg(t.msec(), 3, 10, QChar(u'0'));
        } else {
            out += mask.mid(i, run);
        }
        if (c != u':' && c != u' ') afterHour = c == u'h';
        i += run;
    }
    return out;
}

}  // namespace db::DisplayMask
