#pragma once

#include <cstdint>
#include <vector>

// The index patterns shared by every terrain patch (17 x 17 vertices, vertex (u, w) at w x 17 + u).
// LOD 0 is a triangle strip over the full grid (574 indices); LOD 1 and 2 are triangle lists
// of fans (648 and 552 indices) that keep every vertex of the patch border, so that patches of
// different detail join without cracks.
namespace TerrainLODIndices
{
constexpr uint32_t kLevelCount = 3;
constexpr uint32_t kBufferIndexCount = 1024;

// The indices of a level (0, 1 or 2); empty for any other level.
std::vector<uint16_t> Build(uint32_t level);
} // namespace TerrainLODIndices
