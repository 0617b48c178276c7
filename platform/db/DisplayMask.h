#pragma once
// The display formats of fields (FormatFloat number masks, FormatDateTime date
// masks). The masks themselves are the text layer's; this is the name under
// which the dataset layer offers them.
#include <QDateTime>
#include <QString>

#include "platform/text/DateFormat.h"
#include "platform/text/NumberFormat.h"

namespace db::DisplayMask {

inline QString FormatFloat(const QString& mask, double value) { return text::FormatFloat(mask, value); }
inline QString FormatDateTime(const QString& mask, const QDateTime& value) { return text::FormatDateTime(mask, value); }

}  // namespace db::DisplayMask
