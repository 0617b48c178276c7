/*
 * Turns an Oracle format model into tokens and uses them in both directions: Format writes a date
 * from them, Parse reads a text by them. Tokenize is the common entry and refuses a model with
 * unknown letters or digits, which IsDateModel uses to tell date models from others. In reading, a
 * Reader moves one position through the text and collects Fields; only after the last token does
 * Build check them, fill in defaults and make the date. Errors leave as runtime_error with the ORA
 * number in the text.
 */
#include "platform/db/oracle/functions/DateFormat.h"

#include <QHash>
#include <QList>
#include <array>
#include <stdexcept>

#include "platform/db/oracle/functions/DateNames.h"

namespace oracle::DateFormat {
namespace {

// Spellings that FormatElement must write differently have their own values, even where
// ReadElement treats them alike, as with MONTH and MON.
enum class Elem {
    Literal, Fm, Fx,
    SYyyy, Yyyy, YCommaYyy, Yyy, Yy, Y, Rrrr, Rr, Iyyy, Iyy, Iy, I, Cc, Scc, Ad, Bc, ADot, BDot,
    Month, Mon, Mm, Rm, Q, Ww, Iw, W,
    Ddd, Dd, D, Day, Dy, J,
    Hh24, Hh12, Hh, Mi, Sssss, Ss, Am, Pm, AmDot, PmDot,
};

struct Keyword {
    const char* text;
    Elem elem;
};

// Longest first, so that MONTH wins over MON and MM, SSSSS over SS, A.M. over AD.
constexpr std::array kKeywords{
    Keyword{"SYYYY", Elem::SYyyy}, Keyword{"Y,YYY", Elem::YCommaYyy}, Keyword{"MONTH", Elem::Month},
    Keyword{"SSSSS", Elem::Sssss}, Keyword{"YYYY", Elem::Yyyy}, Keyword{"RRRR", Elem::Rrrr},
    Keyword{"IYYY", Elem::Iyyy}, Keyword{"HH24", Elem::Hh24}, Keyword{"HH12", Elem::Hh12},
    Keyword{"A.M.", Elem::AmDot}, Keyword{"P.M.", Elem::PmDot}, Keyword{"A.D.", Elem::ADot},
    Keyword{"B.C.", Elem::BDot}, Keyword{"YYY", Elem::Yyy}, Keyword{"IYY", Elem::Iyy},
    Keyword{"SCC", Elem::Scc}, Keyword{"MON", Elem::Mon}, Keyword{"DDD", Elem::Ddd},
    Keyword{"DAY", Elem::Day}, Keyword{"YY", Elem::Yy}, Keyword{"RR", Elem::Rr}, Keyword{"IY", Elem::Iy},
    Keyword{"CC", Elem::Cc}, Keyword{"AD", Elem::Ad}, Keyword{"BC", Elem::Bc}, Keyword{"MM", Elem::Mm},
    Keyword{"RM", Elem::Rm}, Keyword{"WW", Elem::Ww}, Keyword{"IW", Elem::Iw}, Keyword{"DD", Elem::Dd},
    Keyword{"DY", Elem::Dy}, Keyword{"HH", Elem::Hh}, Keyword{"MI", Elem::Mi}, Keyword{"SS", Elem::Ss},
    Keyword{"AM", Elem::Am}, Keyword{"PM", Elem::Pm}, Keyword{"FM", Elem::Fm}, Keyword{"FX", Elem::Fx},
    Keyword{"Y", Elem::Y}, Keyword{"I", Elem::I}, Keyword{"Q", Elem::Q}, Keyword{"W", Elem::W},
    Keyword{"D", Elem::D}, Keyword{"J", Elem::J},
};

struct Token {
    Elem elem;
    QString text;  // as written: decides the letter case of names; the text of a literal
};

[[noreturn]] void Unrecognized() { throw std::runtime_error("ORA-01821: date format not recognized"); }

// The keyword has to be in capitals, since only the model's side is raised. The size test comes
// first so that a model ending mid-keyword is not read past its end.
bool StartsWithKeyword(const QString& model, int at, const char* keyword) {
    int i = 0;
    for (; keyword[i]; ++i)
        if (at + i >= model.size() || model[at + i].toUpper() != QLatin1Char(keyword[i])) return false;
    return true;
}

QList<Token> Tokenize(const QString& model) {
    QList<Token> tokens;
    int at = 0;
    while (at < model.size()) {
        const QChar c = model[at];
        if (c == u'"') {
            // Quoted text is taken whole, so letters inside it are not searched for keywords. An
            // empty pair of quotes gives an empty literal.
            const int end = model.indexOf(u'"', at + 1);
            if (end < 0) Unrecognized();
            tokens.append({Elem::Literal, model.mid(at + 1, end - at - 1)});
            at = end + 1;
            continue;
        }
        bool matched = false;
        // The first hit wins, which is why the table's order matters: with MM ahead of MONTH
        // nothing would change, but MON ahead of it would leave "TH" to be refused.
        for (const Keyword& k : kKeywords) {
            if (StartsWithKeyword(model, at, k.text)) {
                const int len = int(qstrlen(k.text));
                tokens.append({k.elem, model.mid(at, len)});
                at += len;
                matched = true;
                break;
            }
        }
        if (matched) continue;
        // Other characters stand for themselves, but a letter or digit outside quotes must belong
        // to a keyword. A model such as 999 fails here.
        if (c.isLetterOrNumber()) Unrecognized();
        tokens.append({Elem::Literal, QString(c)});
        ++at;
    }
    return tokens;
}

// A name in the letter case of the element as written: "MONTH", "Month", "month".
QString InCase(const QString& name, const QString& written) {
    // The first two letters of the element decide. Names have to be stored in capitals, because
    // the last case returns them unchanged and the mixed case keeps their first letter.
    if (written.isEmpty() || written[0].isLower()) return name.toLower();
    if (written.size() > 1 && written[1].isLower()) return name.left(1) + name.mid(1).toLower();
    return name;
}

// Without fill the width is ignored: 5 at width 2 gives "05" with it and "5" without.
QString Number(long long v, int width, bool fill) {
    return fill ? QStringLiteral("%1").arg(v, width, 10, QChar(u'0')) : QString::number(v);
}

// Takes the year modulo a power of ten, without its sign: 2005 with a count of 2 gives "05", or
// "5" when fill is off.
QString LastDigits(int year, int count, bool fill) {
    long long mod = 1;
    for (int i = 0; i < count; ++i) mod *= 10;
    return Number(std::abs(year) % mod, count, fill);
}

// The month must be 1 to 12, as it indexes the table directly.
QString Roman(int month) {
    static const char* const roman[] = {"I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X", "XI", "XII"};
    return QString::fromLatin1(roman[month - 1]);
}

QString Padded(const QString& name, int width, bool fill) {
    return fill ? name.leftJustified(width, u' ') : name;
}

// The ISO year can differ from the calendar year near New Year: 30 December 2024 lies in week 1 of
// 2025.
int IsoYear(const QDate& d) {
    int year = 0;
    d.weekNumber(&year);
    return year;
}

// Day of the week with Sunday as 1, as the Brazilian and American territories count.
int DayOfWeek(const QDate& d) { return d.dayOfWeek() % 7 + 1; }

// Gives the text of one token. The fill flag comes from Format, which has already applied any FM,
// so FM and FX themselves add nothing here.
QString FormatElement(const Token& t, const OracleDate& d, bool fill, const DateNames& names) {
    const QDate& date = d.date;
    const int year = date.year();
    const QString meridian = d.Hour() < 12 ? names.am : names.pm;
    switch (t.elem) {
    case Elem::Literal: return t.text;
    case Elem::Fm:
    case Elem::Fx: return {};
    case Elem::SYyyy: return (year < 0 ? QStringLiteral("-") : QStringLiteral(" ")) + LastDigits(year, 4, fill);
    case Elem::Yyyy:
    case Elem::Rrrr: return LastDigits(year, 4, fill);
    case Elem::YCommaYyy: {
        // Always filled to four digits, whatever FM says, so that the comma falls after the
        // thousands: 2024 gives "2,024".
        const QString digits = LastDigits(year, 4, true);
        return digits.left(1) + u',' + digits.mid(1);
    }
    case Elem::Yyy: return LastDigits(year, 3, fill);
    case Elem::Yy:
    case Elem::Rr: return LastDigits(year, 2, fill);
    case Elem::Y: return LastDigits(year, 1, fill);
    case Elem::Iyyy: return LastDigits(IsoYear(date), 4, fill);
    case Elem::Iyy: return LastDigits(IsoYear(date), 3, fill);
    case Elem::Iy: return LastDigits(IsoYear(date), 2, fill);
    case Elem::I: return LastDigits(IsoYear(date), 1, fill);
    case Elem::Cc:
    // A century runs from year 1 to year 100 of its count, so 2000 gives 20 and 2001 gives 21.
    case Elem::Scc: return Number((year + 99) / 100, 2, fill);
    case Elem::Ad:
    case Elem::Bc: return InCase(year > 0 ? QStringLiteral("AD") : QStringLiteral("BC"), t.text);
    case Elem::ADot:
    case Elem::BDot: return InCase(year > 0 ? QStringLiteral("A.D.") : QStringLiteral("B.C."), t.text);
    // Padded to the longest month name of the language, so the field keeps one width from month to
    // month until FM turns fill off.
    case Elem::Month: return Padded(InCase(names.months[date.month() - 1], t.text), DateNames::Widest(names.months), fill);
    case Elem::Mon: return InCase(names.monthsShort[date.month() - 1], t.text);
    case Elem::Mm: return Number(date.month(), 2, fill);
    // Four is the length of VIII, the longest numeral.
    case Elem::Rm: return Padded(InCase(Roman(date.month()), t.text), 4, fill);
    case Elem::Q: return QString::number((date.month() - 1) / 3 + 1);
    // Weeks here are counted in sevens from 1 January, whatever its weekday: day 7 is in week 1,
    // day 8 in week 2.
    case Elem::Ww: return Number((date.dayOfYear() - 1) / 7 + 1, 2, fill);
    case Elem::Iw: return Number(date.weekNumber(), 2, fill);
    case Elem::W: return QString::number((date.day() - 1) / 7 + 1);
    case Elem::Ddd: return Number(date.dayOfYear(), 3, fill);
    case Elem::Dd: return Number(date.day(), 2, fill);
    case Elem::D: return QString::number(DayOfWeek(date));
    // The name lists start with Sunday, so the 1-based day number less one is the index.
    case Elem::Day: return Padded(InCase(names.days[DayOfWeek(date) - 1], t.text), DateNames::Widest(names.days), fill);
    case Elem::Dy: return InCase(names.daysShort[DayOfWeek(date) - 1], t.text);
    case Elem::J: return Number(date.toJulianDay(), 7, fill);
    case Elem::Hh24: return Number(d.Hour(), 2, fill);
    case Elem::Hh12:
    // Hours 0 and 12 both show as 12; 13 shows as 1.
    case Elem::Hh: return Number(d.Hour() % 12 == 0 ? 12 : d.Hour() % 12, 2, fill);
    case Elem::Mi: return Number(d.Minute(), 2, fill);
    case Elem::Ss: return Number(d.Second(), 2, fill);
    case Elem::Sssss: return Number(d.seconds, 5, fill);
    case Elem::Am:
    case Elem::Pm: return InCase(meridian, t.text);
    case Elem::AmDot:
    case Elem::PmDot: return InCase(meridian.left(1) + u'.' + meridian.mid(1) + u'.', t.text);
    }
    return {};
}

// ---- reading ----

struct Fields {
    // For year, month, day and day of year 0 marks a field not given, as none of them counts from
    // 0. Hours and seconds of the day can really be 0, so they use -1. Minutes and seconds need no
    // mark: left out, they are 0.
    int year = 0, month = 0, day = 0, dayOfYear = 0;
    int hour = -1, hour12 = -1, minute = 0, second = 0, secondsOfDay = -1;
    long long julian = -1;
    int pm = -1;  // -1 not given, 0 AM, 1 PM
};

// Serves one parse: at_ only moves forward and f_ is never reset, so a second Read on the same
// object would start from leftovers.
class Reader {
public:
    Reader(const QString& text, const SessionSettings& settings)
        : text_(text), settings_(settings), names_(DateNames::ForLanguage(settings.language)) {}

    // Walks the tokens in model order, each consuming text from at_. Blanks are skipped before
    // elements but not before literals, which may have to match them.
    OracleDate Read(const QList<Token>& tokens) {
        for (const Token& t : tokens) {
            if (t.elem == Elem::Fm || t.elem == Elem::Fx) continue;
            if (t.elem != Elem::Literal) SkipBlanks();
            // Running out of text is no error: the tokens left over are dropped and their fields
            // keep the defaults, so a date alone can be read with a model that goes on to the
            // time.
            if (at_ >= text_.size()) break;
            ReadElement(t);
        }
        SkipBlanks();
        // Text left after the last token is an error, trailing blanks excepted.
        if (at_ < text_.size())
            throw std::runtime_error("ORA-01830: date format picture ends before converting entire input string");
        return Build();
    }

private:
    void SkipBlanks() {
        while (at_ < text_.size() && text_[at_].isSpace()) ++at_;
    }

    // Up to `width` digits; a sign only where the element allows one.
    int Digits(int width, int* count = nullptr) {
        int value = 0, n = 0;
        // The width limit separates fields that have nothing between them: YYYYMMDD splits
        // "20240131" into 2024, 01 and 31. isDigit also accepts digits of other scripts, for which
        // subtracting '0' would give a wrong value, hence the limit to ASCII.
        while (n < width && at_ < text_.size() && text_[at_].isDigit() && text_[at_].unicode() < 128) {
            value = value * 10 + (text_[at_++].unicode() - '0');
            ++n;
        }
        if (n == 0) throw std::runtime_error("ORA-01858: a non-numeric character was found where a numeric was expected");
        // Year needs the number of digits typed, since "24" and "0024" have the same value.
        if (count) *count = n;
        return value;
    }

    // The index of the longest name of `lists` that the text starts with.
    int Name(std::initializer_list<const QStringList*> lists, const char* error) {
        // The index is shared by all the lists, so full and short names must stand in the same
        // order.
        int best = -1, bestLen = 0;
        for (const QStringList* list : lists) {
            for (int i = 0; i < list->size(); ++i) {
                const QString& n = (*list)[i];
                // Taking the longest keeps a short name from winning over the full one: stopping
                // at "MAR" in "MARCH" would leave "CH" unread.
                if (n.size() > bestLen && text_.mid(at_, n.size()).compare(n, Qt::CaseInsensitive) == 0) {
                    best = i;
                    bestLen = int(n.size());
                }
            }
        }
        if (best < 0) throw std::runtime_error(error);
        at_ += bestLen;
        return best;
    }

    void Literal(const QString& lit) {
        // Outside FX any run of punctuation stands for any punctuation of the model.
        if (!lit.isEmpty() && !lit[0].isLetterOrNumber() && lit.size() == 1) {
            while (at_ < text_.size() && !text_[at_].isLetterOrNumber()) ++at_;
            // The run may be empty, so DD/MM also reads "3101". When the model has several marks
            // in a row, the first takes the whole run and the others match nothing.
            return;
        }
        // Other literals, such as quoted words, must be present in the text, though letter case is
        // ignored.
        if (text_.mid(at_, lit.size()).compare(lit, Qt::CaseInsensitive) != 0)
            throw std::runtime_error("ORA-01861: literal does not match format string");
        at_ += lit.size();
    }

    // Completes a year typed with one or two digits; more digits are taken as they stand. Without
    // rr the year falls in the current century: in 2024, 98 gives 2098.
    int Year(int digits, int count, bool rr) {
        const int current = settings_.Now().date().year();
        if (count > 2 || (!rr && count == 4)) return digits;
        if (!rr) return current / 100 * 100 + digits;
        const int century = current / 100 * 100;
        // With rr the result depends on which half of the century both years are in. In 2024, 24
        // gives 2024 and 98 gives 1998; in 2060, 24 gives 2124 and 98 gives 2098.
        const bool thisHalf = current % 100 < 50;
        if (digits < 50) return thisHalf ? century + digits : century + 100 + digits;
        return thisHalf ? century - 100 + digits : century + digits;
    }

    // Reads one element at at_ into f_, mostly without a range check: that waits for Build and
    // Seconds, which see all the fields together.
    void ReadElement(const Token& t) {
        int count = 0;
        const int current = settings_.Now().date().year();
        switch (t.elem) {
        case Elem::Literal: return Literal(t.text);
        case Elem::SYyyy:
        case Elem::Yyyy:
        case Elem::Iyyy: f_.year = Digits(4); return;
        case Elem::YCommaYyy: {
            const int thousands = Digits(1);
            // The comma may be left out, so both "2,024" and "2024" give 2024.
            if (at_ < text_.size() && text_[at_] == u',') ++at_;
            f_.year = thousands * 1000 + Digits(3);
            return;
        }
        case Elem::Rrrr:
        case Elem::Rr: {
            // Up to four digits are accepted for RR as well as RRRR, and the count decides whether
            // Year has to add a century.
            const int v = Digits(4, &count);
            f_.year = Year(v, count, true);
            return;
        }
        case Elem::Yyy:
        // The missing leading digit comes from the current year: in 2024, 987 gives 2987.
        case Elem::Iyy: f_.year = current / 1000 * 1000 + Digits(3); return;
        case Elem::Yy:
        case Elem::Iy: {
            const int v = Digits(2, &count);
            f_.year = Year(v, count, false);
            return;
        }
        case Elem::Y:
        case Elem::I: f_.year = current / 10 * 10 + Digits(1); return;
        case Elem::Month:
        case Elem::Mon: f_.month = Name({&names_.months, &names_.monthsShort}, "ORA-01843: not a valid month") + 1; return;
        case Elem::Mm: f_.month = Digits(2); return;
        case Elem::Rm: {
            static const QStringList roman = {QStringLiteral("I"), QStringLiteral("II"), QStringLiteral("III"),
                                              QStringLiteral("IV"), QStringLiteral("V"), QStringLiteral("VI"),
                                              QStringLiteral("VII"), QStringLiteral("VIII"), QStringLiteral("IX"),
                                              QStringLiteral("X"), QStringLiteral("XI"), QStringLiteral("XII")};
            // V, VI and VII all begin VIII, so this relies on Name taking the longest match.
            f_.month = Name({&roman}, "ORA-01843: not a valid month") + 1;
            return;
        }
        case Elem::Ddd: f_.dayOfYear = Digits(3); return;
        case Elem::Dd: f_.day = Digits(2); return;
        case Elem::D: Digits(1); return;
        case Elem::Day:
        case Elem::Dy: Name({&names_.days, &names_.daysShort}, "ORA-01846: not a valid day of the week"); return;
        case Elem::J: f_.julian = Digits(7); return;
        case Elem::Hh24: f_.hour = Digits(2); return;
        case Elem::Hh12:
        case Elem::Hh: f_.hour12 = Digits(2); return;
        case Elem::Mi: f_.minute = Digits(2); return;
        case Elem::Ss: f_.second = Digits(2); return;
        case Elem::Sssss: f_.secondsOfDay = Digits(5); return;
        case Elem::Am:
        case Elem::Pm:
        case Elem::AmDot:
        case Elem::PmDot: ReadMeridian(); return;
        case Elem::Ad:
        case Elem::Bc:
        case Elem::ADot:
        case Elem::BDot: Name({&Eras()}, "ORA-01856: BC/B.C. or AD/A.D. required"); return;
        case Elem::Cc:
        case Elem::Scc:
        case Elem::Q:
        case Elem::Ww:
        case Elem::Iw:
        case Elem::W:
        case Elem::Fm:
        case Elem::Fx: break;
        }
        // Reached by the elements that can be written but not read, such as Q and WW. FM and FX
        // are listed to complete the switch; Read passes over them earlier.
        throw std::runtime_error("ORA-01820: format code cannot appear in date input format");
    }

    static const QStringList& Eras() {
        static const QStringList eras = {QStringLiteral("AD"), QStringLiteral("A.D.")};
        return eras;
    }

    void ReadMeridian() {
        static const QStringList am = {QStringLiteral("AM"), QStringLiteral("A.M.")};
        static const QStringList pm = {QStringLiteral("PM"), QStringLiteral("P.M.")};
        // Both spellings are accepted whichever one the model uses. Neither is the start of the
        // other, so the first match is enough.
        for (const QStringList* list : {&am, &pm})
            for (const QString& n : *list)
                if (text_.mid(at_, n.size()).compare(n, Qt::CaseInsensitive) == 0) {
                    f_.pm = list == &pm ? 1 : 0;
                    at_ += n.size();
                    return;
                }
        throw std::runtime_error("ORA-01855: AM/A.M. or PM/P.M. required");
    }

    // Takes the date from the most specific source given: a Julian day first, then the day of the
    // year, then month and day. Each range is checked before the QDate that depends on it is made.
    OracleDate Build() const {
        const QDate today = settings_.Now().date();
        OracleDate d;
        if (f_.julian >= 0) {
            d.date = QDate::fromJulianDay(f_.julian);
        } else {
            // With no date elements at all, as in a model of HH24:MI, the result is the first day
            // of the current month.
            const int year = f_.year ? f_.year : today.year();
            if (year < 1 || year > 9999)
                throw std::runtime_error("ORA-01841: (full) year must be between -4713 and +9999, and not be 0");
            if (f_.dayOfYear) {
                if (f_.dayOfYear > QDate(year, 1, 1).daysInYear())
                    throw std::runtime_error("ORA-01848: day of year must be between 1 and 365 (366 for leap year)");
                // Day 1 is 1 January itself, hence the minus one: day 60 is 29 February in 2024
                // and 1 March in 2023.
                d.date = QDate(year, 1, 1).addDays(f_.dayOfYear - 1);
            } else {
                const int month = f_.month ? f_.month : today.month();
                if (month < 1 || month > 12) throw std::runtime_error("ORA-01843: not a valid month");
                const int day = f_.day ? f_.day : 1;
                if (day < 1 || day > 31) throw std::runtime_error("ORA-01847: day of month must be between 1 and last day of month");
                // A day the month lacks (31/02) is its own error on the server.
                if (day > QDate(year, month, 1).daysInMonth()) throw std::runtime_error("ORA-01839: date not valid for month specified");
                d.date = QDate(year, month, day);
            }
        }
        d.seconds = Seconds();
        return d;
    }

    // SSSSS overrides hours, minutes and seconds, and a 12-hour value overrides a 24-hour one.
    // Digits never returns a negative number, so most checks need only an upper bound.
    int Seconds() const {
        if (f_.secondsOfDay >= 0) {
            if (f_.secondsOfDay > 86399)
                throw std::runtime_error("ORA-01853: seconds in day must be between 0 and 86399");
            return f_.secondsOfDay;
        }
        int hour = 0;
        if (f_.hour12 >= 0) {
            if (f_.hour12 < 1 || f_.hour12 > 12) throw std::runtime_error("ORA-01849: hour must be between 1 and 12");
            // The remainder turns 12 into 0 before the afternoon is added: 12 AM is hour 0, 12 PM
            // is 12 and 3 PM is 15. Without a meridian the hour counts as morning.
            hour = f_.hour12 % 12 + (f_.pm == 1 ? 12 : 0);
        } else if (f_.hour >= 0) {
            if (f_.hour > 23) throw std::runtime_error("ORA-01850: hour must be between 0 and 23");
            hour = f_.hour;
        }
        if (f_.minute > 59) throw std::runtime_error("ORA-01851: minutes must be between 0 and 59");
        if (f_.second > 59) throw std::runtime_error("ORA-01852: seconds must be between 0 and 59");
        return hour * 3600 + f_.minute * 60 + f_.second;
    }

    // References, not copies: the text and settings must outlive the Reader. Parse keeps to this
    // by using it as a temporary within one expression.
    const QString& text_;
    const SessionSettings& settings_;
    const DateNames& names_;
    int at_ = 0;
    Fields f_;
};

}  // namespace

QString Format(const OracleDate& d, const QString& model, const SessionSettings& settings) {
    const DateNames& names = DateNames::ForLanguage(settings.language);
    QString out;
    bool fill = true;
    for (const Token& t : Tokenize(model)) {
        // Each FM flips the padding for what follows, rather than just turning it off: for 5
        // March, FMDD/FMMM gives "5/03".
        if (t.elem == Elem::Fm) fill = !fill;
        out += FormatElement(t, d, fill, names);
    }
    return out;
}

OracleDate Parse(const QString& text, const QString& model, const SessionSettings& settings) {
    return Reader(text, settings).Read(Tokenize(model));
}

OracleDate ParseImplicit(const QString& text, const SessionSettings& settings) {
    const QString t = text.trimmed();
    // The shape alone decides, before the session's format is tried: dashes at positions 4 and 7,
    // as in 2024-01-31. The length test must come first, as it guards the indexing.
    const bool iso = t.size() >= 10 && t[4] == u'-' && t[7] == u'-';
    if (!iso) return Parse(t, settings.dateFormat, settings);
    const bool withT = t.size() > 10 && t[10] == u'T';
    // The T is quoted because Tokenize would refuse it as a bare letter. A text with the date
    // alone fits the second model too and gives midnight.
    return Parse(t, withT ? QStringLiteral("YYYY-MM-DD\"T\"HH24:MI:SS") : QStringLiteral("YYYY-MM-DD HH24:MI:SS"), settings);
}

// A statement asks this of the same few models on every row (TO_CHAR of each
// amount and date), and a number model is only known to be one after a failed
// reading of it as a date, so the answers are kept (a few hundred models at most).
bool IsDateModel(const QString& model) {
    // One cache per thread, so no lock is needed.
    thread_local QHash<QString, bool> known;
    if (const auto at = known.constFind(model); at != known.constEnd()) return *at;
    bool date = false;
    try {
        // Tokenize handles the whole model before the loop starts, so DD99 is no date model
        // despite its DD. Neither is one made of literals, FM and FX alone.
        for (const Token& t : Tokenize(model))
            if (t.elem != Elem::Literal && t.elem != Elem::Fm && t.elem != Elem::Fx) {
                date = true;
                break;
            }
    } catch (const std::runtime_error&) {
    }
    // Emptied in one go when full, which bounds the memory; a model dropped this way is simply
    // worked out again.
    if (known.size() >= 256) known.clear();
    known.insert(model, date);
    return date;
}

}  // namespace oracle::DateFormat
