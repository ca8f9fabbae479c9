/*
 * Turns the rain level into a screen darkening that moves gradually and, at the heavier levels,
 * into a sky box mode that temporarily replaces the user's. UpdateWeather drives it: it steps the
 * wet ground and the blend first, then decides whether the weather takes, keeps or gives back the
 * sky box. OnSkyBoxModeChanged records a user's pick in the rain level snapshot, which
 * UpdateWeather respects until the setting changes.
 */
#include "world/WeatherBlending.h"

#include "world/MapManager.h"
#include "world/RainEnvironment.h"
#include "world/WetGround.h"

#include <algorithm>

namespace
{
constexpr float kTargetBlends[4] = {0.0f, 0.35f, 0.65f, 1.0f};
constexpr float kBlendPerSecond = 0.25f;
constexpr float kLongestStep = 0.5f;
constexpr float kClear = 0.001f;
// Level 0 gives the sky box back once the darkening has mostly faded.
constexpr float kRestoreBelow = 0.15f;
} // namespace

float CWeatherBlending::GetTargetBlend(int32_t rainLevel)
{
    return kTargetBlends[std::clamp(rainLevel, 0, 3)];
}

int32_t CWeatherBlending::GetRainSkyBoxMode(int32_t rainLevel)
{
    return std::clamp(rainLevel, 0, 3) >= 2 ? CMapManager::kRainSkyBoxMode : -1;
}

void CWeatherBlending::SelectSkyBoxMode(CMapManager& map, int32_t mode)
{
    map.SetSkyBoxMode(mode);
    // Before the map is ready only the mode is stored; no environment is selected.
    if (map.IsMapReady())
        map.SelectEnvironmentData(0, true);
}

void CWeatherBlending::StepBlend(CRainEnvironment& rain, float target, uint32_t now)
{
    // A last time of 0 means there was no earlier step, so no time has passed. The unsigned
    // difference stays right when the millisecond counter wraps.
    const float dt = m_lastBlendTime ? static_cast<float>(now - m_lastBlendTime) / 1000.0f : 0.0f;
    m_lastBlendTime = now;
    const float step = std::clamp(dt, 0.0f, kLongestStep) * kBlendPerSecond;
    if (m_rainBlend < target)
        m_rainBlend = std::min(target, m_rainBlend + step);
    else
        m_rainBlend = std::max(target, m_rainBlend - step);
    if (m_rainBlend < kClear)
        m_rainBlend = 0.0f;
    rain.SetDarkening(m_rainBlend);
}

void CWeatherBlending::UpdateWeather(CMapManager& map, CRainEnvironment& rain, int32_t rainLevel, bool isDungeonMap,
                                     const SSettings& settings, uint32_t now)
{
    // Must stay ahead of the early returns below, or the ground would stop drying once the blend
    // is at rest.
    UpdateWetGround(rainLevel, settings.wetGround && isDungeonMap, settings.wetGround, now);

    if (m_rainLevelSnapshot >= 0 && m_rainLevelSnapshot != settings.rainLevel)
    {
        m_rainLevelSnapshot = -1;
        m_appliedRainEnvironment = -1;
    }

    const float target = GetTargetBlend(rainLevel);
    if (target == 0.0f && m_rainBlend == 0.0f && !m_isRainEnvironmentApplied)
    {
        // Forgetting the time keeps the dry spell from counting as one long frame when rain
        // starts.
        m_lastBlendTime = 0;
        return;
    }
    StepBlend(rain, target, now);

    const int32_t mode = GetRainSkyBoxMode(rainLevel);
    if (target > 0.0f && mode >= 0)
    {
        if (!m_isRainEnvironmentApplied)
        {
            m_isRainEnvironmentApplied = true;
            m_appliedRainEnvironment = -1;
        }
        // The user's pick holds until the rain level changes.
        if (m_rainLevelSnapshot >= 0)
            return;
        // Nothing to do while mode and environment record are still the ones the weather set; if
        // either was replaced meanwhile, it is applied again.
        if (m_appliedRainEnvironment == mode && map.GetCurrentEnvironmentData() == m_lastWeatherEnvironment &&
            map.GetSkyBoxMode() == mode)
            return;
        m_appliedRainEnvironment = mode;
        SelectSkyBoxMode(map, mode);
        // Read after the selection, which may change the current record.
        m_lastWeatherEnvironment = map.GetCurrentEnvironmentData();
        return;
    }

    // Level 1 has no sky box of its own and gives it back at once. Level 0 waits for the blend:
    // from 0.65 it falls to 0.15 in about two seconds.
    if (m_isRainEnvironmentApplied && (target > 0.0f || m_rainBlend < kRestoreBelow))
    {
        m_isRainEnvironmentApplied = false;
        m_appliedRainEnvironment = -1;
        m_lastWeatherEnvironment = nullptr;
        SelectSkyBoxMode(map, settings.skyBoxMode);
    }
}

void CWeatherBlending::OnSkyBoxModeChanged(CMapManager& map, int32_t mode, bool changed, const SSettings& settings)
{
    if (m_isRainEnvironmentApplied && m_appliedRainEnvironment >= 0)
    {
        m_lastWeatherEnvironment = nullptr;
        m_rainLevelSnapshot = settings.rainLevel;
        m_appliedRainEnvironment = -1;
        // The map shows the weather's sky box, so even picking the already stored mode has to be
        // applied.
        changed = true;
    }
    if (changed)
        SelectSkyBoxMode(map, mode);
}

void CWeatherBlending::Destroy(CMapManager& map, const SSettings& settings)
{
    if (m_isRainEnvironmentApplied)
    {
        map.SetSkyBoxMode(settings.skyBoxMode);
        m_isRainEnvironmentApplied = false;
        m_appliedRainEnvironment = -1;
    }
    m_rainBlend = 0.0f;
    m_lastBlendTime = 0;
}
