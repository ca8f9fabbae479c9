/*
 * Angle arithmetic for headings on a 360-degree circle. The functions expect angles already in [0,
 * 360) and handle the wrap at 0 by comparing the direct way with the way across it. Nothing here
 * normalises its input.
 */
#include "base/Degree.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace
{
constexpr float kRadianToDegree = 57.295776f;

float Lerp(float x, float y, float t)
{
    return x + (y - x) * t;
}
} // namespace

float MirrorRotationDegree(float angle)
{
    // Reflects 0 to 180 and 200 to 340; starting from 540 keeps the dividend positive over the
    // whole input range.
    return std::fmod(540.0f - angle, 360.0f);
}

float GetDegreeDifference(float a, float b)
{
    if (a < 180.0f)
    {
        if (a > b)
            return a - b;
        const float d = b - a;
        // 10 and 350 are 340 apart directly, so the result is 20.
        return d > 180.0f ? 360.0f - d : d;
    }
    if (b > a)
        return b - a;
    const float d = a - b;
    return d > 180.0f ? 360.0f - d : d;
}

int GetRotatingDirection(float current, float target)
{
    const float a = current;
    const float b = target;
    // From 10 to 350 the way across 0 is 20 degrees, so the turn is right; from 10 to 100 it is
    // 270, so left.
    if (a < 180.0f)
        return (a > b || 360.0f - b + a < 180.0f) ? DEGREE_DIRECTION_RIGHT : DEGREE_DIRECTION_LEFT;
    return (b > a || 360.0f - a + b < 180.0f) ? DEGREE_DIRECTION_LEFT : DEGREE_DIRECTION_RIGHT;
}

float GetInterpolatedRotation(float a, float b, float t)
{
    if (a < b)
    {
        // The way back across 0 is compared in whole degrees.
        const double across = std::trunc(static_cast<double>(360.0f - b + a));
        if (std::fabs(across) >= b - a)
            return Lerp(a, b, t);
        // Going below 0 and adding 360 afterwards: from 10 to 350 at 0.5 gives 0 + 360 = 360, not
        // 0.
        return Lerp(a, b - 360.0f, t) + 360.0f;
    }
    if (360.0f - a + b > a - b)
        return Lerp(a, b, t);
    return Lerp(a, b + 360.0f, t);
}

float GetDegreeFromDirection(float x, float y)
{
    const float fx = std::floor(x);
    const float fy = std::floor(y);
    const float length = std::sqrt(fx * fx + fy * fy);
    const float nx = length > 0.0f ? fx / length : 0.0f;
    const float ny = length > 0.0f ? fy / length : 0.0f;
    // The clamp keeps rounding from pushing acos outside its domain, which would give NaN.
    const float angle = std::acos(std::clamp(-ny, -1.0f, 1.0f)) * kRadianToDegree;
    // acos covers only 0 to 180, so a negative x selects the other half: (-1, 0) gives 360 - 90 =
    // 270.
    return nx < 0.0f ? 360.0f - angle : angle;
}

float GetDegreeFromPositions(float x1, float y1, float x2, float y2)
{
    return GetDegreeFromDirection(x2 - x1, y2 - y1);
}
