/*
 * Turns a date and time into text by walking a pattern from left to right. FormatDateTime copies
 * quoted stretches itself and hands anything else to Writer::Field, which appends one field to the
 * output and returns how many pattern characters it used, so the walk goes on from there. The
 * Writer lives for one call and remembers between fields whether an hour came before, which
 * settles if "m" is month or minutes. DateToStr goes the same way with the short date pattern.
 */
#include "platform/text/DateFormat.h"

namespace text {

namespace {

QString Padded(int value, int width) { return QStringLiteral("%1").arg(value, width, 10, QChar(u'0')); }

// Length of the run of `c` (case-insensitive) starting at `at`.
qsizetype RunLength(const QString& format, qsizetype at) {
    const QChar c = format[at].toLower();
    qsizetype end = at;
    while (end < format.size() && format[end].toLower() == c) ++end;
    return end - at;
}

struct Writer {
    const QDateTime& value;
    const FormatSettings& settings;
    QString out;
    bool afterHour = false;  // "m" right after an hour means minutes

    void Number(int n, bool twoDigits) { out.append(twoDigits ? Padded(n, 2) : QString::number(n)); }

    // Writes the field that starts at `at` and returns its length.
    qsizetype Field(const QString& format, qsizetype at) {
        const QChar c = format[at].toLower();
        const qsizetype run = RunLength(format, at);
        const qsizetype pair = std::min<qsizetype>(run, 2);
        const QDate date = value.date();
        const QTime time = value.time();
        const bool hour = c == u'h';
        const bool minutesAfterHour = c == u'm' && afterHour;
        // Separators, seconds and literal characters leave the flag standing, so "hh:mm" prints
        // 14:05 at five past two; the "m" itself, a day or a year ends it. minutesAfterHour must
        // be taken before this line, which clears the flag for that same "m".
        afterHour = hour || (afterHour && c != u'm' && c != u'd' && c != u'y');
        switch (c.unicode()) {
        case u'd':
            Number(date.day(), run >= 2);
            return pair;
        case u'm':
            Number(minutesAfterHour ? time.minute() : date.month(), run >= 2);
            return pair;
        case u'y':
            // For 2026, "yy" gives 26 and "yyyy" gives 2026.
            out.append(run >= 3 ? Padded(date.year(), 4) : Padded(date.year() % 100, 2));
            return run >= 3 ? std::min<qsizetype>(run, 4) : pair;
        case u'h':
            Number(time.hour(), run >= 2);
            return pair;
        case u'n':
            Number(time.minute(), run >= 2);
            return pair;
        case u's':
            Number(time.second(), run >= 2);
            return pair;
        case u'z':
            out.append(run >= 3 ? Padded(time.msec(), 3) : QString::number(time.msec()));
            return run >= 3 ? 3 : 1;
        case u'/':
            out.append(settings.DateSeparator);
            return 1;
        case u':':
            out.append(settings.TimeSeparator);
            return 1;
        default:
            out.append(format[at]);
            return 1;
        }
    }
};

}  // namespace

QString FormatDateTime(const QString& format, const QDateTime& value) {
    return FormatDateTime(format, value, FormatSettings::Current());
}

QString FormatDateTime(const QString& format, const QDateTime& value, const FormatSettings& settings) {
    Writer writer{value, settings, {}};
    for (qsizetype i = 0; i < format.size();) {
        const QChar c = format[i];
        if (c == u'"' || c == u'\'') {
            const qsizetype end = format.indexOf(c, i + 1);
            // A quote with no partner runs to the end of the pattern; stop + 1 then lies past the
            // end and finishes the loop.
            const qsizetype stop = end < 0 ? format.size() : end;
            writer.out.append(format.mid(i + 1, stop - i - 1));
            i = stop + 1;
        } else {
            i += writer.Field(format, i);
        }
    }
    return writer.out;
}

QString DateToStr(const QDate& date) {
    const FormatSettings& settings = FormatSettings::Current();
    return FormatDateTime(settings.ShortDateFormat, QDateTime(date, QTime(0, 0)), settings);
}

}  // namespace text
