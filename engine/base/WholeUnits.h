#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

// Positions a server sends are 32-bit map units and may be anything a 32-bit field holds. Their
// sums, differences and negations are worked out in 64 bits and saturated to the 32-bit range,
// so a position at the edge of the range lands at that edge instead of wrapping to the far side
// of the world (or, in the sanitizer build, halting the client).
namespace whole_units
{
constexpr int32_t Saturated(int64_t value)
{
    return static_cast<int32_t>(
        std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

constexpr int32_t Difference(int32_t value, int32_t base)
{
    return Saturated(int64_t{value} - int64_t{base});
}

constexpr int32_t Sum(int32_t value, int32_t offset)
{
    return Saturated(int64_t{value} + int64_t{offset});
}

constexpr int32_t Negated(int32_t value)
{
    return Saturated(-int64_t{value});
}
} // namespace whole_units
