/*
 * Steps a value along a slowing curve, and adds small distance and cell helpers. Setup fixes the
 * starting speed and a constant deceleration, then each Interpolate call moves the value by one
 * frame until the time runs out.
 */
#include "world/EaseOutInterpolation.h"

#include <cmath>
#include <limits>

namespace
{
constexpr float kShortestDuration = 0.01f;

// Truncation toward zero, kept in floating point so that a far-off position cannot overflow an
// integer (the squares of world distances do not fit in 32 bits).
double Truncated(double value)
{
    return std::trunc(value);
}

int TruncatedToInt(float value)
{
    const double truncated = std::trunc(static_cast<double>(value));
    // The negated comparisons also catch NaN, which ends as the smallest int instead of reaching
    // the cast.
    if (!(truncated > std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    if (!(truncated < std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    return static_cast<int>(truncated);
}
} // namespace

bool CEaseOutInterpolation::Setup(float start, float end, float duration)
{
    if (std::fabs(duration) < std::numeric_limits<float>::epsilon())
        duration = kShortestDuration;
    m_value = start;
    m_startValue = start;
    m_previousValue = start;
    m_remainingTime = duration;
    const float distance = end - start;
    // The acceleration works out as -2 x distance / duration squared: 0 to 100 in 2 seconds starts
    // at speed 100 with acceleration -50, so the speed reaches 0 at the end.
    m_velocity = 2.0f * distance / duration;
    m_acceleration = 2.0f * distance / (duration * duration) - 2.0f * m_velocity / duration;
    return true;
}

void CEaseOutInterpolation::Interpolate(float elapsedSeconds)
{
    m_previousValue = m_value;
    m_remainingTime -= elapsedSeconds;
    m_velocity += m_acceleration * elapsedSeconds;
    m_value += m_velocity * elapsedSeconds;
    if (!isPlaying())
    {
        m_value = 0.0f;
        m_previousValue = 0.0f;
    }
}

void CEaseOutInterpolation::Clear()
{
    m_remainingTime = 0.0f;
    m_value = 0.0f;
    m_velocity = 0.0f;
    m_acceleration = 0.0f;
    m_startValue = 0.0f;
    m_previousValue = 0.0f;
}

float Lerp(float a, float b, float t)
{
    return (b - a) * t + a;
}

float GetPixelDistance2D(const TPixelPosition& a, const TPixelPosition& b)
{
    // Differences of 3.9 and -4.9 count as 3 and -4, giving a distance of 5.
    const double dx = Truncated(static_cast<double>(b.x) - a.x);
    const double dy = Truncated(static_cast<double>(b.y) - a.y);
    return static_cast<float>(std::sqrt(dx * dx + dy * dy));
}

// Truncation goes toward zero, so -49 and 49 both fall in cell 0.
void PositionToCell50(float x, float y, int* cellX, int* cellY)
{
    *cellX = TruncatedToInt(x / 50.0f);
    *cellY = TruncatedToInt(y / 50.0f);
}
