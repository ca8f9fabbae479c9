/*
 * Exercises the item side of the player script module: slot access, stones, refining, prices, belt
 * cells, dragon soul requests and chat links. Set-up fills an item table with one prototype per
 * rule under test, and each test places items in the player state before asking the module about
 * them. Most answers therefore combine the item in a cell with the prototype of its number.
 * Results are compared as printed Python text, and outgoing requests are seen only as bytes
 * waiting in the stream's send buffer.
 */
#include "ScriptModuleTest.h"

#include "base/Charset.h"
#include "gamedata/PythonPlayer.h"
#include "net/PythonNetworkStream.h"
#include "tables/ItemTable.h"

#include <cstring>
#include <string>

namespace
{
constexpr uint32_t kPotion = 27001;
constexpr uint32_t kSword = 110;
constexpr uint32_t kRod = 120;
constexpr uint32_t kSash = 130;
constexpr uint32_t kBox = 140;
constexpr uint32_t kBelt = 150;
constexpr uint32_t kArrow = 160;
constexpr uint32_t kStone = 200;
constexpr uint32_t kGoldStone = 201;
constexpr uint32_t kRingStone = 202;
constexpr uint32_t kTuningScroll = 300;
constexpr uint32_t kDetachScroll = 310;
// Shares its type and subtype with kDetachScroll, yet the two detach different items, so the
// number itself matters to CanDetach.
constexpr uint32_t kSashScroll = 39046;
constexpr uint32_t kKey = 320;

// The player module's item functions, run in the embedded host over a player state and an item
// table the test fills, with a game connection whose send buffer shows what was queued.
class PlayerModuleItemTest : public CScriptModuleTest
{
protected:
    void SetUp() override
    {
        CScriptModuleTest::SetUp();
        // The default code page is global state and shapes item links. It is saved here and put
        // back in TearDown so that other tests do not inherit 1252 or 1256.
        m_codePage = GetDefaultCodePage();
        SetDefaultCodePage(1252);
        // Queued requests collect in this buffer, so it must hold the largest total a test builds
        // up: four records of 47 bytes, or 188.
        m_stream.SetSendBufferSize(4096);
        ImportModule("player");

        Add(Proto(kPotion, "Red Potion", ITEM_TYPE_USE, 0, [](SItemTable& t) { t.sellPrice = 100; }));
        Add(Proto(kSword, "Sword+9", ITEM_TYPE_WEAPON, 0, [](SItemTable& t) {
            t.wearFlags = 0x10;
            t.flags = ITEM_FLAG_REFINEABLE;
            t.refinedVnum = kSword + 1;
            t.antiFlags = 0x40;
            t.sellPrice = 6000;
        }));
        // Has the same wear flag as the sword and the plain stone, so when a stone is refused here
        // the wear flag cannot be the cause.
        Add(Proto(kRod, "Fishing Rod", ITEM_TYPE_ROD, 0, [](SItemTable& t) { t.wearFlags = 0x10; }));
        Add(Proto(kSash, "Sash", ITEM_TYPE_COSTUME, COSTUME_TYPE_ACCE, [](SItemTable&) {}));
        Add(Proto(kBox, "Chest", ITEM_TYPE_TREASURE_BOX, 0, [](SItemTable&) {}));
        Add(Proto(kBelt, "Belt", ITEM_TYPE_BELT, 0, [](SItemTable& t) { t.values[0] = 4; }));
        // With this flag the price is read the other way round: 50 is how many arrows make one
        // gold, not the gold for one arrow.
        Add(Proto(kArrow, "Arrow", ITEM_TYPE_USE, 0, [](SItemTable& t) {
            t.flags = ITEM_FLAG_COUNT_PER_1GOLD;
            t.sellPrice = 50;
        }));
        Add(Proto(kStone, "Stone", ITEM_TYPE_VAREK, 0, [](SItemTable& t) { t.wearFlags = 0x10; }));
        // Differs from the plain stone only in subtype 1 and its name, and that subtype is what
        // demands a gold socket.
        Add(Proto(kGoldStone, "Gold Stone", ITEM_TYPE_VAREK, 1, [](SItemTable& t) { t.wearFlags = 0x10; }));
        // Wear flag 0x01 shares no bit with the sword's 0x10, which gives the mismatch case for
        // attaching.
        Add(Proto(kRingStone, "Ring Stone", ITEM_TYPE_VAREK, 0, [](SItemTable& t) { t.wearFlags = 0x01; }));
        Add(Proto(kTuningScroll, "Scroll", ITEM_TYPE_USE, USE_TUNING, [](SItemTable&) {}));
        Add(Proto(kDetachScroll, "Detach", ITEM_TYPE_USE, USE_DETACHMENT, [](SItemTable&) {}));
        Add(Proto(kSashScroll, "Sash Detach", ITEM_TYPE_USE, USE_DETACHMENT, [](SItemTable&) {}));
        Add(Proto(kKey, "Key", ITEM_TYPE_TREASURE_KEY, 0, [](SItemTable&) {}));
    }

    void TearDown() override
    {
        SetDefaultCodePage(m_codePage);
        CScriptModuleTest::TearDown();
    }

    template <typename F>
    static SItemTable Proto(uint32_t vnum, const char* name, uint8_t type, uint8_t subType, F&& fill)
    {
        // Starts from a base record for the number. The fill callback runs last, so it can
        // override what was set before it.
        SItemTable table = Record(vnum);
        std::strncpy(table.localeName, name, sizeof(table.localeName) - 1);
        table.type = type;
        table.subType = subType;
        fill(table);
        return table;
    }

    // The manager makes the entry for this number and the record is then copied or set into it, so
    // the module finds it by vnum.
    void Add(const SItemTable& table) { m_items->MakeItemData(table.vnum)->SetItemTableData(table); }

    // An item in an inventory cell (or any position), with sockets 0-3.
    void Put(TItemPos pos, uint32_t vnum, uint32_t count = 1, std::array<int32_t, 4> sockets = {})
    {
        TItemData data;
        data.vnum = vnum;
        data.count = count;
        std::copy(sockets.begin(), sockets.end(), data.alSockets);
        m_player.SetItemData(pos, data);
        // Reads the cell back, since a position the player state refuses would make later checks
        // misleading. A failed ASSERT leaves only this helper; the calling test goes on, already
        // marked as failed.
        ASSERT_EQ(m_player.GetItemIndex(pos), vnum);
    }

    void Put(uint16_t cell, uint32_t vnum, uint32_t count = 1, std::array<int32_t, 4> sockets = {})
    {
        Put(TItemPos{INVENTORY, cell}, vnum, count, sockets);
    }

    // Bytes queued but not yet sent. The tests compare running totals, so nothing may drain the
    // buffer between checks.
    int Queued() const { return m_stream.GetSendPendingSize(); }

    uint32_t m_codePage = 0;
    CPythonNetworkStream m_stream;
    CPythonPlayer m_player;
};

TEST_F(PlayerModuleItemTest, SlotsReadAndWriteInBothPositionForms)
{
    // A position given as a bare cell means the main inventory; the longer form puts the window
    // number first.
    Run("player.SetItemData(3, 27001, 5)");
    EXPECT_EQ(Repr("player.GetItemIndex(3), player.GetItemIndex(player.INVENTORY, 3), player.GetItemCount(3)"),
              "(27001, 27001, 5)");
    EXPECT_EQ(Repr("player.isItem(3), player.isItem(4), player.GetItemCountByVnum(27001)"), "(1, 0, 5)");
    // Sockets hold signed values, so -1 must come back as -1. Index 4 is past the last socket and
    // reads as 0.
    Run("player.SetItemVarekSocket(3, 2, 77)");
    Run("player.SetItemVarekSocket(player.INVENTORY, 3, 3, -1)");
    EXPECT_EQ(Repr("player.GetItemVarekSocket(3, 2), player.GetItemVarekSocket(1, 3, 3), "
                   "player.GetItemVarekSocket(3, 4)"),
              "(77, -1, 0)");
    // Sockets 2 and 3 now hold 77 and -1, but the stack still counts because only socket 0 is
    // compared with the second argument.
    EXPECT_EQ(Repr("player.GetItemCountByVnumNew(27001, 0)"), "5") << "counted by socket 0";

    // Index 6 is the last attribute and 7 reads as an empty pair. The type goes up to 255, while
    // the value may be negative or larger than a byte.
    Run("player.SetItemAttribute(3, 6, 126, -5)");
    Run("player.SetItemAttribute(player.INVENTORY, 3, 0, 255, 300)");
    Run("player.SetItemAttribute(3, 1, 9)"); // three arguments: an argument error, nothing stored
    EXPECT_EQ(Repr("player.GetItemAttribute(3, 6), player.GetItemAttribute(1, 3, 0), player.GetItemAttribute(3, 1), "
                   "player.GetItemAttribute(3, 7)"),
              "((126, -5), (255, 300), (0, 0), (0, 0))");

    // The two-argument form refuses a count of 0; the three-argument one stores it.
    Run("player.SetItemCount(3, 0)");
    EXPECT_EQ(Repr("player.GetItemCount(3)"), "5");
    Run("player.SetItemCount(3, 9)");
    EXPECT_EQ(Repr("player.GetItemCount(3)"), "9");
    Run("player.SetItemCount(player.INVENTORY, 3, 0)");
    EXPECT_EQ(Repr("player.GetItemCount(3)"), "0");

    // Window types the main character does not hold read as empty.
    Put(TItemPos{EQUIPMENT, 100}, kPotion);
    // The potion was placed through EQUIPMENT but is found through INVENTORY, so both windows
    // address the same cells.
    EXPECT_EQ(Repr("player.GetItemIndex(player.INVENTORY, 100), player.GetItemIndex(player.SAFEBOX, 100), "
                   "player.GetItemIndex(6, 0), player.GetItemIndex(player.EQUIPMENT, 234)"),
              "(27001, 0, 0, 0)");
    EXPECT_EQ(Repr("player.IsBeltInventorySlot(252), player.IsBeltInventorySlot(251)"), "(1, 0)");
}

TEST_F(PlayerModuleItemTest, RecordFieldsAndMoves)
{
    TItemData data;
    data.vnum = kSword;
    data.count = 1;
    data.flags = 0x21;
    data.anti_flags = 0x4;
    data.transmutation = 555;
    // Scripts below name this window by its number, 7. The flags set on the item are read back in
    // decimal, so 0x21 appears as 33.
    m_player.SetItemData(TItemPos{UPGRADE_INVENTORY, 7}, data);
    EXPECT_EQ(Repr("player.GetItemFlags(7, 7), player.GetItemAntiFlags(7, 7), player.GetItemTransmutation(7, 7), "
                   "player.GetItemAntiFlags(1, 999)"),
              "(33, 4, 555, 0)");

    Put(0, kPotion, 2);
    Put(1, kSword);
    // Both cells are occupied, so the move swaps them, and the count of 2 travels with the potion.
    Run("player.MoveItem(0, 1)");
    EXPECT_EQ(Repr("player.GetItemIndex(0), player.GetItemIndex(1), player.GetItemCount(1)"), "(110, 27001, 2)");
    Run("player.MoveItem(1, 1, 1, 0)"); // the window form is read and moves nothing
    EXPECT_EQ(Repr("player.GetItemIndex(0), player.GetItemIndex(1)"), "(110, 27001)");
}

TEST_F(PlayerModuleItemTest, BadArgumentsChangeNothingAndAnswerNone)
{
    Put(3, kPotion, 5);
    // These calls report bad arguments by answering None. The loop further down holds the ones
    // that raise TypeError instead, and scripts may depend on the difference.
    const char* calls[] = {
        "player.GetItemIndex('a')",
        "player.GetItemIndex()",
        "player.GetItemIndex(1, 2, 3)",
        "player.GetItemCount(None)",
        "player.GetItemVarekSocket(3)",
        "player.GetItemAttribute(3)",
        "player.SetItemData(3, 'x', 1)",
        "player.SetItemCount(3)",
        "player.SetItemAttribute(1, 3, 0, 1, 2, 3)",
        "player.MoveItem(3)",
        "player.GetItemLink('a')",
        "player.CanAttachVarek(200)",
        "player.GetItemCountByVnum()",
        "player.IsAntiFlagBySlot(3)",
        "player.SendDragonSoulRefine()",
        "player.SendDragonSoulRefine(3)",
    };
    for (const char* call : calls)
        EXPECT_EQ(Repr(call), "None") << call;
    // The setters and the move in the list must leave the seeded stack as it was, and the refused
    // requests must queue nothing.
    EXPECT_EQ(Repr("player.GetItemIndex(3), player.GetItemCount(3)"), "(27001, 5)");
    EXPECT_EQ(Queued(), 0);

    for (const char* call : {"player.CanRefine(300)", "player.CanDetach('a', 3)", "player.CanUnlock(320, 'x')",
                             "player.IsAvailableBeltInventoryCell('a')", "player.SlotTypeToInvenType()",
                             "player.IsAntiFlagBySlot(3, 'mask')", "player.IsAntiFlagBySlot(1, 'x', 4)"})
        EXPECT_EQ(Error(call), "'TypeError: bad argument type for built-in operation'") << call;
}

TEST_F(PlayerModuleItemTest, AttachingStones)
{
    // One attach attempt. A socket value of 0 is no socket, 1 an open plain one, 2 an open gold
    // one, and a stone number a filled one.
    struct Case
    {
        uint32_t stone;
        uint32_t item;
        std::array<int32_t, 4> sockets;
        int result;
    };
    // Expected codes: 1 fits, 2 wear flags do not meet, 3 no open socket, 4 open sockets but no
    // gold one for a gold stone, 0 an item that takes no stones. A plain stone may use a gold
    // socket: {kStone, 2} gives 1, which also shows that a second copy of the same stone is
    // accepted. {1, 2} gives 1 for a gold stone, so the search goes past the first open socket.
    const Case cases[] = {
        {kStone, kSword, {1, 0, 0, 0}, 1},      {kGoldStone, kSword, {1, 0, 0, 0}, 4},
        {kGoldStone, kSword, {2, 1, 0, 0}, 1},  {kGoldStone, kSword, {1, 2, 0, 0}, 1},
        {kStone, kSword, {0, 0, 0, 0}, 3},      {kGoldStone, kSword, {0, 0, 0, 0}, 3},
        {kStone, kSword, {kStone, 0, 0, 0}, 3}, {kStone, kSword, {kStone, 2, 0, 0}, 1},
        {kRingStone, kSword, {1, 1, 1, 1}, 2},  {kStone, kRod, {1, 0, 0, 0}, 0},
    };
    for (const Case& c : cases)
    {
        // Cell 5 is overwritten on each pass, so no socket of an earlier case carries over.
        Put(5, c.item, 1, c.sockets);
        const std::string call = "player.CanAttachVarek(" + std::to_string(c.stone) + ", 5)";
        EXPECT_EQ(Repr(call), std::to_string(c.result))
            << c.stone << " on " << c.item << " " << c.sockets[0] << "," << c.sockets[1];
    }
    // This sword would take the stone in a bag cell. Cell 181 lies in the equipment range, so both
    // position forms answer 5.
    Put(TItemPos{INVENTORY, 181}, kSword, 1, {1, 0, 0, 0});
    EXPECT_EQ(Repr("player.CanAttachVarek(200, 181), player.CanAttachVarek(200, player.EQUIPMENT, 181)"), "(5, 5)");
    // An unknown stone and an empty cell raise rather than return a code. The text begins with a
    // small "can't" here and a capital one in the detach and unlock calls.
    EXPECT_EQ(Error("player.CanAttachVarek(999, 5)"), "\"RuntimeError: can't find item data\"");
    EXPECT_EQ(Error("player.CanAttachVarek(200, 6)"), "\"RuntimeError: can't find item data\"") << "empty cell";
}

TEST_F(PlayerModuleItemTest, RefiningDetachingAndUnlocking)
{
    Put(5, kSword);
    Put(6, kRod);
    Put(7, kPotion);
    Put(TItemPos{INVENTORY, 190}, kSword);
    // Scroll 300 gives 1 for the sword, 7 for the rod and 5 for the potion. A scroll of another
    // kind, an unknown scroll and an empty cell give 0. The last call uses an unknown scroll on
    // worn cell 190 and still gives 6, so the check for worn items comes before the scroll lookup.
    EXPECT_EQ(Repr("player.CanRefine(300, 5), player.CanRefine(300, 6), player.CanRefine(300, 7), "
                   "player.CanRefine(310, 5), player.CanRefine(999, 5), player.CanRefine(300, 8), "
                   "player.CanRefine(999, 190)"),
              "(1, 7, 5, 0, 0, 0, 6)");

    // Detaching needs something to take out: a stone number in a sword's socket, not the open
    // markers 1 and 2, or a nonzero socket 1 on a sash.
    Put(5, kSword, 1, {kStone, 1, 0, 0});
    Put(6, kSword, 1, {2, 1, 0, 0});
    Put(7, kSash, 1, {0, 40, 0, 0});
    Put(8, kSash, 1, {0, 0, 0, 0});
    // Each scroll works on its own kind of item: 39046 is refused for the sword in cell 5 and 310
    // for the filled sash in cell 7.
    EXPECT_EQ(Repr("player.CanDetach(310, 5), player.CanDetach(310, 6), player.CanDetach(300, 5), "
                   "player.CanDetach(39046, 7), player.CanDetach(39046, 8), player.CanDetach(39046, 5), "
                   "player.CanDetach(310, 7)"),
              "(1, 0, 0, 1, 0, 0, 0)");
    EXPECT_EQ(Error("player.CanDetach(999, 5)"), "\"RuntimeError: Can't find item data\"");
    EXPECT_EQ(Error("player.CanDetach(310, 9)"), "\"RuntimeError: Can't find item data\"");

    Put(9, kBox);
    // The box opens only with the key. A sword as target or a scroll as key answers 0, while an
    // unknown key or an empty cell raises.
    EXPECT_EQ(Repr("player.CanUnlock(320, 9), player.CanUnlock(320, 5), player.CanUnlock(300, 9)"), "(1, 0, 0)");
    EXPECT_EQ(Error("player.CanUnlock(999, 9)"), "\"RuntimeError: Can't find item data\"");
    EXPECT_EQ(Error("player.CanUnlock(320, 10)"), "\"RuntimeError: Can't find item data\"");
}

TEST_F(PlayerModuleItemTest, PricesGradesAndValue)
{
    Put(0, kArrow, 200);
    Put(1, kPotion, 3);
    Put(2, kSword);
    Put(3, kPotion, 1, {0, 0, 0, 5});
    // 200 arrows at 50 per gold make 4, three potions at 100 make 300, and an empty cell is worth
    // 0.
    EXPECT_EQ(Repr("player.GetISellItemPrice(0), player.GetISellItemPrice(1), player.GetISellItemPrice(9)"),
              "(4, 300, 0)");
    // The 9 matches the "+9" in the sword's name; the potion has no such ending and gets 0.
    EXPECT_EQ(Repr("player.GetItemGrade(2), player.GetItemGrade(1)"), "(9, 0)");
    EXPECT_EQ(Error("player.GetItemGrade(9)"), "\"RuntimeError: Can't find item data\"");
    // The potion in cell 3 is worth no more than those in cell 1, yet the 5 in its socket 3 makes
    // it valuable.
    EXPECT_EQ(Repr("player.IsValuableItem(1), player.IsValuableItem(2), player.IsValuableItem(3)"), "(0, 1, 1)");

    TItemData data;
    data.vnum = kPotion;
    data.count = 1;
    data.anti_flags = 0x2;
    m_player.SetItemData(TItemPos{INVENTORY, 4}, data);
    // A flag counts whether it sits on the item, as 0x2 does in cell 4, or on the prototype, as
    // 0x40 does for the sword. An empty cell answers 0 even for a full mask.
    EXPECT_EQ(Repr("player.IsAntiFlagBySlot(4, 2), player.IsAntiFlagBySlot(4, 4), player.IsAntiFlagBySlot(2, 0x40), "
                   "player.IsAntiFlagBySlot(1, 2, 0x40), player.IsAntiFlagBySlot(9, 0xFFFF)"),
              "(1, 0, 1, 1, 0)");
}

TEST_F(PlayerModuleItemTest, BeltCellsOpenByGrade)
{
    EXPECT_EQ(Repr("player.IsEquippingBelt(), player.IsAvailableBeltInventoryCell(252)"), "(0, 0)");
    // Cell 204 is where a worn belt is looked for. Until it is filled, the belt cells stay closed.
    Put(TItemPos{EQUIPMENT, 204}, kBelt);
    EXPECT_EQ(Repr("player.IsEquippingBelt()"), "1");
    // The scan starts before the first belt cell, 252, to catch cells opened too early. A belt
    // whose first value is 4 opens six cells that are not one run: 255 stays closed between 254
    // and 256.
    std::string open;
    for (int cell = 250; cell < 270; ++cell)
        if (Repr("player.IsAvailableBeltInventoryCell(" + std::to_string(cell) + ")") == "1")
            open += std::to_string(cell) + " ";
    EXPECT_EQ(open, "252 253 254 256 257 258 ");
}

TEST_F(PlayerModuleItemTest, SlotRangesAndSlotTypes)
{
    // range leaves out its end, so the equipment cells run from 180 to 234.
    EXPECT_EQ(Repr("[c for c in range(300) if player.IsEquipmentSlot(c)] == list(range(180, 235))"), "True");
    EXPECT_EQ(Repr("[c for c in range(300) if player.IsCostumeSlot(c)]"), "[199, 200, 201, 202, 203, 204]");
    // Cell 234 is the last one accepted, and the same cell number in window 2 is refused, so the
    // window is part of the test.
    EXPECT_EQ(Repr("player.IsDSEquipmentSlot(1, 222), player.IsDSEquipmentSlot(1, 234), "
                   "player.IsDSEquipmentSlot(1, 235), player.IsDSEquipmentSlot(2, 222)"),
              "(1, 1, 0, 0)");
    // Slot types without an inventory window, including 18, 25 and the negative one, fall back to
    // 0.
    EXPECT_EQ(Repr("[player.SlotTypeToInvenType(t) for t in (1, 8, 11, 12, 16, 17, 18, 25, -1)]"),
              "[1, 0, 5, 7, 11, 12, 0, 0, 0]");
}

TEST_F(PlayerModuleItemTest, DragonSoulRefineRequests)
{
    // A request has one fixed size in bytes, however many entries are filled, so counting records
    // is enough to see that one was queued.
    constexpr int kRecord = 47;
    Run("player.SendDragonSoulRefine(player.DRAGON_SOUL_REFINE_CLOSE)");
    EXPECT_EQ(Queued(), kRecord);
    // Keys are entry indices from 0 to 14, and each value is a window and a cell.
    Run("player.SendDragonSoulRefine(player.DS_SUB_HEADER_DO_REFINE, {0: (5, 10), 14: (1, 3)})");
    EXPECT_EQ(Queued(), 2 * kRecord);
    Run("player.SendDragonSoulRefine(player.DS_SUB_HEADER_DO_UPGRADE, 'not a dict')");
    EXPECT_EQ(Queued(), 3 * kRecord) << "a second argument that is not a dictionary fills nothing";
    // The refine window's entries carry the placed count after the position; it is not sent.
    Run("player.SendDragonSoulRefine(player.DS_SUB_HEADER_DO_UPGRADE, {0: (5, 10, 1), 1: (5, 300, 2)})");
    EXPECT_EQ(Queued(), 4 * kRecord);
    // In turn: an index past 14, a value that is not a tuple, a tuple that is too short, a cell
    // that is not a number, and a key that is not a number.
    for (const char* call :
         {"player.SendDragonSoulRefine(2, {15: (5, 10)})", "player.SendDragonSoulRefine(2, {0: 5})",
          "player.SendDragonSoulRefine(2, {0: (5,)})", "player.SendDragonSoulRefine(2, {0: (5, 'x')})",
          "player.SendDragonSoulRefine(2, {'a': (5, 1)})"})
        EXPECT_EQ(Repr(call), "None") << call;
    EXPECT_EQ(Queued(), 4 * kRecord) << "a bad dictionary sends nothing";
    EXPECT_EQ(Repr("player.IsRefineGradeScroll(3), player.IsRefineGradeScroll()"), "(None, None)");
}

TEST_F(PlayerModuleItemTest, ItemLinks)
{
    EXPECT_EQ(Repr("player.GetItemLink(0)"), "''") << "an empty cell";
    TItemData unknown;
    unknown.vnum = 99999;
    unknown.count = 1;
    m_player.SetItemData(TItemPos{INVENTORY, 2}, unknown);
    EXPECT_EQ(Repr("player.GetItemLink(2)"), "''") << "an item without a prototype";
    EXPECT_EQ(Repr("player.GetItemLink()"), "None");

    TItemData data;
    data.vnum = kPotion;
    data.count = 1;
    data.flags = 4;
    m_player.SetItemData(TItemPos{INVENTORY, 0}, data);
    // The link holds the vnum, flags, four sockets, transmutation and seven attribute pairs.
    // Numbers are in hexadecimal, so 27001 appears as 6979.
    EXPECT_EQ(Repr("player.GetItemLink(0)"),
              "'|cffffc700|Hitem:6979:4:0:0:0:0:0:0:0:0:0:0:0:0:0:0:0:0:0:0:0|h[Red Potion]|h|r'");

    // Sockets print as unsigned hexadecimal, so -1 becomes ffffffff. Attribute types are
    // hexadecimal too, but their values are signed decimal: {255, -5} becomes ff:-5.
    data.alSockets[0] = -1;
    data.transmutation = 0xABC;
    data.aAttr[0] = {255, -5};
    data.aAttr[6] = {126, 8};
    m_player.SetItemData(TItemPos{BOOK_INVENTORY, 4}, data);
    EXPECT_EQ(Repr("player.GetItemLink(player.BOOK_INVENTORY, 4)"),
              "'|cffffc700|Hitem:6979:4:ffffffff:0:0:0:abc:ff:-5:0:0:0:0:0:0:0:0:0:0:7e:8|h[Red Potion]|h|r'")
        << "rarity 8 is no rarity";

    struct Rarity
    {
        int16_t value;
        const char* prefix;
    };
    // The value of attribute 126 in the last place selects colour and title for 1 to 7; the case
    // above shows that 8 falls back to the plain colour. The two escaped bytes are the UTF-8 form
    // of a dotless i.
    const Rarity rarities[] = {
        {1, "|cff00DDFA|H%s|h[Nadir "},    {2, "|cffF5B800|H%s|h[Parlak "},          {3, "|cffF4F30A|H%s|h[Nadide "},
        {4, "|cff04E000|H%s|h[Epik "},     {5, "|cff524FFF|H%s|h[Destans\xC4\xB1 "}, {6, "|cffD611BE|H%s|h[Kadim "},
        {7, "|cffE80F00|H%s|h[Efsanevi "},
    };
    for (const Rarity& r : rarities)
    {
        TItemData rare;
        rare.vnum = kPotion;
        rare.aAttr[6] = {126, r.value};
        m_player.SetItemData(TItemPos{INVENTORY, 1}, rare);
        const std::string target = "item:6979:0:0:0:0:0:0:0:0:0:0:0:0:0:0:0:0:0:0:7e:" + std::to_string(r.value);
        std::string expected = r.prefix;
        // Each prefix contains %s exactly once, where the link target belongs, so find cannot
        // miss.
        expected.replace(expected.find("%s"), 2, target);
        EXPECT_EQ(Repr("player.GetItemLink(1)"), "'" + expected + "Red Potion]|h|r'") << r.value;
    }

    // 1256 is the Arabic code page. The link parts are then laid out in reverse order, and
    // TearDown restores the page even if the check fails.
    SetDefaultCodePage(1256);
    EXPECT_EQ(Repr("player.GetItemLink(0)"),
              "' |h|r[Red Potion]|cffffc700|Hitem:6979:4:0:0:0:0:0:0:0:0:0:0:0:0:0:0:0:0:0:0:0|h'")
        << "right-to-left text carries no rarity colour";
}
} // namespace
