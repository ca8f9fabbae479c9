/*
 * Moves one shared wetness level towards the rain level's target, step by step, and remembers the
 * peak that sets how fast it dries.
 */
#include "world/WetGround.h"

#include <algorithm>

namespace
{
constexpr float kTargets[4] = {0.0f, 0.35f, 0.7f, 1.0f};
constexpr float kLongestStep = 0.5f;
constexpr float kWettingSeconds = 75.0f;
constexpr float kDryingSeconds = 240.0f;
constexpr float kDry = 0.001f;

float s_level = 0.0f;
float s_peak = 0.0f;
uint32_t s_lastTime = 0;
} // namespace

float GetWetGroundTarget(int32_t rainLevel)
{
    return kTargets[std::clamp(rainLevel, 0, 3)];
}

float GetWetGroundLevel()
{
    return s_level;
}

void UpdateWetGround(int32_t rainLevel, bool suppressed, bool wetGroundOn, uint32_t now)
{
    if (!wetGroundOn || suppressed)
    {
        s_level = 0.0f;
        s_peak = 0.0f;
        s_lastTime = 0;
        return;
    }
    float dt = s_lastTime ? static_cast<float>(now - s_lastTime) / 1000.0f : 0.0f;
    s_lastTime = now;
    dt = std::clamp(dt, 0.0f, kLongestStep);

    const float target = GetWetGroundTarget(rainLevel);
    float level = s_level;
    // Both rates are proportional: a half-second step adds 0.7 * 0.5 / 75 at target 0.7, and takes
    // off 0.5 / 240 when drying from a peak of 1.
    if (level < target)
        level = std::min(target, level + dt * target / kWettingSeconds);
    else if (level > target)
        level = std::max(target, level - std::max(s_peak, level) * dt / kDryingSeconds);
    if (level < kDry)
        level = 0.0f;

    // Reaching a lower target resets the peak, so drying on from 0.35 is paced by 0.35 and not by
    // the earlier downpour.
    if ((target > 0.0f && level == target) || level > s_peak)
        s_peak = level;
    if (level == 0.0f)
        s_peak = 0.0f;
    s_level = level;
}
