// The item, quick-slot, safebox, mall, dragon-soul and effect records of the game phase reach
// the player state, the storages and the game window.
#include "RecordFeedFixture.h"

#include "GameRecordsItem.h"
#include "GameRecordsSocial.h"
#include "config/PythonSystem.h"
#include "gamedata/PythonItem.h"
#include "gamedata/PythonSafeBox.h"
#include "platform/tests/SoundFixtures.h"
#include "sound/SoundManager.h"
#include "sound/tests/FakeSoundLibrary.h"
#include "tables/ItemData.h"
#include "tables/ItemManager.h"

#include <filesystem>
#include <fstream>

namespace rec = protocolpeer::records;

namespace
{
using Flag = CPythonNetworkStream::ERefreshFlag;
constexpr uint32_t kSword = 11;

// Adds one known item and a safebox to the record feed, so that item records name an item with a
// table and the storage records have an object to fill.
class ItemReceivers : public RecordFeedFixture
{
protected:
    void SetUp() override
    {
        RecordFeedFixture::SetUp();
        m_items = std::make_unique<CItemManager>();
        SItemTable table{};
        table.vnum = kSword;
        table.type = 1;
        m_items->MakeItemData(kSword)->SetItemTableData(table);
    }

    void TearDown() override
    {
        // The item manager goes first, then the item data system, and the base fixture last, the
        // reverse of SetUp.
        m_items.reset();
        CItemData::DestroySystem();
        RecordFeedFixture::TearDown();
    }

    // Fills the fields with recognisable values, so a test can tell which of them a record kind
    // carried. The window keeps its default, which the tests read back as window 1.
    static rec::Item Sword(uint16_t cell)
    {
        rec::Item item;
        item.cell = cell;
        item.vnum = kSword;
        item.count = 3;
        item.flags = 0x10;
        item.antiFlags = 0x20;
        // The negative socket and the -300 below show that the sign survives the trip through the
        // record.
        item.sockets = {1, -2, 3, 4};
        item.attrs[0] = {7, -300};
        item.attrs[6] = {9, 12};
        item.transmutation = 500;
        return item;
    }

    const TItemData* Slot(uint8_t window, uint16_t cell) { return m_pythonPlayer.GetItemData(TItemPos{window, cell}); }

    std::unique_ptr<CItemManager> m_items;
    CPythonSafeBox m_safebox;
};
} // namespace

TEST_F(ItemReceivers, ItemSetRecordsFillTheSlots)
{
    // The same item is sent in both forms: cell 2 by the short record, cell 4 by the full one with
    // the highlight set.
    rec::Item highlighted = Sword(4);
    highlighted.highlight = 1;
    ASSERT_TRUE(Feed(JoinRecords({rec::ItemSet(Sword(2)), rec::ItemSetNew(highlighted)})));
    const TItemData* plain = Slot(1, 2);
    ASSERT_NE(plain, nullptr);
    // The unary plus makes a temporary value, so the check binds no reference to the field itself,
    // and a small integer is printed as a number rather than a character.
    EXPECT_EQ(+plain->vnum, kSword);
    EXPECT_EQ(+plain->count, 3u);
    EXPECT_EQ(+plain->flags, 0u) << "the short record carries no flags";
    EXPECT_EQ(+plain->transmutation, 0u);
    EXPECT_EQ(+plain->alSockets[1], -2);
    EXPECT_EQ(+plain->aAttr[0].sValue, -300);

    const TItemData* full = Slot(1, 4);
    ASSERT_NE(full, nullptr);
    EXPECT_EQ(+full->flags, 0x10u);
    EXPECT_EQ(+full->anti_flags, 0x20u);
    EXPECT_EQ(+full->aAttr[6].bType, 9);
    EXPECT_EQ(+full->transmutation, 500u);
    // Only the highlighted item calls the window, with its window 1 and cell 4; the item in cell 2
    // adds no call.
    EXPECT_EQ(Calls(), "[('BINARY_Highlight_Item', 1, 4)]");
    EXPECT_TRUE(RefreshAsked(Flag::REFRESH_INVENTORY, "RefreshInventory"));
}

TEST_F(ItemReceivers, SwitchbotSlotsRefreshTheSwitchbotWindow)
{
    rec::Item item = Sword(0);
    // Window 12 leads to a direct call on the game window, in place of the inventory refresh that
    // window 1 asks for.
    item.window = 12;
    ASSERT_TRUE(Feed(rec::ItemSetNew(item)));
    EXPECT_EQ(Calls(), "[('RefreshSwitchbotWindow',)]");
    EXPECT_FALSE(RefreshAsked(Flag::REFRESH_INVENTORY, "RefreshInventory"));
}

TEST_F(ItemReceivers, ItemUpdateChangesCountSocketsAttributesAndFlags)
{
    ASSERT_TRUE(Feed(rec::ItemSetNew(Sword(5))));
    // Starts from the same values as the stored item, so each field changed below differs from
    // what the slot already holds: the count goes from 3 to 9, the last socket from 4 to 77.
    rec::Item update = Sword(5);
    update.count = 9;
    update.sockets = {0, 0, 0, 77};
    update.attrs[0] = {1, 1};
    update.flags = 0x1;
    update.antiFlags = 0x2;
    update.transmutation = 600;
    ASSERT_TRUE(Feed(rec::ItemUpdate(update)));
    const TItemData* slot = Slot(1, 5);
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(+slot->count, 9u);
    EXPECT_EQ(+slot->alSockets[3], 77);
    EXPECT_EQ(+slot->aAttr[0].bType, 1);
    EXPECT_EQ(+slot->flags, 0x1u);
    EXPECT_EQ(+slot->anti_flags, 0x2u);
    EXPECT_EQ(+slot->transmutation, 600u);

    // A window without slot records takes nothing and breaks nothing.
    update.window = 6;
    ASSERT_TRUE(Feed(rec::ItemUpdate(update)));
}

TEST_F(ItemReceivers, QuickSlotsAreSetMovedAndEmptied)
{
    // Slot 2 receives type 1 with position 9 and then changes places with slot 5, so the pair is
    // read back from 5.
    ASSERT_TRUE(Feed(JoinRecords({rec::QuickSlotAdd(2, 1, 9), rec::QuickSlotSwap(2, 5)})));
    uint32_t type = 0, position = 0;
    m_pythonPlayer.GetGlobalQuickSlot(5, &type, &position);
    EXPECT_EQ(type, 1u);
    EXPECT_EQ(position, 9u);
    ASSERT_TRUE(Feed(JoinRecords({rec::QuickSlotDel(5), rec::QuickSlotAdd(250, 1, 1), rec::QuickSlotSwap(0, 250)})));
    m_pythonPlayer.GetGlobalQuickSlot(5, &type, &position);
    // Type 0 marks the slot as empty. The two records naming slot 250 came after the deletion and
    // must not disturb it.
    EXPECT_EQ(type, 0u);
}

// Records naming a cell, a quick slot or a party member the client does not have are dropped
// with a log line, as those for the safebox, the mall and the skills are.
TEST_F(ItemReceivers, RecordsForSlotsOutOfRangeAreDroppedWithALogLine)
{
    // The two items fail for different reasons: this one has a window that exists but cell 60000,
    // the other a low cell in window 250.
    rec::Item farCell = Sword(0);
    farCell.cell = 60000;
    rec::Item noWindow = Sword(1);
    noWindow.window = 250;
    const struct
    {
        const char* name;
        std::vector<uint8_t> record;
        const char* line;
    } cases[] = {
        {"item set", rec::ItemSet(farCell), "SetItemData(window_type : 1, dwSlotIndex=60000) - Strange slot index"},
        {"item set new", rec::ItemSetNew(noWindow),
         "SetItemData(window_type : 250, dwSlotIndex=1) - Strange slot index"},
        {"item update", rec::ItemUpdate(farCell),
         "RecvItemUpdatePacket(window_type : 1, dwSlotIndex=60000) - Strange slot index"},
        {"quick slot add", rec::QuickSlotAdd(250, 1, 1), "SetQuickSlot(nIndex=250) - Strange slot index"},
        {"quick slot del", rec::QuickSlotDel(200), "DelQuickSlot(nIndex=200) - Strange slot index"},
        {"quick slot swap", rec::QuickSlotSwap(0, 250),
         "MoveQuickSlot(nSrcIndex=0, nDstIndex=250) - Strange slot index"},
        {"party update", rec::PartyUpdate(99, 1, 50, {}), "RecvPartyUpdate(dwPID=99) - Failed to find party member"},
    };
    for (const auto& c : cases)
    {
        ::testing::internal::CaptureStderr();
        // Feed has to succeed for these too: a dropped record is not an error of the stream.
        ASSERT_TRUE(Feed(c.record)) << c.name;
        // The capture is taken anew for each case, so a line logged by an earlier case cannot
        // satisfy a later one.
        const std::string log = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(log.find(c.line), std::string::npos) << c.name << ": " << log;
    }
}

TEST_F(ItemReceivers, SafeboxAndMallOpenFillAndEmpty)
{
    // The byte in the opening records counts rows of five: 3 gives 15 safebox slots and 1 gives 5
    // mall slots, which makes cells 14 and 4 the last ones of each. Both storages are opened
    // before their items arrive. The second argument of ItemSetNew chooses the storage, 85 for the
    // safebox and 128 for the mall.
    ASSERT_TRUE(Feed(JoinRecords({
        rec::SafeboxMoney(1234),
        rec::ByteRecord(88, 3),
        rec::ItemSetNew(Sword(14), 85),
        rec::ItemSetNew(Sword(13), 85),
        rec::ByteRecord(122, 1),
        rec::ItemSetNew(Sword(4), 128),
        rec::ByteRecord(87, 0),
    })));
    EXPECT_EQ(m_safebox.GetCurrentSafeboxSize(), 15u);
    EXPECT_EQ(m_safebox.GetMoney(), 0) << "opening the safebox zeroes the money";
    uint32_t vnum = 0;
    EXPECT_TRUE(m_safebox.GetSlotItemID(14, &vnum));
    EXPECT_EQ(vnum, kSword);
    EXPECT_EQ(m_safebox.GetMallSize(), 5u);
    EXPECT_TRUE(m_safebox.GetMallSlotItemID(4, &vnum));

    ASSERT_TRUE(Feed(JoinRecords({rec::ByteRecord(86, 14), rec::ByteRecord(129, 4)})));
    // An emptied slot is still a valid one: the lookup answers true and hands back item number 0.
    EXPECT_TRUE(m_safebox.GetSlotItemID(14, &vnum));
    EXPECT_EQ(vnum, 0u);
    EXPECT_TRUE(m_safebox.GetMallSlotItemID(4, &vnum));
    EXPECT_EQ(vnum, 0u);
    // The four calls come from the money record, the two openings and record 87. The item records
    // make no call of their own and only ask for the refreshes checked below.
    EXPECT_EQ(Calls(), "[('RefreshSafeboxMoney',), ('OpenSafeboxWindow', 3), ('OpenMallWindow', 1), "
                       "('OnSafeBoxError',)]");
    EXPECT_TRUE(RefreshAsked(Flag::REFRESH_SAFEBOX, "RefreshSafebox"));
    EXPECT_TRUE(RefreshAsked(Flag::REFRESH_MALL, "RefreshMall"));
}

TEST_F(ItemReceivers, DragonSoulRefineStepsCallTheirWindowMethods)
{
    ASSERT_TRUE(Feed(JoinRecords({
        rec::DragonSoulRefine(0, 0, 0),
        rec::DragonSoulRefine(7, 1, 300),
        rec::DragonSoulRefine(11, 1, 301),
        rec::DragonSoulRefine(3, 1, 1),
    })));
    // Four records give three calls: step 0 opens the window, 7 reports a failure and passes its
    // own number along, 11 reports success with the position alone, and 3 makes no call.
    EXPECT_EQ(Calls(), "[('BINARY_DragonSoulRefineWindow_Open',), "
                       "('BINARY_DragonSoulRefineWindow_RefineFail', 7, 1, 300), "
                       "('BINARY_DragonSoulRefineWindow_RefineSucceed', 1, 301)]");
}

TEST_F(ItemReceivers, SpecialEffectsRefuseUnknownTypesAndFilesOutsideTheData)
{
    // Character 30 must exist, or its two file records would be dropped before their paths are
    // looked at and neither refusal would be logged.
    MakePlayer(30);
    ::testing::internal::CaptureStderr();
    ASSERT_TRUE(Feed(JoinRecords({
        rec::SpecialEffect(27, 30),
        rec::SpecialEffect(9, 999),
        rec::SpecialEffectFile(30, "../../etc/passwd"),
        rec::SpecialEffectFile(30, "/abs/effect.mse"),
        rec::SpecialEffectFile(999, "../unknown/character.mse"),
    })));
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("27 is not a special effect number. TPacketGCSpecialEffect"), std::string::npos) << log;
    EXPECT_NE(log.find("effect file outside the data folders refused: ../../etc/passwd"), std::string::npos) << log;
    EXPECT_NE(log.find("refused: /abs/effect.mse"), std::string::npos) << log;
    EXPECT_EQ(log.find("../unknown"), std::string::npos) << "an unknown character's record is dropped first";
}

TEST_F(ItemReceivers, HitEffectsOnMonstersFollowTheMobHitSetting)
{
    CPythonSystem system;
    // The two settings have similar names. This one stays at 1 for the whole test; only
    // SetMobHitEffect changes, so the difference between the two feeds comes from that switch.
    system.SetHitEffectMob(1);
    system.SetMobHitEffect(0);
    std::filesystem::create_directories("fx");
    // A single light group is enough for an effect file, so the test needs no mesh or texture
    // beside it.
    std::ofstream("fx/hit.mse") << "Group Light\n{\nDuration 5\nAmbientColor 1 1 1 1\nDiffuseColor 1 1 1 1\n"
                                   "MaxRange 100\nAttenuation0 0\nAttenuation1 0.1\nAttenuation2 0\n}\n";
    ASSERT_TRUE(CInstanceBase::RegisterEffect(17, "", "fx/hit.mse", true));
    ASSERT_TRUE(CInstanceBase::RegisterEffect(21, "", "fx/hit.mse", true));
    CInstanceBase* mob = MakeMob(40);
    // Reads the list again at each call, so it gives the current number of effects attached to the
    // monster.
    const auto attached = [mob] { return mob->GetGraphicThingInstanceRef().GetAttachingEffects().size(); };

    ASSERT_TRUE(Feed(rec::SpecialEffect(5, 40)));
    EXPECT_EQ(attached(), 0u) << "the mob-hit switch is off";
    system.SetMobHitEffect(1);
    ASSERT_TRUE(Feed(rec::SpecialEffect(5, 40)));
    EXPECT_EQ(attached(), 1u);

    // Type 9 makes a free effect at the character; an effect file attaches under its own slot.
    const std::size_t before = m_effects->GetInstanceCount();
    ASSERT_TRUE(Feed(JoinRecords({rec::SpecialEffect(9, 40), rec::SpecialEffectFile(40, "fx/hit.mse")})));
    // Two instances are added but the attached count rises only from 1 to 2, since the free effect
    // counts in the manager's total alone.
    EXPECT_EQ(m_effects->GetInstanceCount(), before + 2);
    EXPECT_EQ(attached(), 2u);
}

TEST_F(ItemReceivers, PotionEffectsOnTheOwnCharacterPlayThePotionSound)
{
    FakeSoundLibrary library;
    CSoundManager sound;
    const std::vector<uint8_t> wave = sound_fixtures::MakeWave(1, 8000, 80);
    std::ofstream("use_potion.wav", std::ios::binary)
        .write(reinterpret_cast<const char*>(wave.data()), static_cast<std::streamsize>(wave.size()));
    ASSERT_TRUE(sound.Create());
    CPythonItem ground;
    ground.SetUseSoundFileName(CPythonItem::USESOUND_POTION, "use_potion.wav");
    MakePlayer(30);
    MakePlayer(31);
    // Makes 30 the own character and leaves 31 as another one, so the same effect type can be
    // tried on both.
    m_pythonPlayer.SetMainCharacterIndex(30);

    // Another character's potions and the own character's other effects are silent.
    ASSERT_TRUE(Feed(JoinRecords({rec::SpecialEffect(1, 31), rec::SpecialEffect(2, 31), rec::SpecialEffect(3, 30)})));
    EXPECT_EQ(library.TotalPlays(false), 0);
    ASSERT_TRUE(Feed(rec::SpecialEffect(1, 30)));
    EXPECT_EQ(library.TotalPlays(false), 1);
    // Feeding single bytes also shows that an incomplete record plays nothing early: the total
    // rises by exactly one, from 1 to 2.
    ASSERT_TRUE(FeedByteByByte(rec::SpecialEffect(2, 30)));
    EXPECT_EQ(library.TotalPlays(false), 2);
    sound.Destroy();
}

TEST_F(ItemReceivers, EveryRecordActsTheSameOneByteAtATime)
{
    rec::Item highlighted = Sword(4);
    highlighted.highlight = 1;
    // The records need not succeed here, only act alike both ways; this test creates no character
    // 1 for the effect records, for instance.
    const std::vector<uint8_t> records = JoinRecords({
        rec::ItemSet(Sword(2)),
        rec::ItemSetNew(highlighted),
        rec::ItemUpdate(Sword(2)),
        rec::ItemUse(1, 2),
        rec::ItemGroundAdd({}),
        rec::ItemGroundDel(1),
        rec::ItemOwnership(1, "Owner"),
        rec::QuickSlotAdd(1, 1, 1),
        rec::QuickSlotDel(1),
        rec::QuickSlotSwap(1, 2),
        rec::SafeboxMoney(5),
        rec::ByteRecord(88, 1),
        rec::ItemSetNew(Sword(1), 85),
        rec::ByteRecord(86, 1),
        rec::ByteRecord(87, 0),
        rec::ByteRecord(122, 1),
        rec::ItemSetNew(Sword(1), 128),
        rec::ByteRecord(129, 1),
        rec::SpecialEffect(1, 1),
        rec::SpecialEffectFile(1, "a.mse"),
        rec::DragonSoulRefine(11, 1, 2),
    });
    ASSERT_TRUE(Feed(records));
    // The recorded calls are compared as one text, so names, arguments and order must all agree.
    // Forget then clears the log, or the second pass would be added to the first.
    const std::string whole = Calls();
    m_game.Forget();
    // Only the call log was cleared: the slots and storages still hold what the first pass left,
    // so the records must make the same calls on filled state.
    ASSERT_TRUE(FeedByteByByte(records));
    EXPECT_EQ(Calls(), whole);
    // Two empty logs would compare equal too, so this makes sure that something was recorded.
    EXPECT_NE(whole, "[]");
}
