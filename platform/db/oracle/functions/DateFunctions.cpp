/*
 * Connects four date functions to the engine: each handler reads its arguments by position,
 * computes and returns through the FunctionCall. Three of them leave the calendar work to
 * DateMath, while NEXT_DAY does its own with the session's day names.
 */
#include "platform/db/oracle/functions/DateFunctions.h"

#include <array>
#include <stdexcept>

#include "platform/db/oracle/functions/DateMath.h"
#include "platform/db/oracle/functions/DateNames.h"

namespace oracle::DateFunctions {
namespace {

void AddMonths(FunctionCall& call) { call.ReturnDate(DateMath::AddMonths(call.Date(0), call.Integer(1))); }
void LastDay(FunctionCall& call) { call.ReturnDate(DateMath::LastDay(call.Date(0))); }

void MonthsBetween(FunctionCall& call) {
    call.ReturnDecimal(Decimal::FromDouble(DateMath::MonthsBetween(call.Date(0), call.Date(1))));
}

// NEXT_DAY(date, day name): the first such weekday after the date, time kept. The
// name is a full or abbreviated day name of the session's language.
void NextDay(FunctionCall& call) {
    const OracleDate d = call.Date(0);
    const QString name = call.Text(1).trimmed();
    const DateNames& names = DateNames::ForLanguage(call.Settings().language);
    // Both lists must start with Sunday, because the index found is used as the weekday number.
    int weekday = -1;  // 0 = Sunday
    for (const QStringList* list : {&names.days, &names.daysShort})
        for (int i = 0; i < list->size() && weekday < 0; ++i)
            if (name.compare((*list)[i], Qt::CaseInsensitive) == 0) weekday = i;
    if (weekday < 0) throw std::runtime_error("ORA-01846: not a valid day of the week");
    // Qt numbers Monday 1 to Sunday 7; the remainder makes Sunday 0, to agree with the list index.
    const int today = d.date.dayOfWeek() % 7;
    // Gives 1 to 7, never 0, so asking for today's weekday lands a week later. From Wednesday (3)
    // to Friday (5) it is 8 % 7 + 1 = 2. Adding 6 keeps the dividend from going negative.
    const int ahead = (weekday - today + 6) % 7 + 1;
    call.ReturnDate(OracleDate{d.date.addDays(ahead), d.seconds});
}

constexpr std::array kSpecs{
    FunctionDef{"ORA_ADD_MONTHS", 2, 2, true, true, AddMonths},
    FunctionDef{"ORA_LAST_DAY", 1, 1, true, true, LastDay},
    FunctionDef{"ORA_MONTHS_BETWEEN", 2, 2, true, true, MonthsBetween},
    FunctionDef{"ORA_NEXT_DAY", 2, 2, true, true, NextDay},
};

}  // namespace

std::span<const FunctionDef> Specs() { return kSpecs; }

}  // namespace oracle::DateFunctions
