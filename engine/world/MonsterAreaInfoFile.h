#pragma once

#include "world/MonsterAreaInfo.h"

#include <cstdint>
#include <functional>
#include <string>

// The map's regeneration list "regen.txt": one line per area, "m" (a monster) or "g" (a group),
// then origin x and y, half sizes x and y, an unused value, the direction, two unused values,
// the count and the monster or group number. The outdoor map reads it through these functions,
// adding each area to its own list (the callback gives a cleared record with origin and size
// set, or null to skip the line).
using TAddMonsterAreaInfo =
    std::function<CMonsterAreaInfo*(int32_t originX, int32_t originY, int32_t sizeX, int32_t sizeY)>;

// Counts above this are refused (with the format error line): each monster keeps a position.
inline constexpr int32_t kMaxMonsterAreaCount = 100000;

// "<parent map name>\regen.txt", or the map's own folder when it has no parent map.
std::string GetMonsterAreaInfoFileName(const std::string& mapName, const std::string& parentMapName);

// False when the file cannot be opened through the pack manager. Bad lines are logged or passed
// over one by one; the rest of the file is still read.
bool LoadMonsterAreaInfoFile(const char* fileName, const TAddMonsterAreaInfo& add);
void ParseMonsterAreaInfo(const void* bytes, uint32_t size, const TAddMonsterAreaInfo& add);
