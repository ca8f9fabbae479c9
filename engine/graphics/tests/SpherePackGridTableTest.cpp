#include "graphics/SpherePackGridTable.h"

#include "graphics/SpherePack.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <vector>

namespace
{
using SEntry = SpherePackGridTable::SEntry;

// The table only compares groups by address.
SpherePack* Group(uint32_t i)
{
    static std::vector<SpherePack> nodes(8000);
    return &nodes.at(i);
}

SEntry Entry(uint32_t group, float radius = 1.0f)
{
    return {Group(group), D3DXVECTOR3(float(group), 0.0f, 0.0f), radius, group % 2 == 0 ? Group(group) : nullptr};
}

uint64_t Key(int32_t x, int32_t y)
{
    return uint64_t(uint32_t(x)) << 32 | uint32_t(y);
}

std::vector<SpherePack*> Groups(std::span<const SEntry> entries)
{
    std::vector<SpherePack*> groups;
    for (const SEntry& entry : entries)
        groups.push_back(entry.group);
    return groups;
}

// The table holds exactly what the model holds, square by square and in order.
void ExpectSameAs(const SpherePackGridTable& table, const std::map<uint64_t, std::vector<SpherePack*>>& model,
                  const std::vector<uint64_t>& probes)
{
    ASSERT_EQ(table.GetCellCount(), model.size());
    EXPECT_EQ(table.IsEmpty(), model.empty());
    for (uint64_t key : probes)
    {
        const auto found = model.find(key);
        const std::vector<SpherePack*> expected = found == model.end() ? std::vector<SpherePack*>() : found->second;
        table.Prefetch(key); // a hint: changes nothing, whether the square is there or not
        ASSERT_EQ(Groups(table.Find(key)), expected) << std::hex << key;
    }
    size_t seen = 0;
    table.ForEachCell([&](std::span<const SEntry> entries) {
        ASSERT_FALSE(entries.empty());
        seen += entries.size();
    });
    size_t held = 0;
    for (const auto& [key, groups] : model)
        held += groups.size();
    EXPECT_EQ(seen, held);
}

TEST(SpherePackGridTable, EmptyTableFindsNothing)
{
    SpherePackGridTable table;
    EXPECT_TRUE(table.IsEmpty());
    EXPECT_TRUE(table.Find(Key(0, 0)).empty());
    EXPECT_EQ(table.FindEntry(Key(0, 0), Group(0)), nullptr);
    table.Prefetch(Key(0, 0));
    table.Erase(Key(0, 0), Group(0)); // nothing to erase
    EXPECT_TRUE(table.IsEmpty());
}

// A square keeps its groups in the order they came, while it holds few (inline) and many
// (spilled) and on the way back; erasing keeps the order of the rest.
TEST(SpherePackGridTable, SquareKeepsOrderThroughSpillingAndBack)
{
    SpherePackGridTable table;
    const uint64_t key = Key(-3, 7);
    std::vector<SpherePack*> expected;
    for (uint32_t i = 0; i < 6; ++i)
    {
        table.Insert(key, Entry(i));
        expected.push_back(Group(i));
        ASSERT_EQ(Groups(table.Find(key)), expected);
    }
    for (uint32_t i : {0u, 4u, 2u, 5u, 1u})
    {
        table.Erase(key, Group(i));
        expected.erase(std::find(expected.begin(), expected.end(), Group(i)));
        ASSERT_EQ(Groups(table.Find(key)), expected);
    }
    table.Erase(key, Group(9)); // not in the square
    EXPECT_EQ(Groups(table.Find(key)), expected);
    table.Erase(key, Group(3));
    EXPECT_TRUE(table.Find(key).empty());
    EXPECT_TRUE(table.IsEmpty());
}

TEST(SpherePackGridTable, FindEntryGivesTheGroupsOwnEntryToChange)
{
    SpherePackGridTable table;
    for (uint32_t i = 0; i < 5; ++i)
        table.Insert(Key(1, 1), Entry(i));
    SEntry* entry = table.FindEntry(Key(1, 1), Group(3));
    ASSERT_NE(entry, nullptr);
    entry->radius = 42.0f;
    entry->childBlock = nullptr;
    EXPECT_EQ(table.Find(Key(1, 1))[3].radius, 42.0f);
    EXPECT_EQ(table.Find(Key(1, 1))[3].childBlock, nullptr);
    EXPECT_EQ(table.FindEntry(Key(1, 1), Group(7)), nullptr);
    EXPECT_EQ(table.FindEntry(Key(1, 2), Group(3)), nullptr);
}

// Many squares, so the table grows several times and keys share probe runs (including the
// extreme squares a far-off centre is clamped to); squares come and go in a random order,
// which moves keys back along their runs and squares within the dense store.
TEST(SpherePackGridTable, MatchesAMapThroughGrowthCollisionsAndRemoval)
{
    SpherePackGridTable table;
    std::map<uint64_t, std::vector<SpherePack*>> model;
    std::vector<uint64_t> probes;
    for (int32_t x = -20; x < 20; ++x)
        for (int32_t y = -20; y < 20; ++y)
            probes.push_back(Key(x, y));
    for (int32_t edge : {1 << 30, -(1 << 30)})
    {
        probes.push_back(Key(edge, 0));
        probes.push_back(Key(0, edge));
        probes.push_back(Key(edge, edge));
    }
    uint32_t seed = 7;
    auto next = [&seed](uint32_t range) {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) % range;
    };
    uint32_t group = 0;
    std::map<SpherePack*, uint64_t> placed;
    for (int step = 0; step < 6000; ++step)
    {
        // Grow first, then mostly erase, then mixed.
        const uint32_t eraseChance = step < 2500 ? 20 : step < 4000 ? 80 : 50;
        if (!placed.empty() && next(100) < eraseChance)
        {
            auto it = placed.begin();
            std::advance(it, next(uint32_t(placed.size())));
            const auto [erased, key] = *it;
            table.Erase(key, erased);
            std::vector<SpherePack*>& groups = model[key];
            groups.erase(std::find(groups.begin(), groups.end(), erased));
            if (groups.empty())
                model.erase(key);
            placed.erase(it);
        }
        else
        {
            const uint64_t key = probes[next(uint32_t(probes.size()))];
            table.Insert(key, Entry(group));
            model[key].push_back(Group(group));
            placed[Group(group)] = key;
            ++group;
        }
        if (step % 250 == 0)
            ExpectSameAs(table, model, probes);
    }
    ExpectSameAs(table, model, probes);
    while (!placed.empty())
    {
        table.Erase(placed.begin()->second, placed.begin()->first);
        placed.erase(placed.begin());
    }
    EXPECT_TRUE(table.IsEmpty());
    EXPECT_TRUE(table.Find(probes.front()).empty());
    table.Prefetch(probes.front());
}

// Squares on both sides of a tile's edge, below zero too, and at the ends of the key range
// stay apart: each finds only its own groups, and emptying one leaves its neighbours whole.
TEST(SpherePackGridTable, SquaresAcrossTileEdgesStayApart)
{
    const int32_t edges[] = {-9, -8, -1, 0, 7, 8, (1 << 30) - 1, 1 << 30, -(1 << 30), -(1 << 30) - 1};
    SpherePackGridTable table;
    uint32_t group = 0;
    for (int32_t x : edges)
        for (int32_t y : edges)
            table.Insert(Key(x, y), Entry(group++));
    ASSERT_EQ(table.GetCellCount(), group);
    group = 0;
    for (int32_t x : edges)
        for (int32_t y : edges)
            EXPECT_EQ(Groups(table.Find(Key(x, y))), std::vector<SpherePack*>{Group(group++)}) << x << "," << y;
    table.Erase(Key(-1, 0), Group(2 * std::size(edges) + 3));
    EXPECT_TRUE(table.Find(Key(-1, 0)).empty());
    EXPECT_EQ(Groups(table.Find(Key(0, 0))), std::vector<SpherePack*>{Group(3 * std::size(edges) + 3)});
    EXPECT_EQ(Groups(table.Find(Key(-1, -1))), std::vector<SpherePack*>{Group(2 * std::size(edges) + 2)});
    EXPECT_EQ(table.GetCellCount(), group - 1);
}
} // namespace
