#pragma once
// A decimal as a whole count of 10^-scale on 128 bits: 38 digits, as Oracle's NUMBER
// holds. Values arrive as doubles, which hold 15 significant decimal digits exactly,
// so a double is read as those 15 digits (as Decimal reads it) and +, -, * and sums
// are then exact on them: 0.1 + 0.2 is 0.3, and the result is the double nearest to
// the exact decimal, which reads back as the same digits. What does not fit in 38
// digits yields nothing; the caller falls back to binary arithmetic for such values,
// which are far beyond any amount.
#include <cstdint>
#include <optional>

namespace oracle {

__extension__ using Int128 = __int128;

class FixedPoint {
public:
    // Digits after the point kept at most; a product rounds beyond it.
    static constexpr int MaxScale = 30;

    FixedPoint() = default;
    static FixedPoint FromInteger(std::int64_t v) { return FixedPoint(v, 0); }
    // The 15 significant digits of `v`; nothing when not finite or out of range.
    static std::optional<FixedPoint> FromDouble(double v);

    std::optional<FixedPoint> Plus(const FixedPoint& other) const;
    std::optional<FixedPoint> Minus(const FixedPoint& other) const;
    std::optional<FixedPoint> Times(const FixedPoint& other) const;

    bool IsZero() const { return units_ == 0; }
    // The value when whole and within 64 bits.
    std::optional<std::int64_t> ToInteger() const;
    // The double nearest to the value.
    double ToDouble() const;

private:
    FixedPoint(Int128 units, int scale) : units_(units), scale_(scale) {}
    // Trailing zeros of the fraction dropped; beyond MaxScale rounded half away from zero.
    static FixedPoint Normalized(Int128 units, int scale);
    // The same value at a larger scale; nothing when it leaves 128 bits.
    std::optional<Int128> UnitsAt(int scale) const;

    Int128 units_ = 0;
    int scale_ = 0;
};

}  // namespace oracle
