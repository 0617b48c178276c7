/*
 * Does calendar arithmetic on a date paired with its seconds since midnight. AddMonths, LastDay
 * and MonthsBetween work on the month directly. Trunc and Round first turn the unit's name into a
 * Unit, then rely on PeriodStart and NextPeriod for the bounds of the period, except for hours and
 * minutes, which they compute from the seconds. No state is kept, and the inputs are left
 * unchanged.
 */
#include "platform/db/oracle/functions/DateMath.h"

#include <algorithm>
#include <stdexcept>

namespace oracle::DateMath {
namespace {

enum class Unit { Century, Year, IsoYear, Quarter, Month, Week, IsoWeek, MonthWeek, Day, WeekStart, Hour, Minute };

// Blanks around the name and its letter case are ignored, and spellings of the same period share
// one Unit. A name outside these lists throws.
Unit UnitOf(const QString& text) {
    const QString u = text.trimmed().toUpper();
    auto in = [&](std::initializer_list<const char*> names) {
        for (const char* n : names)
            if (u == QLatin1String(n)) return true;
        return false;
    };
    if (in({"CC", "SCC"})) return Unit::Century;
    if (in({"SYYYY", "YYYY", "YEAR", "SYEAR", "YYY", "YY", "Y", "RR", "RRRR"})) return Unit::Year;
    if (in({"IYYY", "IYY", "IY", "I"})) return Unit::IsoYear;
    if (in({"Q"})) return Unit::Quarter;
    if (in({"MONTH", "MON", "MM", "RM"})) return Unit::Month;
    if (in({"WW"})) return Unit::Week;
    if (in({"IW"})) return Unit::IsoWeek;
    if (in({"W"})) return Unit::MonthWeek;
    if (in({"DDD", "DD", "J"})) return Unit::Day;
    if (in({"DAY", "DY", "D"})) return Unit::WeekStart;
    if (in({"HH", "HH12", "HH24"})) return Unit::Hour;
    if (in({"MI"})) return Unit::Minute;
    throw std::runtime_error("ORA-01821: date format not recognized");
}

QDate IsoYearStart(int isoYear) {
    // 4 January is always in ISO week 1, so the Monday of its week starts the year. For 2020 it is
    // a Saturday (6), and going back 5 days gives 30 December 2019.
    const QDate jan4(isoYear, 1, 4);
    return jan4.addDays(1 - jan4.dayOfWeek());
}

int IsoYearOf(const QDate& d) {
    int year = 0;
    d.weekNumber(&year);
    return year;
}

// The first day of the period that holds `date`.
QDate PeriodStart(const QDate& date, Unit unit) {
    switch (unit) {
    // Centuries begin in a year ending in 01: 2000 gives 1901, 2001 gives 2001.
    case Unit::Century: return QDate((date.year() - 1) / 100 * 100 + 1, 1, 1);
    case Unit::Year: return QDate(date.year(), 1, 1);
    case Unit::IsoYear: return IsoYearStart(IsoYearOf(date));
    // Integer division drops to the quarter's first month: August gives 7 / 3 * 3 + 1 = 7, so
    // July.
    case Unit::Quarter: return QDate(date.year(), (date.month() - 1) / 3 * 3 + 1, 1);
    case Unit::Month: return QDate(date.year(), date.month(), 1);
    // These weeks start on the weekday of 1 January: day 10 of the year goes back 2 days, to day
    // 8.
    case Unit::Week: return date.addDays(-((date.dayOfYear() - 1) % 7));
    case Unit::IsoWeek: return date.addDays(1 - date.dayOfWeek());
    case Unit::MonthWeek: return date.addDays(-((date.day() - 1) % 7));
    case Unit::WeekStart: return date.addDays(-(date.dayOfWeek() % 7));  // weeks start on Sunday
    default: return date;
    }
}

// The first day of the period after the one that starts at `start`.
QDate NextPeriod(const QDate& start, Unit unit) {
    switch (unit) {
    case Unit::Century: return start.addYears(100);
    case Unit::Year: return start.addYears(1);
    // An ISO year has 52 or 53 weeks, so its end is found from the next year's start and not by
    // adding a fixed length.
    case Unit::IsoYear: return IsoYearStart(IsoYearOf(start) + 1);
    case Unit::Quarter: return start.addMonths(3);
    case Unit::Month: return start.addMonths(1);
    // Serves the week units. Round settles days, hours and minutes without calling this.
    default: return start.addDays(7);
    }
}

}  // namespace

OracleDate AddMonths(const OracleDate& d, long long months) {
    // Beyond the span of valid years the result is out of range anyway; bounding
    // first keeps the month arithmetic from overflowing.
    months = std::clamp(months, -200000LL, 200000LL);
    // Months are counted from zero so that division and remainder give year and month: January
    // 2024 plus 1 is 24289, which is year 2024, remainder 1, February.
    const long long index = (long long)d.date.year() * 12 + (d.date.month() - 1) + months;
    const int year = int(index / 12), month = int(index % 12) + 1;
    // Must precede the QDate calls below: an index below 12 gives no usable year, and a negative
    // one could give a month below 1.
    if (year < 1 || year > 9999)
        throw std::runtime_error("ORA-01841: (full) year must be between -4713 and +9999, and not be 0");
    const int last = QDate(year, month, 1).daysInMonth();
    const bool wasLast = d.date.day() == d.date.daysInMonth();
    // The last day of a month stays the last day: 29 February 2024 plus 1 month is 31 March. Other
    // days are only cut to fit, so 30 January gives 29 February.
    const int day = wasLast ? last : std::min(d.date.day(), last);
    return OracleDate{QDate(year, month, day), d.seconds};
}

OracleDate LastDay(const OracleDate& d) {
    return OracleDate{QDate(d.date.year(), d.date.month(), d.date.daysInMonth()), d.seconds};
}

double MonthsBetween(const OracleDate& a, const OracleDate& b) {
    const double months = (a.date.year() - b.date.year()) * 12.0 + (a.date.month() - b.date.month());
    const bool bothLast = a.date.day() == a.date.daysInMonth() && b.date.day() == b.date.daysInMonth();
    // Equal days, or two month ends such as 31 March and 29 February 2024, give a whole number and
    // the times of day are ignored.
    if (a.date.day() == b.date.day() || bothLast) return months;
    // Oracle counts the rest on a month of 31 days, time of day included.
    const double days = (a.date.day() - b.date.day()) + (a.seconds - b.seconds) / 86400.0;
    // From 10 February 00:00 to 15 March 12:00 is 1 + 5.5 / 31, about 1.177. The sign is negative
    // when the first date is the earlier.
    return months + days / 31.0;
}

OracleDate Trunc(const OracleDate& d, const QString& unit) {
    const Unit u = UnitOf(unit);
    // Hours and minutes keep the date and cut only the seconds: 15:47:30 is 56850, which gives
    // 54000 for the hour.
    if (u == Unit::Hour) return OracleDate{d.date, d.seconds / 3600 * 3600};
    if (u == Unit::Minute) return OracleDate{d.date, d.seconds / 60 * 60};
    return OracleDate{PeriodStart(d.date, u), 0};
}

OracleDate Round(const OracleDate& d, const QString& unit) {
    const Unit u = UnitOf(unit);
    switch (u) {
    case Unit::Hour:
    case Unit::Minute: {
        const int step = u == Unit::Hour ? 3600 : 60;
        const int rounded = (d.seconds + step / 2) / step * step;
        // Rounding up can reach midnight, which belongs to the next day: 23:30 to the hour gives
        // 86400, and seconds must stay below that.
        return rounded >= 86400 ? OracleDate{d.date.addDays(1), 0} : OracleDate{d.date, rounded};
    }
    // Noon itself already rounds up.
    case Unit::Day: return OracleDate{d.seconds >= 43200 ? d.date.addDays(1) : d.date, 0};
    case Unit::Year: return OracleDate{QDate(d.date.month() >= 7 ? d.date.year() + 1 : d.date.year(), 1, 1), 0};
    // The 16th is the turning point whatever the month's length, and the time of day plays no
    // part.
    case Unit::Month: return OracleDate{d.date.day() >= 16 ? NextPeriod(PeriodStart(d.date, u), u) : PeriodStart(d.date, u), 0};
    case Unit::Quarter: {
        // Up from the 16th day of the quarter's second month.
        const QDate start = PeriodStart(d.date, u);
        const QDate pivot = start.addMonths(1).addDays(15);
        return OracleDate{d.date >= pivot ? NextPeriod(start, u) : start, 0};
    }
    default: {
        // The nearer of this period's start and the next one's, measured with the time.
        const QDate start = PeriodStart(d.date, u);
        const QDate next = NextPeriod(start, u);
        const double fromStart = start.daysTo(d.date) + d.seconds / 86400.0;
        const double toNext = d.date.daysTo(next) - d.seconds / 86400.0;
        // A tie goes to the later period. For IW, Thursday noon is 3.5 days from both Mondays and
        // gives the next one.
        return OracleDate{fromStart < toNext ? start : next, 0};
    }
    }
}

}  // namespace oracle::DateMath
