/*
 * Turns a cell's tile map into the alpha levels that blend one texture index over the others.
 * BuildMask marks where the index shows, BuildLevel0 smooths that mask into the largest level, and
 * BuildNextLevel halves a level at a time. Borders are treated apart: level 0 takes them from the
 * tiles themselves, and the smaller levels take theirs from level 0. Nothing is kept between
 * calls, so the caller passes each result on.
 */
#include "world/TerrainSplatAlpha.h"

namespace TerrainSplatAlpha
{
namespace
{
uint8_t Tile(TTileMap tiles, int32_t row, int32_t column)
{
    return tiles[row * kTileSide + column];
}

// Looks at the eight surrounding tiles, leaving out the tile itself and positions outside the map.
bool TouchesIndex(TTileMap tiles, int32_t row, int32_t column, uint8_t index)
{
    for (int32_t r = row - 1; r <= row + 1; ++r)
    {
        for (int32_t q = column - 1; q <= column + 1; ++q)
        {
            if ((r == row && q == column) || r < 0 || q < 0 || r >= kTileSide || q >= kTileSide)
                continue;
            if (Tile(tiles, r, q) == index)
                return true;
        }
    }
    return false;
}
} // namespace

TMask BuildMask(TTileMap tiles, uint8_t index)
{
    TMask mask(std::size_t(kTileSide) * kTileSide, 0);
    for (int32_t r = 0; r < kTileSide; ++r)
    {
        for (int32_t q = 0; q < kTileSide; ++q)
        {
            const uint8_t tile = Tile(tiles, r, q);
            // A texture reaches one tile under neighbours of higher index, but not under lower
            // ones. For index 2, a tile 5 beside a 2 is marked and a tile 1 beside a 2 is not.
            if (tile == index || (tile > index && TouchesIndex(tiles, r, q, index)))
                mask[std::size_t(r) * kTileSide + q] = 255;
        }
    }
    return mask;
}

// Averages coverage over a small rectangle, which must lie inside the map since nothing is checked
// here. Tiles of 0 are left out of the average. For index 2, the tiles 2, 2, 5, 1, 0, 0 give 765 /
// 4 = 191; with no 2 among them the 5 would add nothing. If all are 0, the fallback is returned.
uint8_t CalculateEdgeAlpha(TTileMap tiles, uint8_t index, int32_t x, int32_t y, int32_t width, int32_t height,
                           uint8_t fallback)
{
    bool hasIndex = false;
    for (int32_t r = y; r < y + height; ++r)
        for (int32_t q = x; q < x + width; ++q)
            hasIndex = hasIndex || Tile(tiles, r, q) == index;

    uint32_t count = 0;
    uint32_t sum = 0;
    for (int32_t r = y; r < y + height; ++r)
    {
        for (int32_t q = x; q < x + width; ++q)
        {
            const uint8_t tile = Tile(tiles, r, q);
            if (tile == 0)
                continue;
            ++count;
            if (tile == index || (tile > index && hasIndex))
                sum += 255;
        }
    }
    return count == 0 ? fallback : uint8_t(sum / count);
}

TLevel BuildLevel0(TTileMap tiles, const TMask& mask, uint8_t index)
{
    TLevel alpha(std::size_t(kAlphaSide) * kAlphaSide, 0);
    auto at = [&](int32_t y, int32_t x) -> uint8_t& { return alpha[std::size_t(y) * kAlphaSide + x]; };

    for (int32_t y = 0; y < kAlphaSide; ++y)
    {
        for (int32_t x = 0; x < kAlphaSide; ++x)
        {
            uint32_t neighbours = 0;
            // Texel (y, x) is centred on tile (y + 1, x + 1), so the tile map has to be at least
            // two tiles wider than the level.
            for (int32_t r = y; r <= y + 2; ++r)
                for (int32_t q = x; q <= x + 2; ++q)
                    if (r != y + 1 || q != x + 1)
                        neighbours += mask[std::size_t(r) * kTileSide + q];
            const uint32_t centre = mask[std::size_t(y + 1) * kTileSide + x + 1];
            // The centre weighs as much as its eight neighbours together. A centre of 255 with
            // four marked neighbours gives (255 + 127) >> 1 = 191.
            at(y, x) = uint8_t((centre + (neighbours >> 3)) >> 1);
        }
    }

    const int32_t last = kAlphaSide - 1;
    // Border texels are replaced by an average over the two outermost tile lines, three tiles
    // along the edge; the smoothed value is the fallback. Corners are left to the 2 x 2 calls
    // below, as three tiles along would run past the map there.
    for (int32_t k = 1; k < last; ++k)
    {
        at(k, 0) = CalculateEdgeAlpha(tiles, index, 0, k, 2, 3, at(k, 0));
        at(k, last) = CalculateEdgeAlpha(tiles, index, 256, k, 2, 3, at(k, last));
        at(0, k) = CalculateEdgeAlpha(tiles, index, k, 0, 3, 2, at(0, k));
        at(last, k) = CalculateEdgeAlpha(tiles, index, k, 256, 3, 2, at(last, k));
    }
    at(0, 0) = CalculateEdgeAlpha(tiles, index, 0, 0, 2, 2, at(0, 0));
    at(0, last) = CalculateEdgeAlpha(tiles, index, 256, 0, 2, 2, at(0, last));
    at(last, 0) = CalculateEdgeAlpha(tiles, index, 0, 256, 2, 2, at(last, 0));
    at(last, last) = CalculateEdgeAlpha(tiles, index, 256, 256, 2, 2, at(last, last));
    return alpha;
}

TLevel BuildNextLevel(const TLevel& previous, uint32_t previousSide, const TLevel& level0)
{
    const uint32_t side = previousSide / 2;
    TLevel level(std::size_t(side) * side, 0);
    // A previous side of 1 gives an empty level; going on would index with side - 1 below zero.
    if (side == 0)
        return level;
    for (uint32_t y = 0; y < side; ++y)
    {
        for (uint32_t x = 0; x < side; ++x)
        {
            const uint32_t sum = previous[std::size_t(2 * y) * previousSide + 2 * x] +
                                 previous[std::size_t(2 * y) * previousSide + 2 * x + 1] +
                                 previous[std::size_t(2 * y + 1) * previousSide + 2 * x] +
                                 previous[std::size_t(2 * y + 1) * previousSide + 2 * x + 1];
            // Plain average of a 2 x 2 block, rounded down. Border texels computed here are
            // overwritten below.
            level[std::size_t(y) * side + x] = uint8_t(sum >> 2);
        }
    }

    auto level0At = [&](uint32_t y, uint32_t x) { return uint32_t(level0[std::size_t(y) * kAlphaSide + x]); };
    const uint32_t last0 = kAlphaSide - 1;
    // With a side of 2 or less there are only corners, so no edge texels remain to fill.
    if (side > 2)
    {
        // Number of level 0 texels behind one texel of this level. At side 64 it is 4, so edge
        // texel 1 averages level 0 texels 4 to 7.
        const uint32_t group = kAlphaSide / side;
        for (uint32_t k = 1; k + 1 < side; ++k)
        {
            uint32_t top = 0, bottom = 0, left = 0, right = 0;
            for (uint32_t i = k * group; i < k * group + group; ++i)
            {
                top += level0At(0, i);
                bottom += level0At(last0, i);
                left += level0At(i, 0);
                right += level0At(i, last0);
            }
            level[k] = uint8_t(top / group);
            level[std::size_t(side - 1) * side + k] = uint8_t(bottom / group);
            level[std::size_t(k) * side] = uint8_t(left / group);
            level[std::size_t(k) * side + side - 1] = uint8_t(right / group);
        }
    }
    // Corners are copied from level 0 unaveraged, so they stay the same in every level. At side 1
    // all four writes hit the same texel and the last one stands.
    level[0] = uint8_t(level0At(0, 0));
    level[side - 1] = uint8_t(level0At(0, last0));
    level[std::size_t(side - 1) * side] = uint8_t(level0At(last0, 0));
    level[std::size_t(side - 1) * side + side - 1] = uint8_t(level0At(last0, last0));
    return level;
}
} // namespace TerrainSplatAlpha
