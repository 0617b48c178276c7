#pragma once
// The workstation's regional settings as the system expects them on a Brazilian
// installation: comma as the decimal separator, point as the thousands separator,
// dates as "dd/mm/yyyy". One set per process, as the run-time library has it.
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

    // The process-wide settings.
    static FormatSettings& Current();
};

}  // namespace text
