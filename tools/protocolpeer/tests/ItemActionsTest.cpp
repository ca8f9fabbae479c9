// What the player does with the inventory's items, through the session: potions, putting on and
// taking off with the look, moving, splitting, merging and swapping, destroying and selling,
// quick slots and the refine dialog, byte for byte.
#include "PlayableSession.h"
#include "SessionRequests.h"

#include "GameRecordsPoints.h"
#include "GameRecordsTrade.h"

#include <gtest/gtest.h>

using namespace protocolpeer;

namespace
{
using namespace protocolpeer::testing;

records::Item Item(uint16_t cell, uint32_t vnum, uint32_t count)
{
    records::Item item;
    item.cell = cell;
    item.vnum = vnum;
    item.count = count;
    return item;
}

records::Item Sword(uint16_t cell)
{
    records::Item sword = Item(cell, 19, 1);
    sword.attrs[0] = {1, 500};
    sword.sockets = {28030, ItemActions::kEmptySocket, 0, 0};
    return sword;
}

Record Use(uint16_t cell)
{
    return ByteWriter().U8(11).U8(1).U16(cell).Bytes();
}

Record MoveItem(uint16_t from, uint16_t to, uint32_t count)
{
    return ByteWriter().U8(13).U8(1).U16(from).U8(1).U16(to).U32(count).Bytes();
}

Record Look(uint32_t armor, uint32_t weapon)
{
    records::Actor hero;
    hero.vid = PlayableSession::kHeroVid;
    hero.name = "Hero";
    hero.type = 6;
    hero.empire = 1;
    hero.level = 1;
    hero.guild = 10;
    hero.armor = armor;
    hero.weapon = weapon;
    return records::CharacterUpdate(hero);
}

Record Empty(uint16_t cell)
{
    return records::ItemSetNew(Item(cell, 0, 0));
}

class ItemActionsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Answer(session, ByteWriter().U8(1).Text("hero", 31).Zeros(17).Bytes());
        Answer(session, ByteWriter().U8(6).U8(0).Bytes());
        session.Tick(now);
        Answer(session, ByteWriter().U8(10).Bytes());
    }

    std::vector<Record> Kill(uint32_t vid)
    {
        std::vector<Record> out;
        for (int i = 0; i < 8; ++i)
        {
            const std::vector<Record> hit = Answer(session, ByteWriter().U8(2).U8(0).U32(vid).U16(0).Bytes());
            out.insert(out.end(), hit.begin(), hit.end());
        }
        return out;
    }

    PlayableSession session{0, 0, 13000};
    uint32_t now = 1000;
};
} // namespace

TEST_F(ItemActionsTest, ARedPotionHealsWhatIsMissingAndLeavesTheStackOneShorter)
{
    // At full HP the potion is not used.
    EXPECT_TRUE(Answer(session, Use(2)).empty());
    // A dog's strike takes 8 HP.
    Answer(session, ByteWriter().U8(7).U8(1).U8(0).U8(0).I32(-400).I32(400).U32(0).Bytes());
    Answer(session, ByteWriter().U8(2).U8(0).U32(CombatField::kFirstMonsterVid).U16(0).Bytes());
    session.Tick(now);
    ASSERT_EQ(session.Combat().HeroPoints()[5], 192);
    EXPECT_EQ(Answer(session, Use(2)), (std::vector<Record>{records::PointChange(PlayableSession::kHeroVid, 5, 8, 200),
                                                            records::ItemSetNew(Item(2, 27001, 49))}));
    // Blue potions, an empty cell and another window's cell do nothing.
    EXPECT_TRUE(Answer(session, Use(3)).empty());
    EXPECT_TRUE(Answer(session, Use(40)).empty());
    EXPECT_TRUE(Answer(session, ByteWriter().U8(11).U8(2).U16(2).Bytes()).empty());
}

TEST_F(ItemActionsTest, EquipmentIsPutOnAndTakenOffAndTheLookFollows)
{
    EXPECT_EQ(Answer(session, Use(0)), (std::vector<Record>{Empty(0), records::ItemSetNew(Sword(184)), Look(0, 19)}));
    EXPECT_EQ(Answer(session, MoveItem(1, 180, 1)),
              (std::vector<Record>{Empty(1), records::ItemSetNew(Item(180, 11209, 1)), Look(11209, 19)}));
    // Only what is worn there goes into an equipment cell.
    EXPECT_TRUE(Answer(session, MoveItem(2, 181, 0)).empty());
    EXPECT_TRUE(Answer(session, MoveItem(180, 184, 0)).empty());
    // Taking off: into the first free cell.
    EXPECT_EQ(Answer(session, Use(184)),
              (std::vector<Record>{Empty(184), records::ItemSetNew(Sword(0)), Look(11209, 0)}));
    // Destroying what is worn changes the look too.
    EXPECT_EQ(Answer(session, ByteWriter().U8(21).U8(0).U8(1).U16(180).Bytes()),
              (std::vector<Record>{Empty(180), Look(0, 0)}));
}

TEST_F(ItemActionsTest, StacksSplitMergeAndOtherItemsSwap)
{
    EXPECT_EQ(Answer(session, MoveItem(2, 10, 10)),
              (std::vector<Record>{records::ItemSetNew(Item(2, 27001, 40)), records::ItemSetNew(Item(10, 27001, 10))}));
    EXPECT_EQ(Answer(session, MoveItem(10, 2, 0)),
              (std::vector<Record>{Empty(10), records::ItemSetNew(Item(2, 27001, 50))}));
    EXPECT_EQ(Answer(session, MoveItem(2, 3, 0)),
              (std::vector<Record>{records::ItemSetNew(Item(2, 27004, 20)), records::ItemSetNew(Item(3, 27001, 50))}));
    // A whole stack moves into a free cell; nothing moves from an empty one or onto itself.
    EXPECT_EQ(Answer(session, MoveItem(3, 7, 50)),
              (std::vector<Record>{Empty(3), records::ItemSetNew(Item(7, 27001, 50))}));
    EXPECT_TRUE(Answer(session, MoveItem(3, 8, 0)).empty());
    EXPECT_TRUE(Answer(session, MoveItem(7, 7, 0)).empty());
    // Destroying and selling empty the cell; an empty cell is not answered.
    EXPECT_EQ(Answer(session, ByteWriter().U8(21).U8(0).U8(1).U16(7).Bytes()), std::vector<Record>{Empty(7)});
    EXPECT_EQ(Answer(session, ByteWriter().U8(22).U8(0).U8(1).U16(2).Bytes()), std::vector<Record>{Empty(2)});
    EXPECT_TRUE(Answer(session, ByteWriter().U8(22).U8(0).U8(1).U16(2).Bytes()).empty());
}

TEST_F(ItemActionsTest, QuickSlotsComeBackAsTheServers)
{
    EXPECT_EQ(Answer(session, ByteWriter().U8(16).U8(0).U8(1).U8(2).Bytes()),
              std::vector<Record>{records::QuickSlotAdd(0, 1, 2)});
    EXPECT_EQ(Answer(session, ByteWriter().U8(18).U8(0).U8(5).Bytes()),
              std::vector<Record>{records::QuickSlotSwap(0, 5)});
    EXPECT_EQ(Answer(session, ByteWriter().U8(17).U8(5).Bytes()), std::vector<Record>{records::QuickSlotDel(5)});
    EXPECT_TRUE(Answer(session, ByteWriter().U8(17).U8(36).Bytes()).empty());
    EXPECT_TRUE(Answer(session, ByteWriter().U8(16).U8(40).U8(1).U8(2).Bytes()).empty());
    // Back in the selection, the client takes no game records: nothing is answered.
    Answer(session, ByteWriter().U8(3).U16(18).U8(0).Raw("/phase_select").U8(0).Bytes());
    for (const Record& request :
         {ByteWriter().U8(16).U8(0).U8(1).U8(2).Bytes(), Use(2), ByteWriter().U8(72).U32(TradePartner::kVid).Bytes(),
          ByteWriter().U8(2).U8(0).U32(CombatField::kFirstMonsterVid).U16(0).Bytes()})
        EXPECT_TRUE(Answer(session, request).empty()) << int(request[0]);
}

TEST_F(ItemActionsTest, TheShopkeeperRefinesThePlainSwordWithAWolfFang)
{
    // The bear's sword and a dog's fang, picked up into cells 4 and 7 (5 and 6 lie under the
    // sword and the armour of cells 0 and 1).
    Kill(CombatField::kFirstMonsterVid + 2);
    Answer(session, ByteWriter().U8(15).U32(CombatField::kFirstDropVid).Bytes());
    const auto give = [](uint32_t vid, uint16_t cell) {
        return ByteWriter().U8(83).U32(vid).U8(1).U16(cell).U32(1).Bytes();
    };
    // Without the fang the dialog opens, but the refine is refused.
    records::RefineDialog dialog;
    dialog.cell = 4;
    dialog.resultVnum = 11;
    dialog.materialCount = 1;
    dialog.cost = 1000;
    dialog.probability = 100;
    dialog.materials[0] = {30010, 1};
    EXPECT_EQ(Answer(session, give(PlayableSession::kShopkeeperVid, 4)),
              std::vector<Record>{records::RefineInformationNew(dialog)});
    EXPECT_TRUE(Answer(session, ByteWriter().U8(96).U8(4).U8(0).U8(0).Bytes()).empty());

    Kill(CombatField::kFirstMonsterVid);
    Answer(session, ByteWriter().U8(15).U32(CombatField::kFirstDropVid + 1).Bytes());
    // Only the shopkeeper refines, only what the table knows.
    EXPECT_TRUE(Answer(session, give(CombatField::kFirstMonsterVid + 1, 4)).empty());
    EXPECT_TRUE(Answer(session, give(PlayableSession::kShopkeeperVid, 2)).empty());
    // A refine of another cell than the dialog's is not done.
    Answer(session, give(PlayableSession::kShopkeeperVid, 4));
    EXPECT_TRUE(Answer(session, ByteWriter().U8(96).U8(2).U8(0).U8(0).Bytes()).empty());
    Answer(session, give(PlayableSession::kShopkeeperVid, 4));
    EXPECT_EQ(Answer(session, ByteWriter().U8(96).U8(4).U8(0).U8(0).Bytes()),
              (std::vector<Record>{
                  records::PointChange(PlayableSession::kHeroVid, Purse::kMoneyPoint, -1000, Purse::kStartMoney - 1000),
                  Empty(7), records::ItemSetNew(Item(4, 11, 1))}));
}

TEST_F(ItemActionsTest, AStoneGoesIntoTheFirstEmptySocketOfTheSword)
{
    // The shopkeeper sells spirit stones; one goes into the sword's empty second socket.
    Answer(session, ByteWriter().U8(26).U32(PlayableSession::kShopkeeperVid).Bytes());
    Answer(session, ByteWriter().U8(50).U8(1).U8(1).U8(3).Bytes());
    Answer(session, ByteWriter().U8(50).U8(1).U8(1).U8(3).Bytes());
    auto attach = [](uint16_t stone, uint16_t target) {
        return ByteWriter().U8(60).U8(1).U16(stone).U8(1).U16(target).Bytes();
    };
    records::Item sword = Sword(0);
    sword.sockets[1] = 28030;
    EXPECT_EQ(Answer(session, attach(4, 0)), (std::vector<Record>{Empty(4), records::ItemSetNew(sword)}));
    // No empty socket is left; what is no stone, an empty cell or the stone on itself is refused.
    for (const auto& [stone, target] : {std::pair<uint16_t, uint16_t>{5, 0}, {2, 0}, {9, 0}, {5, 9}, {5, 5}})
        EXPECT_TRUE(Answer(session, attach(stone, target)).empty()) << stone << " on " << target;
    EXPECT_TRUE(Answer(session, ByteWriter().U8(60).U8(1).U16(5).Bytes()).empty()); // cut short
}
