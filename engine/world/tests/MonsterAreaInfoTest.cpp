/*
 * Checks how a spawn record turns an origin, half sizes, a count and a direction number into
 * positions and a facing, and how lines of a regen text become such records. The record tests work
 * on a bare CMonsterAreaInfo. The reader tests pass an adder callback to the parser: for an
 * accepted line it supplies a cleared record from a pool, and the parser then fills in kind, id,
 * count and direction. The last test goes through packs and shows that the parent map's file name
 * is taken when a parent is given.
 */
#include "world/MonsterAreaInfo.h"
#include "world/MonsterAreaInfoFile.h"

#include "base/DynamicPool.h"
#include "base/Random.h"

#include "WorldFileFixture.h"

#include <gmock/gmock.h>

#include <cmath>
#include <cstring>
#include <set>
#include <vector>

namespace
{
// The outdoor map's side of the reader: cleared records from a pool, kept in a list.
class CAreaList
{
public:
    // The records belong to the pool, so the pointers in areas end with this list; read them while
    // the list is in scope.
    ~CAreaList() { m_pool.Destroy(); }

    CMonsterAreaInfo* Add(int32_t originX, int32_t originY, int32_t sizeX, int32_t sizeY)
    {
        CMonsterAreaInfo* info = m_pool.Alloc();
        // Clear has to come before the origin and size, because it resets both; called last it
        // would put the origin back to -1.
        info->Clear();
        info->SetOrigin(originX, originY);
        info->SetSize(sizeX, sizeY);
        areas.push_back(info);
        return info;
    }

    // The returned callback holds a pointer to this list, so the list must outlive the parse that
    // uses it.
    TAddMonsterAreaInfo Adder()
    {
        return [this](int32_t ox, int32_t oy, int32_t sx, int32_t sy) { return Add(ox, oy, sx, sy); };
    }

    // Keeps the order in which the parser accepted lines, which lets the tests address a record by
    // its line.
    std::vector<CMonsterAreaInfo*> areas;

private:
    CDynamicPool<CMonsterAreaInfo> m_pool;
};

// Returns what the parser wrote to stderr. The length comes from strlen, so the text must be
// zero-terminated and may hold no zero byte inside.
std::string Parse(const char* text, CAreaList& list)
{
    ::testing::internal::CaptureStderr();
    ParseMonsterAreaInfo(text, static_cast<uint32_t>(std::strlen(text)), list.Adder());
    return ::testing::internal::GetCapturedStderr();
}

TEST(MonsterAreaInfo, ClearGivesTheEmptyRecord)
{
    CMonsterAreaInfo info;
    info.SetOrigin(10, 20);
    // A count that gives positions comes first, so the empty list at the end shows that Clear
    // dropped them.
    info.SetMonsterCount(3);
    info.Clear();
    EXPECT_EQ(info.GetKind(), CMonsterAreaInfo::MONSTERAREAINFOTYPE_INVALID);
    EXPECT_EQ(info.GetMonsterName(), "Noname");
    EXPECT_EQ(info.GetGroupLeaderName(), "Noname");
    EXPECT_EQ(info.GetMonsterDirection(), 1);
    EXPECT_FLOAT_EQ(info.GetDirectionY(), 1.0f);
    EXPECT_EQ(info.GetOriginX(), -1);
    // The edges follow from origin and size: with both at -1, left is -1 - (-1) = 0 and right is
    // -1 + (-1) = -2. A cleared record thus has its right edge before its left one.
    EXPECT_EQ(info.GetLeft(), 0);
    EXPECT_EQ(info.GetRight(), -2);
    EXPECT_EQ(info.GetTop(), 0);
    EXPECT_EQ(info.GetBottom(), -2);
    EXPECT_TRUE(info.GetMonsterPositions().empty());
}

TEST(MonsterAreaInfo, PositionsLieInsideTheRectangleAndStayForTheSameCount)
{
    // The fixed seed makes the draws repeat from run to run, so the check for distinct x values
    // below cannot fail by chance.
    SetRandomSeed(1234);
    CMonsterAreaInfo info;
    info.SetOrigin(100, -50);
    // Sizes count from the origin to each side: x runs from 100 - 5 to 100 + 5 and y from -50 - 3
    // to -50 + 3. Top is the smaller y.
    info.SetSize(5, 3);
    EXPECT_EQ(info.GetLeft(), 95);
    EXPECT_EQ(info.GetRight(), 105);
    EXPECT_EQ(info.GetTop(), -53);
    EXPECT_EQ(info.GetBottom(), -47);

    info.SetMonsterCount(50);
    // Copied, because the later calls on the same record may change its own list.
    const std::vector<CMonsterAreaInfo::SPosition> first = info.GetMonsterPositions();
    ASSERT_EQ(first.size(), 50u);
    std::set<float> xs;
    for (const CMonsterAreaInfo::SPosition& position : first)
    {
        EXPECT_GE(position.x, 95.0f);
        EXPECT_LE(position.x, 105.0f);
        EXPECT_GE(position.y, -53.0f);
        EXPECT_LE(position.y, -47.0f);
        // Positions are whole numbers, so only the 11 values from 95 to 105 are possible for x.
        EXPECT_EQ(position.x, std::floor(position.x));
        xs.insert(position.x);
    }
    EXPECT_GT(xs.size(), 5u);

    // Setting an unchanged count must not draw new positions, or the monsters of an area would
    // jump.
    info.SetMonsterCount(50);
    for (std::size_t i = 0; i < first.size(); ++i)
        EXPECT_EQ(info.GetMonsterPositions()[i].x, first[i].x);

    info.SetMonsterCount(0);
    EXPECT_TRUE(info.GetMonsterPositions().empty());
    // A negative count is stored as given but yields no positions, so the count and the list size
    // can differ.
    info.SetMonsterCount(-4);
    EXPECT_EQ(info.GetMonsterCount(), -4);
    EXPECT_TRUE(info.GetMonsterPositions().empty());
}

TEST(MonsterAreaInfo, DirectionsFaceTheirEighth)
{
    const float s = std::sqrt(0.5f);
    struct Case
    {
        int32_t direction;
        float x;
        float y;
    };
    // Direction 1 looks along +y and each step turns by an eighth towards +x: 2 is (s, s), 3 is
    // (1, 0), 8 is (-s, s). Numbers outside the range, here 9 and -3, face like 1, yet the getter
    // still returns the number that was set.
    const Case cases[] = {{1, 0, 1},   {2, s, s},  {3, 1, 0},  {4, s, -s}, {5, 0, -1},
                          {6, -s, -s}, {7, -1, 0}, {8, -s, s}, {9, 0, 1},  {-3, 0, 1}};
    for (const Case& c : cases)
    {
        CMonsterAreaInfo info;
        info.SetMonsterDirection(c.direction);
        EXPECT_EQ(info.GetMonsterDirection(), c.direction);
        EXPECT_NEAR(info.GetDirectionX(), c.x, 1e-6f) << c.direction;
        EXPECT_NEAR(info.GetDirectionY(), c.y, 1e-6f) << c.direction;
    }

    // Random: always one of the eight unit directions, and more than one of them over many draws.
    std::set<std::pair<int, int>> seen;
    for (int i = 0; i < 200; ++i)
    {
        CMonsterAreaInfo info;
        info.SetMonsterDirection(0);
        const float x = info.GetDirectionX();
        const float y = info.GetDirectionY();
        EXPECT_NEAR(x * x + y * y, 1.0f, 1e-5f);
        // Rounding to hundredths keeps float noise from splitting one direction into two entries:
        // 0.7071 becomes 71 each time.
        seen.insert({static_cast<int>(std::lround(x * 100)), static_cast<int>(std::lround(y * 100))});
    }
    EXPECT_GT(seen.size(), 1u);
    EXPECT_LE(seen.size(), 8u);
}

TEST(MonsterAreaInfoFile, ReadsMonsterAndGroupLines)
{
    CAreaList list;
    // After the letter come origin x and y, size x and y, with the direction as the sixth number,
    // the count as the ninth and the id as the tenth. Tabs work like blanks, a capital letter is
    // accepted and extra tokens are ignored. The empty, "r" and comment lines are passed over
    // without a log entry.
    const std::string log = Parse("m 120 340 10 10 0 3 0 0 5 101\n"
                                  "\n"
                                  "G\t500\t600\t20\t30\t9\t4\t1\t1\t2\t7\textra tokens\n"
                                  "r 1 2 3 4 5 6 7 8 9 10\n"
                                  "// comment\n",
                                  list);
    EXPECT_EQ(log, "");
    ASSERT_EQ(list.areas.size(), 2u);

    const CMonsterAreaInfo& monster = *list.areas[0];
    EXPECT_EQ(monster.GetKind(), CMonsterAreaInfo::MONSTERAREAINFOTYPE_MONSTER);
    EXPECT_EQ(monster.GetMonsterID(), 101u);
    // The last number goes only to the id that fits the kind; the other id stays 0.
    EXPECT_EQ(monster.GetGroupID(), 0u);
    EXPECT_EQ(monster.GetOriginX(), 120);
    EXPECT_EQ(monster.GetSizeY(), 10);
    EXPECT_EQ(monster.GetMonsterCount(), 5);
    EXPECT_EQ(monster.GetMonsterPositions().size(), 5u);
    EXPECT_EQ(monster.GetMonsterDirection(), 3);
    EXPECT_NEAR(monster.GetDirectionX(), 1.0f, 1e-6f);

    const CMonsterAreaInfo& group = *list.areas[1];
    EXPECT_EQ(group.GetKind(), CMonsterAreaInfo::MONSTERAREAINFOTYPE_GROUP);
    EXPECT_EQ(group.GetGroupID(), 7u);
    EXPECT_EQ(group.GetMonsterID(), 0u);
    EXPECT_EQ(group.GetOriginY(), 600);
    EXPECT_EQ(group.GetSizeX(), 20);
    EXPECT_EQ(group.GetMonsterCount(), 2);
    EXPECT_EQ(group.GetMonsterDirection(), 4);
}

TEST(MonsterAreaInfoFile, ShortLinesAndImpossibleCountsAreLoggedAndSkipped)
{
    CAreaList list;
    // A line needs eleven tokens with the letter. The count is the tenth, so -1 and 99999999999,
    // which no 32-bit integer holds, are refused there. The valid last line shows that reading
    // goes on after errors.
    const std::string log = Parse("m 1 2 3 4 5 6 7 8 9\n"              // ten tokens
                                  "g 1 2\n"                            // far too short
                                  "m 1 2 3 4 5 6 7 8 -1 10\n"          // negative count
                                  "m 1 2 3 4 5 6 7 8 99999999999 10\n" // count beyond any area
                                  "m 1 2 3 4 5 6 7 8 1 10\n",
                                  list);
    ASSERT_EQ(list.areas.size(), 1u);
    EXPECT_EQ(list.areas[0]->GetMonsterCount(), 1);
    const std::string line = "CMapOutdoorAccessor::LoadMonsterAreaInfo Get MonsterInfo File Format ERROR! continue....";
    std::size_t lines = 0;
    for (std::size_t at = log.find(line); at != std::string::npos; at = log.find(line, at + 1))
        ++lines;
    // One message for each of the four refused lines, and none for the good one.
    EXPECT_EQ(lines, 4u);
}

using MonsterAreaInfoFileTest = CWorldFileFixture;

TEST_F(MonsterAreaInfoFileTest, ReadsTheParentMapsFileWhenThereIsOne)
{
    // Different ids and a different number of lines in the two files show which one was read.
    AddPack({{"maps\\own\\regen.txt", "m 1 1 1 1 0 1 0 0 1 11\n"},
             {"maps\\parent\\regen.txt", "m 1 1 1 1 0 1 0 0 1 22\nm 1 1 1 1 0 1 0 0 1 23\n"}});
    EXPECT_EQ(GetMonsterAreaInfoFileName("maps\\own", ""), "maps\\own\\regen.txt");
    EXPECT_EQ(GetMonsterAreaInfoFileName("maps\\own", "maps\\parent"), "maps\\parent\\regen.txt");

    CAreaList own;
    EXPECT_TRUE(LoadMonsterAreaInfoFile(GetMonsterAreaInfoFileName("maps\\own", "").c_str(), own.Adder()));
    ASSERT_EQ(own.areas.size(), 1u);
    EXPECT_EQ(own.areas[0]->GetMonsterID(), 11u);

    CAreaList parent;
    EXPECT_TRUE(
        LoadMonsterAreaInfoFile(GetMonsterAreaInfoFileName("maps\\own", "maps\\parent").c_str(), parent.Adder()));
    EXPECT_EQ(parent.areas.size(), 2u);

    CAreaList missing;
    // A file that cannot be found gives false and does not call the adder.
    EXPECT_FALSE(LoadMonsterAreaInfoFile("maps\\none\\regen.txt", missing.Adder()));
    EXPECT_TRUE(missing.areas.empty());
}
} // namespace
