#pragma once
// Number masks as the layouts write them (the Delphi FormatFloat rules) with the
// workstation's separators: "0" a digit always shown, "#" a digit shown when
// significant, "." the decimal separator, "," anywhere before it turns on thousands
// grouping, text in quotes and any other character printed as it is. Up to three
// sections separated by ";": positive, negative, zero. The value is rounded half away
// from zero to the number of decimal placeholders.
#include <QString>

#include "platform/sys/Abort.h"
#include "platform/text/FormatSettings.h"

namespace text {

TARVO_PLATFORM_API QString FormatFloat(const QString& format, double value);
TARVO_PLATFORM_API QString FormatFloat(const QString& format, double value, const FormatSettings& settings);

// The currency form: the amount with thousands separators and `decimals` places,
// the settings' currency symbol placed by their currency formats. An amount that
// rounds to zero is never negative.
TARVO_PLATFORM_API QString FloatToCurrency(double value, int decimals);
TARVO_PLATFORM_API QString FloatToCurrency(double value, int decimals, const FormatSettings& settings);

// The general form (no mask): up to 15 significant digits, decimal separator of the
// settings, no grouping.
TARVO_PLATFORM_API QString FloatToStr(double value);
TARVO_PLATFORM_API QString FloatToStr(double value, const FormatSettings& settings);

}  // namespace text
