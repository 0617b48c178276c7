#include "platform/db/oracle/functions/FixedPoint.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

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

std::string Digits(Int128 v) {
    std::string s;
    do {
        s.insert(s.begin(), char('0' + int(v % 10)));
        v /= 10;
    } while (v != 0);
    return s;
}

}  // namespace

std::optional<FixedPoint> FixedPoint::FromDouble(double v) {
    if (!std::isfinite(v)) return std::nullopt;
    if (v == 0.0) return FixedPoint();
    const double magnitude = std::fabs(v);
    const Int128 sign = v < 0 ? -1 : 1;
    // Most values are short decimals (amounts with two places): find the fewest places
    // at which a whole count of units of at most 15 digits gives back this very double.
    for (int places = 0; places <= 15; ++places) {
        const double scaled = magnitude * kPow10Double[std::size_t(places)];
        if (scaled >= kFifteenDigits) break;
        const double units = std::nearbyint(scaled);
        if (units / kPow10Double[std::size_t(places)] == magnitude) return FixedPoint(sign * Int128(units), places);
    }
    // Otherwise its 15 significant digits, as printed.
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.14e", magnitude);  // d.dddddddddddddde[+-]xx
    std::int64_t digits = 0;
    const char* p = buf;
    for (; *p && *p != 'e'; ++p)
        if (*p != '.') digits = digits * 10 + (*p - '0');
    const int scale = 14 - std::atoi(p + 1);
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
    const std::string text = (units_ < 0 ? "-" : "") + Digits(Abs(units_)) + "e-" + std::to_string(scale_);
    return std::strtod(text.c_str(), nullptr);
}

}  // namespace oracle
