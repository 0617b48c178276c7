#include "platform/db/oracle/functions/FixedPoint.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace oracle {
namespace {

constexpr int kMaxPower = 38;  // 10^38 is the largest power of ten in 128 bits

constexpr std::array<Int128, kMaxPower + 1> kPow10 = [] {
    std::array<Int128, kMaxPower + 1> p{};
    p[0] = 1;
    for (int i = 1; i <= kMaxPower; ++i) p[std::size_t(i)] = p[std::size_t(i - 1)] * 10;
    return p;
}();

// Powers of ten a double holds exactly.
constexpr std::array<double, 23> kPow10Double = [] {
    std::array<double, 23> p{};
    p[0] = 1;
    for (std::size_t i = 1; i < p.size(); ++i) p[i] = p[i - 1] * 10;
    return p;
}();

constexpr double kFifteenDigits = 1e15;

Int128 Abs(Int128 v) { return v < 0 ? -v : v; }

// units x 10^-scale through its text: strtod rounds correctly where one division
// could not.
double ViaText(Int128 units, int scale) {
    char buf[64];
    char* const digitsEnd = buf + 40;  // 39 digits and a sign at most
    char* p = digitsEnd;
    Int128 rest = Abs(units);
    do {
        *--p = char('0' + int(rest % 10));
        rest /= 10;
    } while (rest != 0);
    if (units < 0) *--p = '-';
    std::snprintf(digitsEnd, sizeof buf - 40, "e-%d", scale);
    return std::strtod(p, nullptr);
}

// The 15 significant digits of `magnitude` as digits x 10^-scale, by scaling it to
// 15 integer digits in one correctly rounded step. The step errs by at most a
// sixteenth (half the spacing of doubles below 10^15), so it is trusted only when
// the fraction is farther than that from a half; false otherwise.
bool FifteenDigits(double magnitude, std::int64_t* digits, int* scale) {
    constexpr double kDoubt = 0.0625 + 1e-9;
    // The decimal exponent from the binary one, give or take one.
    const int binaryExponent = int((std::bit_cast<std::uint64_t>(magnitude) >> 52) & 0x7ff) - 1023;
    int exponent = int(std::floor(binaryExponent * 0.30102999566398120));
    for (int attempt = 0; attempt < 4; ++attempt) {
        const int shift = 14 - exponent;
        if (shift > 22 || shift < -22) return false;
        const double scaled = shift >= 0 ? magnitude * kPow10Double[std::size_t(shift)] : magnitude / kPow10Double[std::size_t(-shift)];
        if (scaled >= kFifteenDigits) {
            ++exponent;
        } else if (scaled < kFifteenDigits / 10) {
            --exponent;
        } else {
            const double whole = std::floor(scaled);
            const double fraction = scaled - whole;
            if (std::fabs(fraction - 0.5) <= kDoubt) return false;
            *digits = std::int64_t(whole) + (fraction > 0.5 ? 1 : 0);
            *scale = shift;
            return true;
        }
    }
    return false;
}

// The same, as printf rounds the exact binary value.
void PrintedDigits(double magnitude, std::int64_t* digits, int* scale) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.14e", magnitude);  // d.dddddddddddddde[+-]xx
    *digits = 0;
    const char* p = buf;
    for (; *p && *p != 'e'; ++p)
        if (*p != '.') *digits = *digits * 10 + (*p - '0');
    *scale = 14 - std::atoi(p + 1);
}

}  // namespace

std::optional<FixedPoint> FixedPoint::FromDouble(double v) {
    if (!std::isfinite(v)) return std::nullopt;
    if (v == 0.0) return FixedPoint();
    const double magnitude = std::fabs(v);
    const Int128 sign = v < 0 ? -1 : 1;
    std::int64_t digits = 0;
    int scale = 0;
    if (!FifteenDigits(magnitude, &digits, &scale)) PrintedDigits(magnitude, &digits, &scale);
    if (scale >= 0) return Normalized(sign * Int128(digits), scale);
    if (-scale > kMaxPower - 15) return std::nullopt;
    return FixedPoint(sign * Int128(digits) * kPow10[std::size_t(-scale)], 0);
}

FixedPoint FixedPoint::Normalized(Int128 units, int scale) {
    if (scale > MaxScale) {
        const int drop = scale - MaxScale;
        if (drop > kMaxPower) {
            units = 0;
        } else {
            const bool negative = units < 0;
            const Int128 unit = kPow10[std::size_t(drop)];
            const Int128 rest = Abs(units % unit);
            units /= unit;
            if (rest >= unit - rest) units += negative ? -1 : 1;
        }
        scale = MaxScale;
    }
    // On 64 bits when the units fit: 128-bit division is a library call.
    if (units >= Int128(INT64_MIN) && units <= Int128(INT64_MAX)) {
        std::int64_t narrow = std::int64_t(units);
        if (narrow == 0) return FixedPoint();
        // Up to fourteen zeros follow the digits of a short decimal: drop them by
        // eights, fours, twos and ones.
        for (const int step : {8, 4, 2, 1}) {
            const auto unit = std::int64_t(kPow10[std::size_t(step)]);
            while (scale >= step && narrow % unit == 0) {
                narrow /= unit;
                scale -= step;
            }
        }
        return FixedPoint(narrow, scale);
    }
    while (scale > 0 && units % 10 == 0) {
        units /= 10;
        --scale;
    }
    return FixedPoint(units, scale);
}

std::optional<Int128> FixedPoint::UnitsAt(int scale) const {
    const int up = scale - scale_;
    if (up == 0 || units_ == 0) return units_;
    if (up > kMaxPower) return std::nullopt;
    Int128 out;
    if (__builtin_mul_overflow(units_, kPow10[std::size_t(up)], &out)) return std::nullopt;
    return out;
}

std::optional<FixedPoint> FixedPoint::Plus(const FixedPoint& other) const {
    const int scale = std::max(scale_, other.scale_);
    const auto a = UnitsAt(scale), b = other.UnitsAt(scale);
    Int128 sum;
    if (!a || !b || __builtin_add_overflow(*a, *b, &sum)) return std::nullopt;
    return Normalized(sum, scale);
}

std::optional<FixedPoint> FixedPoint::Minus(const FixedPoint& other) const {
    return Plus(FixedPoint(-other.units_, other.scale_));
}

std::optional<FixedPoint> FixedPoint::Times(const FixedPoint& other) const {
    Int128 product;
    if (__builtin_mul_overflow(units_, other.units_, &product)) return std::nullopt;
    return Normalized(product, scale_ + other.scale_);
}

std::optional<std::int64_t> FixedPoint::ToInteger() const {
    if (scale_ != 0 || units_ > Int128(INT64_MAX) || units_ < Int128(INT64_MIN)) return std::nullopt;
    return std::int64_t(units_);
}

double FixedPoint::ToDouble() const {
    // Both exact in a double: one division rounds correctly.
    constexpr Int128 kExactLimit = Int128(1) << 53;
    if (Abs(units_) <= kExactLimit && scale_ < int(kPow10Double.size()))
        return double(units_) / kPow10Double[std::size_t(scale_)];
    return ViaText(units_, scale_);
}

}  // namespace oracle
