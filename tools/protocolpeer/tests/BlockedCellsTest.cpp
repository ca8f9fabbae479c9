// The map's blocked cells as the local server reads them from the map's own files, and the
// monsters' steps that keep out of them: a wander step ends before the first blocked cell on its
// way, a chase stops at a wall between the monster and the character, and a map that cannot be
// read whole is refused with its reason.
#include "BlockedCells.h"
#include "PlayableSession.h"
#include "SessionRequests.h"

#include "GameRecordsCombat.h"
#include "base/tests/TestFolder.h"

#include <gtest/gtest.h>

#include <set>

using namespace protocolpeer;

namespace
{
using namespace protocolpeer::testing;

constexpr int32_t kPerCell = BlockedCells::kAttributesPerCell;

// One terrain cell's attribute file: the header, then the flags, those of the cells given
// (column, row) blocked.
std::string AttributeFile(const std::set<std::pair<int, int>>& blocked, uint16_t magic = 2634)
{
    std::string data = {char(magic & 0xFF),  char(magic >> 8),      char(kPerCell & 0xFF),
                        char(kPerCell >> 8), char(kPerCell & 0xFF), char(kPerCell >> 8)};
    for (int row = 0; row < kPerCell; ++row)
        for (int column = 0; column < kPerCell; ++column)
            data += char(blocked.count({column, row}) ? 0x01 : 0x02);
    return data;
}

// A map of one terrain cell at the global base (1000, 2000), its cells blocked as given.
void WriteMap(const TestFolder& folder, const std::set<std::pair<int, int>>& blocked)
{
    TestFolder::Write(folder.path() / "Setting.txt",
                      "ScriptType MapSetting\nCellScale 200\nMapSize 1 1\nBasePosition 1000 2000\n");
    TestFolder::Write(folder.path() / "000000" / "attr.atr", AttributeFile(blocked));
}

BlockedCells LoadedMap(const TestFolder& folder)
{
    BlockedCells cells;
    std::string error;
    EXPECT_TRUE(cells.Load(folder.path(), &error)) << error;
    return cells;
}

// The moves (3) of one character: where each goes.
std::vector<std::pair<int32_t, int32_t>> MovesOf(const std::vector<Record>& records, uint32_t vid)
{
    std::vector<std::pair<int32_t, int32_t>> moves;
    const auto at = [](const Record& r, std::size_t i) {
        return int32_t(uint32_t(r[i]) | uint32_t(r[i + 1]) << 8 | uint32_t(r[i + 2]) << 16 | uint32_t(r[i + 3]) << 24);
    };
    for (const Record& record : records)
        if (record.size() >= 16 && record[0] == 3 && uint32_t(at(record, 4)) == vid && record[1] == 1)
            moves.emplace_back(at(record, 8), at(record, 12));
    return moves;
}

// The session's character entered at (x, y) on a field with the map's blocked cells.
std::vector<Record> Enter(PlayableSession& session, BlockedCells cells)
{
    session.SetBlockedCells(std::move(cells));
    Answer(session, ByteWriter().U8(1).Text("hero", 31).Zeros(17).Bytes());
    Answer(session, ByteWriter().U8(6).U8(0).Bytes());
    return Answer(session, ByteWriter().U8(10).Bytes());
}

constexpr uint32_t kDog = CombatField::kFirstMonsterVid;
} // namespace

TEST(BlockedCells, TheMapsFlagsAreReadByGlobalPositionAndOffTheMapIsBlocked)
{
    const TestFolder folder;
    WriteMap(folder, {{0, 0}, {5, 7}, {kPerCell - 1, kPerCell - 1}});
    const BlockedCells cells = LoadedMap(folder);
    struct Case
    {
        int32_t x, y;
        bool blocked;
    } cases[] = {{1000, 2000, true},
                 {1099, 2099, true},
                 {1100, 2000, false},
                 {1500, 2700, true},
                 {1599, 2799, true},
                 {1600, 2700, false},
                 {1500, 2800, false},
                 {999, 2500, true},
                 {1500, 1999, true},
                 {1000 + 25600, 2500, true},
                 {1500, 2000 + 25600, true},
                 {1000 + 25599, 2000 + 25599, true},
                 {1000 + 25499, 2000 + 25599, false}};
    for (const Case& c : cases)
        EXPECT_EQ(cells.Blocked(c.x, c.y), c.blocked) << c.x << ", " << c.y;
    // Without a map nothing is blocked.
    EXPECT_FALSE(BlockedCells().Blocked(-5, 7));
}

TEST(BlockedCells, AMapThatCannotBeReadWholeIsRefusedWithItsReason)
{
    const std::string good = AttributeFile({});
    struct Case
    {
        const char* what;
        std::string setting;
        std::string attributes;
        const char* named;
    } cases[] = {
        {"no setting", "", good, "Setting.txt"},
        {"no size", "BasePosition 0 0\n", good, "Setting.txt"},
        {"a size beyond the maps", "MapSize 65 1\nBasePosition 0 0\n", good, "Setting.txt"},
        {"a negative base", "MapSize 1 1\nBasePosition -1 0\n", good, "Setting.txt"},
        {"no attribute file", "MapSize 1 1\nBasePosition 0 0\n", "", "attr.atr"},
        {"another magic", "MapSize 1 1\nBasePosition 0 0\n", AttributeFile({}, 2635), "attr.atr"},
        {"a cut file", "MapSize 1 1\nBasePosition 0 0\n", good.substr(0, good.size() - 1), "attr.atr"},
        {"a second cell missing", "MapSize 2 1\nBasePosition 0 0\n", good, "001000"},
    };
    for (const Case& c : cases)
    {
        const TestFolder folder;
        if (!c.setting.empty())
            TestFolder::Write(folder.path() / "Setting.txt", c.setting);
        if (!c.attributes.empty())
            TestFolder::Write(folder.path() / "000000" / "attr.atr", c.attributes);
        BlockedCells cells;
        std::string error;
        EXPECT_FALSE(cells.Load(folder.path(), &error)) << c.what;
        EXPECT_NE(error.find(c.named), std::string::npos) << c.what << ": " << error;
        EXPECT_FALSE(cells.Loaded()) << c.what;
    }
}

// The dog stands at (1600, 3500) (400 west and 500 south of the character at (2000, 3000)); its
// first wander step goes 100 units east, into a blocked cell 50 units on: it walks those 50.
TEST(BlockedCells, AWanderStepEndsBeforeTheFirstBlockedCell)
{
    const TestFolder folder;
    WriteMap(folder, {{7, 15}});
    PlayableSession session(2000, 3000, 13000);
    Enter(session, LoadedMap(folder));
    const std::vector<Record> first = session.Tick(1000);
    EXPECT_EQ(MovesOf(first, kDog), (std::vector<std::pair<int32_t, int32_t>>{{1650, 3500}}));
    EXPECT_TRUE(std::find(first.begin(), first.end(), records::CharacterMove(kDog, 1, 0, 18, 1650, 3500, 1000, 416)) !=
                first.end());
}

// A wall across the way between the character, north, and the dog: the chase ends south of it,
// and however long it goes on the dog never stands in a blocked cell.
TEST(BlockedCells, AChasingMonsterStopsAtAWallItCannotCross)
{
    const TestFolder folder;
    std::set<std::pair<int, int>> wall;
    for (int column = 0; column < 30; ++column)
        wall.insert({column, 13}); // global y 3300-3399
    WriteMap(folder, wall);
    const BlockedCells map = LoadedMap(folder);
    PlayableSession session(2000, 3000, 13000);
    Enter(session, map);
    Answer(session, ByteWriter().U8(7).U8(1).U8(0).U8(0).I32(1600).I32(3000).U32(0).Bytes());
    Answer(session, ByteWriter().U8(2).U8(0).U32(kDog).U16(0).Bytes());
    std::vector<std::pair<int32_t, int32_t>> moves;
    for (uint32_t now = 1000; now < 20000; now += 100)
        for (const auto& move : MovesOf(session.Tick(now), kDog))
            moves.push_back(move);
    ASSERT_FALSE(moves.empty());
    EXPECT_EQ(moves.front(), (std::pair<int32_t, int32_t>{1600, 3400}));
    for (const auto& [x, y] : moves)
    {
        EXPECT_FALSE(map.Blocked(x, y)) << x << ", " << y;
        EXPECT_GE(y, 3400) << x;
    }
}
