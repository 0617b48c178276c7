#pragma once
// The workstation's regional settings as the system expects them on a Brazilian
// installation: comma as the decimal separator, point as the thousands separator,
// dates as "dd/mm/yyyy", amounts of money as "R$ 1.234,50" and "-R$ 1.234,50".
// One set per process, as the run-time library has it.
#include <QChar>
#include <QString>

#include "platform/sys/Abort.h"

namespace text {

struct TARVO_PLATFORM_API FormatSettings {
    QChar DecimalSeparator = u',';
    QChar ThousandSeparator = u'.';
    QChar DateSeparator = u'/';
    QChar TimeSeparator = u':';
    QString ShortDateFormat = QStringLiteral("dd/mm/yyyy");
    QString LongTimeFormat = QStringLiteral("hh:nn:ss");
    QString CurrencyString = QStringLiteral("R$");
    // Where the symbol stands, as the run-time library numbers the forms: for a
    // positive amount 0 "$1", 1 "1$", 2 "$ 1", 3 "1 $"; for a negative one 0 to 15
    // ("($1)", "-$1", "$-1", "$1-", "(1$)", "-1$", "1-$", "1$-", "-1 $", "-$ 1",
    // "1 $-", "$ 1-", "$ -1", "1- $", "($ 1)", "(1 $)").
    int CurrencyFormat = 2;
    int NegCurrFormat = 9;
    int CurrencyDecimals = 2;

    // The process-wide settings.
    static FormatSettings& Current();
};

}  // namespace text
