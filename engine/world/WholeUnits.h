#pragma once

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

// A position the server sends may lie anywhere a float reaches, or be no number at all: its whole
// units (rounded down) are held to the int32 range, no number counting as 0, before they are
// converted, since a float beyond that range has no int32 value.
inline int32_t FloorToWholeUnits(float value)
{
    if (std::isnan(value))
        return 0;
    return int32_t(std::clamp(std::floor(double(value)), double(INT32_MIN), double(INT32_MAX)));
}
