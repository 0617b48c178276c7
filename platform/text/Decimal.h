#pragma once
// A double as the decimal digits a clerk reads: at most 15 significant digits (all
// a double holds reliably), then rounded half away from zero to a number of
// decimals. 2.675 is stored as 2.67499999…; read at 15 digits it is 2.675 and
// rounds to 2.68, as the amount on the paper says.
#include <string>

#include "platform/sys/Abort.h"

namespace text {

struct TARVO_PLATFORM_API RoundedDecimal {
    std::string integer;   // digits of the integer part, no leading zeros ("" for 0)
    std::string fraction;  // exactly the requested number of decimals
    bool IsZero() const;
};

// |value| rounded half away from zero to `decimals` places. value must be finite.
TARVO_PLATFORM_API RoundedDecimal RoundAbsolute(double value, int decimals);

}  // namespace text
