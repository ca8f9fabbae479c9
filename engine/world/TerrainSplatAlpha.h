#pragma once

#include <array>
#include <cstdint>
#include <vector>

// The pure parts of building a terrain cell's splat alpha textures from its 258 x 258 tile map
// (tiles 1..256 are the cell's own, rows and columns 0 and 257 belong to the neighbours): the
// per-texture mask, the smoothed 256 x 256 alpha with edges voted from the tiles the
// neighbouring cells share, and the mip levels whose edges follow level 0, so that splats of
// neighbouring cells join without seams at every level.
namespace TerrainSplatAlpha
{
constexpr int32_t kTileSide = 258;
constexpr int32_t kAlphaSide = 256;

using TTileMap = const uint8_t*;     // 258 x 258, row-major
using TMask = std::vector<uint8_t>;  // 258 x 258, row-major
using TLevel = std::vector<uint8_t>; // n x n, row-major

// 255 where the tile is the index, or a higher index touching it (8-neighbourhood); else 0.
TMask BuildMask(TTileMap tiles, uint8_t index);

// Tile vote over a block: the mean of 255 (the index, or a higher index when the block holds
// the index) and 0 (other non-zero tiles); fallback when the block holds only zeros.
uint8_t CalculateEdgeAlpha(TTileMap tiles, uint8_t index, int32_t x, int32_t y, int32_t width, int32_t height,
                           uint8_t fallback);

// Level 0: the smoothed mask with edges and corners voted from the tile map.
TLevel BuildLevel0(TTileMap tiles, const TMask& mask, uint8_t index);

// The next level (half the size) of previous; its edges follow the level-0 edges.
TLevel BuildNextLevel(const TLevel& previous, uint32_t previousSide, const TLevel& level0);
} // namespace TerrainSplatAlpha
