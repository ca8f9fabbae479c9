/*
 * Drives the minimap through its public calls with no map loaded, then checks the free helpers for
 * coordinates, colours and angles. GoogleTest builds a new fixture for each test, so marks, areas
 * and scale set by one test are gone in the next. Data goes in through the add, register and
 * update calls and is read back from the containers the getters return. Several tests hold such a
 * reference across later calls, so it has to keep showing the live content.
 */
#include "gamedata/PythonMiniMap.h"
#include "gamedata/PythonMiniMapSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
using MiniMap = CPythonMiniMap;

class MiniMapTest : public testing::Test
{
protected:
    CPythonMiniMap m_minimap;
};
} // namespace

TEST_F(MiniMapTest, ScaleStaysWithinItsLimitsAndSetsTheRadius)
{
    EXPECT_EQ(m_minimap.GetScale(), 2.0f);
    // The radius comes from the clamped scale: 0.1 becomes 0.5 and gives 16, 1 gives 32. It levels
    // off at 64, so scales 2 and 4 share a radius. The scales are powers of two, which lets floats
    // be compared exactly.
    const struct
    {
        float scale;
        float expected;
        float radius;
    } cases[] = {
        {10.0f, 4.0f, 64.0f}, {0.1f, 0.5f, 16.0f}, {1.0f, 1.0f, 32.0f}, {2.0f, 2.0f, 64.0f}, {0.5f, 0.5f, 16.0f}};
    for (const auto& c : cases)
    {
        m_minimap.SetScale(c.scale);
        EXPECT_EQ(m_minimap.GetScale(), c.expected) << c.scale;
        EXPECT_EQ(m_minimap.GetRadius(), c.radius) << c.scale;
    }
    m_minimap.SetScale(4.0f);
    m_minimap.ScaleUp();
    EXPECT_EQ(m_minimap.GetScale(), 4.0f);
    // One step down from the upper limit gives 2; a step past either limit leaves the scale where
    // it is.
    m_minimap.ScaleDown();
    EXPECT_EQ(m_minimap.GetScale(), 2.0f);
    m_minimap.SetScale(0.5f);
    m_minimap.ScaleDown();
    EXPECT_EQ(m_minimap.GetScale(), 0.5f);
}

TEST_F(MiniMapTest, WithoutAMapUpdateAndRenderDoNothing)
{
    m_minimap.Show();
    // The minimap is shown first, so being hidden cannot explain why the centre stays at 64.
    m_minimap.Update(5000.0f, 7000.0f);
    m_minimap.Render(10.0f, 10.0f);
    EXPECT_EQ(m_minimap.GetCenterX(), 64.0f) << "the centre of a new minimap is its middle";
    EXPECT_TRUE(m_minimap.GetMonsterMarks().empty());
    float width = 1.0f, height = 1.0f;
    EXPECT_FALSE(m_minimap.GetAtlasSize(&width, &height));
    EXPECT_FALSE(m_minimap.LoadAtlas());
}

TEST_F(MiniMapTest, PartyMarksMoveFromWhereTheyAre)
{
    m_minimap.AddPartyPositionMark(1, 100.0f, 200.0f);
    m_minimap.MovePartyPositionMark(1, 300.0f, 400.0f);
    // Moving an id that was never added creates no mark, hence the size of 1 below.
    m_minimap.MovePartyPositionMark(2, 1.0f, 1.0f);
    const auto& marks = m_minimap.GetPartyPositionMarks();
    ASSERT_EQ(marks.size(), 1u);
    const MiniMap::TPartyPositionMark& mark = marks.at(1);
    EXPECT_EQ(mark.fStartX, 100.0f);
    EXPECT_EQ(mark.fStartY, 200.0f);
    EXPECT_EQ(mark.fTargetX, 300.0f);
    EXPECT_EQ(mark.fTargetY, 400.0f);
    // A move takes the current place as its start and spreads the way to the target over 1000 time
    // units.
    EXPECT_EQ(mark.dwEndTime - mark.dwStartTime, 1000u);

    // Adding an existing id puts it at once where it is said to be.
    m_minimap.AddPartyPositionMark(1, 5.0f, 6.0f);
    EXPECT_EQ(marks.at(1).fCurrentX, 5.0f);
    EXPECT_EQ(marks.at(1).fStartX, 5.0f);
    EXPECT_EQ(marks.at(1).fTargetY, 6.0f);
    m_minimap.RemovePartyPositionMark(1);
    // Removing an unknown id is harmless.
    m_minimap.RemovePartyPositionMark(9);
    EXPECT_TRUE(marks.empty());
}

TEST_F(MiniMapTest, WayPointsAreKeptOncePerId)
{
    m_minimap.AddWayPoint(MiniMap::TYPE_WAYPOINT, 7, 100.5f, 200.9f, "first");
    // An id already taken makes the later call a no-op, even with another type or through the
    // named form; the first entry keeps its text and place.
    m_minimap.AddWayPoint(MiniMap::TYPE_NPC, 7, 1.0f, 1.0f, "second");
    m_minimap.AddNamedAtlasMark(7, "third");
    // Passing a character's VID makes the named mark a target mark, and it occupies id 8 so that
    // the way point after it is dropped.
    m_minimap.AddNamedAtlasMark(8, "target", 42);
    m_minimap.AddWayPoint(MiniMap::TYPE_WAYPOINT, 8, 1.0f, 1.0f, "again");
    const auto& points = m_minimap.GetWayPoints();
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[0].m_strText, "first");
    EXPECT_EQ(points[0].m_fX, 100.0f) << "positions are truncated to whole units";
    EXPECT_EQ(points[0].m_fY, 200.0f);
    EXPECT_EQ(points[1].m_byType, MiniMap::TYPE_TARGET);
    EXPECT_EQ(points[1].m_dwChrVID, 42u);
    EXPECT_EQ(points[1].m_fScreenX, 0.0f) << "a named mark without a position stays off the atlas";

    m_minimap.RemoveWayPoint(7);
    m_minimap.RemoveWayPoint(99);
    ASSERT_EQ(points.size(), 1u);
    EXPECT_EQ(points[0].m_dwID, 8u);
}

TEST_F(MiniMapTest, SignalIdsKeepCountingAcrossDestroy)
{
    m_minimap.AddSignalPoint(10.0f, 20.0f);
    m_minimap.AddSignalPoint(30.0f, 40.0f);
    ASSERT_EQ(m_minimap.GetSignalPoints().size(), 2u);
    // Later ids are checked relative to this one, because only a lower bound for the start of the
    // count is promised.
    const uint32_t first = m_minimap.GetSignalPoints()[0].id;
    EXPECT_GE(first, MiniMap::kFirstSignalId);
    EXPECT_EQ(m_minimap.GetSignalPoints()[1].id, first + 1);
    // A signal point also puts a way point on the list, so clearing the signals has to take those
    // way points away too.
    EXPECT_EQ(m_minimap.GetWayPoints().size(), 2u);
    EXPECT_EQ(m_minimap.GetWayPoints()[0].m_byType, MiniMap::TYPE_WAYPOINT);

    m_minimap.Destroy();
    EXPECT_TRUE(m_minimap.GetSignalPoints().empty());
    EXPECT_TRUE(m_minimap.GetWayPoints().empty());
    m_minimap.AddSignalPoint(0.0f, 0.0f);
    // Two ids were used before Destroy, so the third signal gets first + 2; starting again would
    // hand out an id twice.
    EXPECT_EQ(m_minimap.GetSignalPoints()[0].id, first + 2);

    m_minimap.ClearAllSignalPoint();
    EXPECT_TRUE(m_minimap.GetWayPoints().empty());
}

TEST_F(MiniMapTest, GuildAreasIncludeTheirEdgesAndTheFirstWins)
{
    m_minimap.RegisterGuildArea(900, 11, 1000, 2000, 100, 50);
    m_minimap.RegisterGuildArea(901, 12, 1050, 2000, 100, 50);
    // The first area spans x 1000 to 1100 and y 2000 to 2050, the second x 1050 to 1150. At 1075
    // both match and guild 11, registered first, is returned; at 1101 only 12 is left. Outside
    // both the answer is -1.
    const struct
    {
        uint32_t x, y;
        int guild;
    } cases[] = {{1000, 2000, 11}, {1100, 2050, 11}, {1101, 2000, 12}, {1150, 2050, 12},
                 {1151, 2000, -1}, {999, 2000, -1},  {1000, 2051, -1}, {1075, 2025, 11}};
    for (const auto& c : cases)
        EXPECT_EQ(m_minimap.GetGuildAreaID(c.x, c.y), c.guild) << c.x << "," << c.y;
    m_minimap.ClearGuildArea();
    EXPECT_EQ(m_minimap.GetGuildAreaID(1000, 2000), -1);
}

TEST_F(MiniMapTest, BossUpdatesKeepTheFirstName)
{
    m_minimap.UpdateBossMark(3, 2091, "Queen", 100, 200, 1, 0);
    // The second update for index 3 replaces position, state and respawn time, while name and vnum
    // stay as first given.
    m_minimap.UpdateBossMark(3, 9999, "Other", 300, 400, 0, 60);
    ASSERT_EQ(m_minimap.GetBossMarks().size(), 1u);
    const MiniMap::TBossMark& boss = m_minimap.GetBossMarks()[0];
    EXPECT_EQ(boss.strName, "Queen");
    EXPECT_EQ(boss.dwVnum, 2091u);
    EXPECT_EQ(boss.fX, 300.0f);
    EXPECT_EQ(boss.byState, 0);
    EXPECT_NE(boss.dwRespawnTime, 0u);
    m_minimap.UpdateBossMark(3, 0, "", 0, 0, 1, 0);
    EXPECT_EQ(m_minimap.GetBossMarks()[0].dwRespawnTime, 0u) << "0 seconds: no respawn time";
    m_minimap.ClearBossMarks();
    EXPECT_TRUE(m_minimap.GetBossMarks().empty());
}

TEST_F(MiniMapTest, ServerAtlasMarksByKind)
{
    // Kind 1 goes to the NPC list and kind 3 to the warp list; kind 2 is stored in neither.
    m_minimap.RegisterAtlasMark(1, "Shopkeeper", 100, 200);
    m_minimap.RegisterAtlasMark(3, "Village gate west", 300, 400);
    m_minimap.RegisterAtlasMark(2, "Ignored", 1, 1);
    ASSERT_EQ(m_minimap.GetAtlasNPCMarks().size(), 1u);
    EXPECT_EQ(m_minimap.GetAtlasNPCMarks()[0].m_byType, MiniMap::TYPE_NPC);
    EXPECT_EQ(m_minimap.GetAtlasNPCMarks()[0].m_strText, "Shopkeeper");
    ASSERT_EQ(m_minimap.GetAtlasWarpMarks().size(), 1u);
    EXPECT_EQ(m_minimap.GetAtlasWarpMarks()[0].m_byType, MiniMap::TYPE_WARP);
    // A warp's text ends at the first space, so "Village gate west" is kept as "Village".
    EXPECT_EQ(m_minimap.GetAtlasWarpMarks()[0].m_strText, "Village");
    EXPECT_EQ(m_minimap.GetAtlasWarpMarks()[0].m_fY, 400.0f);

    // They survive Destroy; ClearAtlasMarkInfo empties them.
    m_minimap.Destroy();
    EXPECT_EQ(m_minimap.GetAtlasNPCMarks().size(), 1u);
    m_minimap.ClearAtlasMarkInfo();
    EXPECT_TRUE(m_minimap.GetAtlasNPCMarks().empty());
    EXPECT_TRUE(m_minimap.GetAtlasWarpMarks().empty());
}

TEST_F(MiniMapTest, NothingUnderTheAtlasCursor)
{
    CPythonMiniMap::SAtlasInfo info;
    EXPECT_FALSE(m_minimap.GetAtlasInfo(10.0f, 10.0f, info));
    // The fields are read although the lookup failed, so they must be zero in that case as well.
    EXPECT_EQ(info.isBoss, 0u);
    EXPECT_EQ(info.seconds, 0u);
}

TEST(MiniMapSupport, MapCoordinatesAreFlooredHundreds)
{
    // Negative values come out rounded towards zero: -100.5 gives -1, not -2, and -0.5 gives 0.
    // NaN and values too large for the result give 0, since converting them straight to an integer
    // is undefined.
    const struct
    {
        float value;
        long shown;
    } cases[] = {{12399.5f, 123}, {-0.5f, 0}, {-100.5f, -1}, {99.9f, 0}, {100.0f, 1}, {std::nanf(""), 0}, {1e20f, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(minimap::ToMapCoordinate(c.value), c.shown) << c.value;
}

TEST(MiniMapSupport, ColoursAndThePartyPulse)
{
    // Bytes are packed as alpha, red, green, blue, and 0.5 of 255 rounds up to 0x80. Channels are
    // clamped first, so 2 becomes 0xFF and -1 becomes 0.
    EXPECT_EQ(minimap::ColorToARGB({1.0f, 0.5f, 0.0f, 1.0f}), 0xFFFF8000u);
    EXPECT_EQ(minimap::ColorToARGB({2.0f, -1.0f, 0.2f, 0.0f}), 0x00FF0033u);
    // Scaling leaves the alpha byte alone and halves the others: FF to 80, 80 to 40, 40 to 20.
    EXPECT_EQ(minimap::ScaleColor(0x80FF8040u, 0.5f), 0x80804020u);
    for (float seconds = 0.0f; seconds < 3.0f; seconds += 0.01f)
    {
        const float pulse = minimap::PartyPulse(seconds);
        ASSERT_GE(pulse, 0.6f - 1e-6f) << seconds;
        ASSERT_LE(pulse, 1.0f + 1e-6f) << seconds;
    }
    // Whole turns are removed until the angle lies within one turn: 740 loses 720 and leaves 20,
    // while -30 gains 360.
    EXPECT_FLOAT_EQ(minimap::ReduceDegrees(540.0f - 90.0f), 90.0f);
    EXPECT_FLOAT_EQ(minimap::ReduceDegrees(540.0f + 200.0f), 20.0f);
    EXPECT_FLOAT_EQ(minimap::ReduceDegrees(-30.0f), 330.0f);
}
