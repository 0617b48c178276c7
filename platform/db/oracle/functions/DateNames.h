#pragma once
// Month and day names of an NLS language, upper case as Oracle stores them. Any
// language other than the Portuguese ones reads as AMERICAN, Oracle's default.
#include <QString>
#include <QStringList>

namespace oracle {

struct DateNames {
    QStringList months;        // JANUARY ... (12)
    QStringList monthsShort;   // JAN ...
    QStringList days;          // SUNDAY ... (7, Sunday first)
    QStringList daysShort;     // SUN ...
    QString am = QStringLiteral("AM");
    QString pm = QStringLiteral("PM");

    static const DateNames& ForLanguage(const QString& language);
    // The widest name of a list: full names are padded to it unless FM is on.
    static int Widest(const QStringList& names);
};

}  // namespace oracle
