#pragma once
// A DATE as Oracle holds it: a calendar day and a time of day to the second. The
// engine stores it as REAL days since 1899-12-30 with the time as the fraction; the
// conversion rounds to the nearest second so that binary noise in the fraction
// never shows as 23:59:59 of the day before.
#include <QDate>

namespace oracle {

struct OracleDate {
    QDate date;
    int seconds = 0;  // since midnight, 0..86399

    static OracleDate FromDays(double days);
    double ToDays() const;

    int Hour() const { return seconds / 3600; }
    int Minute() const { return seconds / 60 % 60; }
    int Second() const { return seconds % 60; }
};

}  // namespace oracle
