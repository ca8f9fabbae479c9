#pragma once

#include "world/EnvironmentData.h"

#include <cstdint>

class CMapManager;
class CRainEnvironment;

// The weather that follows the rain level beyond the drops: a blend that darkens the screen
// gradually, the rain environment (sky box mode 11) in place of the user's sky box mode at the
// two heavier levels, and the wet ground. The background holds one and steps it every update;
// a sky box mode the user picks while the weather holds the sky box is kept until the rain level
// changes. Main thread only.
class CWeatherBlending
{
public:
    // The system settings the weather reads.
    struct SSettings
    {
        int32_t rainLevel = 0;  // "RAIN_LEVEL"
        int32_t skyBoxMode = 0; // "SKYBOX_MODE"
        bool wetGround = false; // "WET_GROUND"
    };

    // One step at engine time now (milliseconds) for the rain level in force (0 on a dungeon
    // map): wet ground, blend towards the level's target (at most 0.25 a second, frame gaps
    // counted as half a second at most), darkening handed to the rain, and the sky box mode.
    void UpdateWeather(CMapManager& map, CRainEnvironment& rain, int32_t rainLevel, bool isDungeonMap,
                       const SSettings& settings, uint32_t now);
    // The user picked a sky box mode; changed tells whether the stored option differed.
    void OnSkyBoxModeChanged(CMapManager& map, int32_t mode, bool changed, const SSettings& settings);
    // The background is destroyed: the weather lets go of the sky box mode and the blend restarts.
    void Destroy(CMapManager& map, const SSettings& settings);

    bool IsRainEnvironmentApplied() const { return m_isRainEnvironmentApplied; }
    int32_t GetAppliedRainEnvironment() const { return m_appliedRainEnvironment; }
    int32_t GetRainLevelSnapshot() const { return m_rainLevelSnapshot; }
    float GetRainBlend() const { return m_rainBlend; }

    // The blend target and the sky box mode (-1 none) of a rain level (clamped to 0..3).
    static float GetTargetBlend(int32_t rainLevel);
    static int32_t GetRainSkyBoxMode(int32_t rainLevel);

private:
    static void SelectSkyBoxMode(CMapManager& map, int32_t mode);
    void StepBlend(CRainEnvironment& rain, float target, uint32_t now);

    bool m_isRainEnvironmentApplied = false;
    int32_t m_appliedRainEnvironment = -1;
    int32_t m_rainLevelSnapshot = -1;
    float m_rainBlend = 0.0f;
    uint32_t m_lastBlendTime = 0;
    // The record that was current right after the weather last applied its environment.
    const EnvironmentData* m_lastWeatherEnvironment = nullptr;
};
