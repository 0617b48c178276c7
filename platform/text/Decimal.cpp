#include "platform/text/Decimal.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace text {

namespace {

constexpr int kSignificant = 15;

// Adds one unit to the last digit; returns true when the carry runs out of the
// front ("999" becomes "000" and a leading 1 is due).
bool IncrementDigits(std::string& digits) {
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return false;
        }
        *it = '0';
    }
    return true;
}

}  // namespace

bool RoundedDecimal::IsZero() const {
    return integer.empty() && std::all_of(fraction.begin(), fraction.end(), [](char c) { return c == '0'; });
}

RoundedDecimal RoundAbsolute(double value, int decimals) {
    RoundedDecimal result;
    result.fraction.assign(static_cast<size_t>(decimals), '0');
    const double magnitude = std::fabs(value);
    if (magnitude == 0.0) return result;

    // "d.dddddddddddddde±x": 15 significant digits and the exponent of the first.
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*e", kSignificant - 1, magnitude);
    std::string digits;
    digits.push_back(buffer[0]);
    digits.append(buffer + 2, kSignificant - 1);
    int pointAt = std::atoi(std::strchr(buffer, 'e') + 1) + 1;  // digits before the point

    const int keep = pointAt + decimals;
    if (keep < 0) return result;
    if (keep < kSignificant) {
        const bool roundUp = digits[static_cast<size_t>(keep)] >= '5';
        digits.resize(static_cast<size_t>(keep));
        if (roundUp && IncrementDigits(digits)) {
            digits.insert(digits.begin(), '1');
            ++pointAt;
        }
    }
    // Lay the digits out on the place grid: zeros before (small values) and after.
    if (pointAt < 0) {
        digits.insert(0, static_cast<size_t>(-pointAt), '0');
        pointAt = 0;
    }
    const size_t total = static_cast<size_t>(pointAt + decimals);
    if (digits.size() < total) digits.append(total - digits.size(), '0');
    result.integer = digits.substr(0, static_cast<size_t>(pointAt));
    result.fraction = digits.substr(static_cast<size_t>(pointAt), static_cast<size_t>(decimals));
    const size_t firstNonZero = result.integer.find_first_not_of('0');
    result.integer.erase(0, firstNonZero == std::string::npos ? result.integer.size() : firstNonZero);
    return result;
}

}  // namespace text
