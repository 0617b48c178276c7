#pragma once
// Dates and times as the layouts print them (the Delphi FormatDateTime rules): "d"
// and "dd" day, "m" and "mm" month (minutes right after an hour), "yy" and "yyyy"
// year, "h"/"hh", "n"/"nn", "s"/"ss", "z"/"zzz"; "/" and ":" are the separators of
// the settings, quoted text is printed as it is, any other character too.
#include <QDate>
#include <QDateTime>
#include <QString>

#include "platform/sys/Abort.h"
#include "platform/text/FormatSettings.h"

namespace text {

TARVO_PLATFORM_API QString FormatDateTime(const QString& format, const QDateTime& value);
TARVO_PLATFORM_API QString FormatDateTime(const QString& format, const QDateTime& value,
                                          const FormatSettings& settings);
// The date in the short date format ("dd/mm/yyyy").
TARVO_PLATFORM_API QString DateToStr(const QDate& date);

}  // namespace text
