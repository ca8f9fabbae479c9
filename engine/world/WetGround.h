#pragma once

#include <cstdint>

// How wet the ground looks, 0..1, for the renderer's ground-cover pass. Rain raises it towards
// its level's target over 75 seconds from dry; when the rain eases it dries from its peak in 240
// seconds. Process-wide; main thread only.

// One step at engine time now (milliseconds). With the wet-ground option off, or suppressed (a
// dungeon map), the ground is dry at once.
void UpdateWetGround(int32_t rainLevel, bool suppressed, bool wetGroundOn, uint32_t now);
float GetWetGroundLevel();
// The target of a rain level (levels below 0 count as 0, above 3 as 3).
float GetWetGroundTarget(int32_t rainLevel);
