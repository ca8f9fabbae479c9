#include "world/TerrainLODIndices.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

namespace
{
struct STriangle
{
    uint16_t a, b, c;
};

// Twice the signed area in grid units (vertex (u, w) at w x 17 + u).
int SignedArea2(const STriangle& t)
{
    auto u = [](uint16_t v) { return int(v % 17); };
    auto w = [](uint16_t v) { return int(v / 17); };
    return (u(t.b) - u(t.a)) * (w(t.c) - w(t.a)) - (u(t.c) - u(t.a)) * (w(t.b) - w(t.a));
}

std::vector<STriangle> Triangles(uint32_t level, const std::vector<uint16_t>& indices)
{
    std::vector<STriangle> triangles;
    if (level > 0)
    {
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
            triangles.push_back({indices[i], indices[i + 1], indices[i + 2]});
        return triangles;
    }
    // A strip: every other triangle is flipped back to a common winding.
    for (std::size_t i = 0; i + 2 < indices.size(); ++i)
    {
        STriangle t{indices[i], indices[i + 1], indices[i + 2]};
        if (i % 2)
            std::swap(t.b, t.c);
        triangles.push_back(t);
    }
    return triangles;
}

TEST(TerrainLODIndicesTest, EachLevelHasItsCountAndStaysInsideThePatch)
{
    const std::pair<uint32_t, std::size_t> expected[] = {{0, 574}, {1, 648}, {2, 552}};
    for (const auto& [level, count] : expected)
    {
        const std::vector<uint16_t> indices = TerrainLODIndices::Build(level);
        EXPECT_EQ(indices.size(), count) << level;
        EXPECT_EQ(*std::max_element(indices.begin(), indices.end()), 288) << level;
    }
    EXPECT_TRUE(TerrainLODIndices::Build(3).empty());
}

TEST(TerrainLODIndicesTest, TheStripStartsAndTurnsAsTheRowsAlternate)
{
    const std::vector<uint16_t> strip = TerrainLODIndices::Build(0);
    const std::vector<uint16_t> start(strip.begin(), strip.begin() + 4);
    EXPECT_EQ(start, (std::vector<uint16_t>{0, 17, 1, 18}));
    const std::vector<uint16_t> turn(strip.begin() + 32, strip.begin() + 40);
    EXPECT_EQ(turn, (std::vector<uint16_t>{16, 33, 33, 33, 50, 33, 49, 32}));
}

// Every level covers the 16 x 16 quads once, with one winding, and without gaps or overlaps:
// the covered area is the whole patch and every triangle turns the same way.
TEST(TerrainLODIndicesTest, EveryLevelCoversThePatchOnceWithOneWinding)
{
    for (uint32_t level = 0; level < TerrainLODIndices::kLevelCount; ++level)
    {
        int area2 = 0;
        std::set<int> windings;
        for (const STriangle& t : Triangles(level, TerrainLODIndices::Build(level)))
        {
            const int a = SignedArea2(t);
            if (a == 0)
                continue; // the strip's degenerate turns
            windings.insert(a > 0 ? 1 : -1);
            area2 += std::abs(a);
        }
        EXPECT_EQ(area2, 2 * 16 * 16) << level;
        EXPECT_EQ(windings.size(), 1u) << level;
    }
}

// Neighbouring patches of any two levels join without cracks: every level uses every vertex of
// the patch border.
TEST(TerrainLODIndicesTest, EveryLevelKeepsTheWholeBorder)
{
    for (uint32_t level = 0; level < TerrainLODIndices::kLevelCount; ++level)
    {
        const std::vector<uint16_t> indices = TerrainLODIndices::Build(level);
        const std::set<uint16_t> used(indices.begin(), indices.end());
        for (uint16_t k = 0; k < 17; ++k)
            for (uint16_t v : {uint16_t(k), uint16_t(16 * 17 + k), uint16_t(k * 17), uint16_t(k * 17 + 16)})
                EXPECT_TRUE(used.count(v)) << "level " << level << " vertex " << v;
    }
    const std::vector<uint16_t> level2 = TerrainLODIndices::Build(2);
    const std::set<uint16_t> used2(level2.begin(), level2.end());
    EXPECT_FALSE(used2.count(5 * 17 + 5)); // inside an inner 4 x 4 block
}
} // namespace
