#pragma once
// The display formats of fields as the system writes them: number masks in the
// FormatFloat notation (",0.00", "###,###,##0.00", "000000": 0 a digit, # an
// optional digit, ',' thousands grouping, '.' the decimal point, ';' sections for
// positive;negative;zero, quoted literals) and date masks in the FormatDateTime
// notation ("dd/mm/yyyy hh:nn"). Separators come from the regional settings.
#include <QDateTime>
#include <QString>

#include "platform/sys/Abort.h"

namespace db::DisplayMask {

TARVO_PLATFORM_API QString FormatFloat(const QString& mask, double value);
TARVO_PLATFORM_API QString FormatDateTime(const QString& mask, const QDateTime& value);

}  // namespace db::DisplayMask
