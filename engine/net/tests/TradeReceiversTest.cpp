// The game-phase receivers of the shops, the trade window, the switchbot and change look, fed
// with recorded bytes (no socket): what they store and which game-window methods they call.
#include "SessionFixture.h"

#include "GameRecordsTrade.h"

#include "gamedata/PythonChangeLook.h"
#include "gamedata/PythonExchange.h"
#include "gamedata/PythonShop.h"
#include "gamedata/PythonSwitchbot.h"

#include <cstring>

using namespace protocolpeer;
namespace rec = protocolpeer::records;

namespace
{
constexpr int kGame = CPythonNetworkStream::PHASE_WINDOW_GAME;

std::vector<uint8_t> Join(std::initializer_list<std::vector<uint8_t>> parts)
{
    // Plain concatenation with no padding, so the result reads like a stream in which records
    // follow one another directly.
    std::vector<uint8_t> all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// One 137-byte shop slot: vnum, count, price, ten price items (the last one set), the stock
// position and display byte, four sockets (the first set), seven attributes (the first set).
std::vector<uint8_t> ShopItem(uint32_t vnum, int64_t price = 0)
{
    // The parts add up to 4 + 4 + 8 + 80 + 4 + 16 + 21 = 137 bytes. The last price item carries
    // vnum + 1, so slot 1005 asks for item 1006; a layout shifted by even one byte would spoil
    // that value, the socket -7 or the attribute 300.
    return ByteWriter()
        .U32(vnum)
        .U32(1)
        .I64(price)
        .Zeros(72)
        .U32(vnum + 1)
        .U32(2)
        .Zeros(4)
        .I32(-7)
        .Zeros(12)
        .U8(3)
        .U16(300)
        .Zeros(18)
        .Bytes();
}

std::vector<uint8_t> ShopRecord(uint8_t subheader, const std::vector<uint8_t>& body)
{
    // The two length bytes are written as 0 and filled in by PatchLength16 once the body is known.
    // With header and sub-header that makes 4 bytes in front of the body.
    return ByteWriter().U8(38).U16(0).U8(subheader).Raw(body).PatchLength16().Bytes();
}

std::vector<uint8_t> ShopStart(uint32_t ownerVid, uint32_t firstVnum)
{
    ByteWriter body;
    body.U32(ownerVid);
    // Slots get rising vnums, so a lookup also proves the position: with a first vnum of 1000,
    // slot 39 holds 1039. The body comes to 4 + 40 * 137 = 5484 bytes.
    for (uint32_t slot = 0; slot < 40; ++slot)
        body.Raw(ShopItem(firstVnum + slot));
    return ShopRecord(0, body.Bytes());
}

// A trade record of the peer with one item's display position, count, first socket, last
// attribute and transmutation.
std::vector<uint8_t> Exchange(uint8_t subheader, bool isMe, uint64_t argument, uint16_t displayPos = 0,
                              uint32_t count = 0, int32_t socket0 = 0, uint8_t attrType = 0, int16_t attrValue = 0,
                              uint32_t transmutation = 0)
{
    // The meaning of argument depends on the sub-header: an item's vnum for 1, a position for 2,
    // an amount of money for 3. The item fields count just for 1, hence the zero defaults.
    rec::Item item;
    item.window = 0;
    item.cell = displayPos;
    item.count = count;
    item.sockets[0] = socket0;
    item.attrs[6] = {attrType, attrValue};
    item.transmutation = transmutation;
    return rec::Exchange(subheader, isMe, argument, item);
}

class TradeReceivers : public SessionFixture
{
protected:
    void SetUp() override
    {
        // The order is needed: the phase has to be active before RunPhaseProcess can work on it,
        // and the calls from that first pass are forgotten so that tests compare against an empty
        // list.
        SessionFixture::SetUp();
        // The phase switch asks for a status refresh: the first pass runs it before the records.
        stream.SetGamePhase();
        stream.RunPhaseProcess();
        Window(kGame).Forget();
    }

    void Feed(const std::vector<uint8_t>& bytes)
    {
        // Puts the bytes straight into the receive buffer; nothing is handled until a phase pass
        // runs.
        ASSERT_TRUE(stream.PushRecvBytes(bytes.data(), static_cast<int>(bytes.size())));
    }

    void Drain()
    {
        // One pass may leave records behind, so passes repeat until the buffer stops shrinking.
        // The -1 cannot equal a size and forces the first pass. An incomplete record therefore
        // ends the loop instead of hanging it.
        int before = -1;
        while (before != stream.GetRecvBufferSize())
        {
            before = stream.GetRecvBufferSize();
            stream.RunPhaseProcess();
        }
    }

    // Feeds the records followed by a ping, runs the game phase, and tells whether the ping was
    // reached (its answer queued): the records before it were consumed whole.
    bool FeedAndReachPing(const std::vector<uint8_t>& bytes)
    {
        const int before = stream.GetSendPendingSize();
        Feed(Join({bytes, rec::Ping()}));
        Drain();
        // The answer to a ping takes one byte. Exactly one more pending byte also means that the
        // records under test queued no answer themselves, and an empty buffer means that none was
        // left half read.
        return stream.GetSendPendingSize() == before + 1 && stream.GetRecvBufferSize() == 0;
    }

    uint32_t ShopVnum(uint32_t position) const
    {
        const TShopItemData* item = nullptr;
        // Gives 0 for a position that cannot be read as well as for an empty slot.
        return shop.GetItemData(position, &item) ? item->item.vnum : 0;
    }

    CPythonShop shop;
    CPythonExchange exchange;
    CPythonSwitchbot switchbot;
    CPythonChangeLook changeLook;
};

TEST_F(TradeReceivers, ShopStartFillsTheFirstTab)
{
    // Puts something into the stock beforehand; otherwise finding it empty after the start would
    // prove nothing.
    shop.AddPrivateShopItemStock(TItemPos{1, 1}, 0, 5);
    ASSERT_TRUE(FeedAndReachPing(ShopStart(77, 1000)));
    EXPECT_EQ(ShopVnum(0), 1000u);
    EXPECT_EQ(ShopVnum(39), 1039u);
    EXPECT_TRUE(shop.GetPrivateShopStock().empty()) << "a shop start clears the shop";
    const TShopItemData* item = nullptr;
    ASSERT_TRUE(shop.GetItemData(uint32_t(5), &item));
    // The unary plus turns the field into a temporary value, because EXPECT_EQ takes its arguments
    // by reference and a field of a packed struct cannot be bound that way. Slot 5 holds 1005, so
    // its last price item is 1006.
    EXPECT_EQ(+item->item.priceItems[9].vnum, 1006u);
    EXPECT_EQ(+item->alSockets[0], -7);
    EXPECT_EQ(+item->aAttr[0].sValue, 300);
    EXPECT_EQ(Window(kGame).Calls(), "[('StartShop', 77)]");
}

TEST_F(TradeReceivers, TabbedShopStartReadsEveryTab)
{
    ByteWriter body;
    body.U32(88).U8(2);
    for (int tab = 0; tab < 2; ++tab)
    {
        // A tab is a 32-byte name, a coin type byte and 40 slots: 32 + 1 + 40 * 137 = 5513 bytes.
        body.Text(tab == 0 ? "Swords" : "Shields", 32).U8(uint8_t(tab));
        for (uint32_t slot = 0; slot < 40; ++slot)
            body.Raw(ShopItem(2000 + 100 * tab + slot));
    }
    const std::vector<uint8_t> record = ShopRecord(10, body.Bytes());
    // Checks the test's own record first, 11035 bytes, so that a slip in the helpers is not
    // mistaken for one in the receiver.
    ASSERT_EQ(record.size(), 4u + 4 + 1 + 2 * 5513);
    ASSERT_TRUE(FeedAndReachPing(record));
    EXPECT_EQ(shop.GetTabCount(), 2);
    EXPECT_STREQ(shop.GetTabName(0), "Swords");
    EXPECT_STREQ(shop.GetTabName(1), "Shields");
    EXPECT_EQ(shop.GetTabCoinType(1), SHOP_COIN_TYPE_SECONDARY_COIN);
    // Positions run on across tabs: 45 is slot 5 of the second tab, whose vnums start at 2100.
    EXPECT_EQ(ShopVnum(45), 2105u);
    EXPECT_EQ(Window(kGame).Calls(), "[('StartShop', 88)]");
}

TEST_F(TradeReceivers, ShopUpdatesErrorsAndUnknownSubHeaders)
{
    // The update names position 41, beyond the 40 slots of the first tab. The end of the shop
    // comes last, and the item can still be read afterwards, so EndShop does not clear the slots.
    ASSERT_TRUE(FeedAndReachPing(Join({
        ShopRecord(2, Join({{41}, ShopItem(3333)})),
        ShopRecord(3, ByteWriter().I64(5'000'000'000LL).Bytes()),
        ShopRecord(6, {}),
        ShopRecord(12, {}),
        ShopRecord(1, {}),
    })));
    EXPECT_EQ(ShopVnum(41), 3333u);
    EXPECT_EQ(Window(kGame).Calls(), "[('RefreshShop',), ('SetShopSellingPrice', 5000000000), "
                                     "('OnShopError', 'SOLDOUT'), ('OnShopError', 'NOT_ENOUGH_ITEM'), ('EndShop',)]");

    testing::internal::CaptureStderr();
    // An unknown sub-header is logged, yet its record is consumed by its length, so the ping
    // behind it is still answered.
    const bool reached = FeedAndReachPing(ShopRecord(4, {}));
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(reached);
    EXPECT_NE(log.find("CPythonNetworkStream::RecvShopPacket: Unknown subheader"), std::string::npos) << log;
}

TEST_F(TradeReceivers, ShortShopRecordsAreDroppedWhole)
{
    // Makes slot 0 empty, so the vnum 1 of the short start would be noticed if it were stored.
    shop.SetItemData(0, TShopItemData{});
    // The body has 4 + 137 = 141 bytes where a start needs 5484.
    const std::vector<uint8_t> shortStart = ShopRecord(0, ByteWriter().U32(77).Raw(ShopItem(1)).Bytes());
    // Three tabs are announced, which would take 5 + 3 * 5513 = 16544 bytes, but the body ends
    // after one tab heading, at 38 bytes.
    const std::vector<uint8_t> tabsBeyondTheBody =
        ShopRecord(10, ByteWriter().U32(88).U8(3).Text("Only one", 32).U8(0).Bytes());
    const std::vector<uint8_t> noSubHeader = ByteWriter().U8(38).U16(3).Bytes();
    testing::internal::CaptureStderr();
    // Sent together on purpose: each short record must be skipped by exactly its own length for
    // the next one to be recognised.
    const bool reached = FeedAndReachPing(Join({shortStart, tabsBeyondTheBody, noSubHeader}));
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(reached);
    EXPECT_NE(log.find("sub-header 0 with a body of 141 bytes is too short"), std::string::npos) << log;
    EXPECT_NE(log.find("sub-header 10 with a body of 38 bytes is too short"), std::string::npos) << log;
    EXPECT_NE(log.find("a record of 3 bytes has no sub-header"), std::string::npos) << log;
    EXPECT_EQ(ShopVnum(0), 0u);
    // Still the single tab from before, so the announced count of 3 was not taken over either.
    EXPECT_EQ(shop.GetTabCount(), 1);
    EXPECT_EQ(Window(kGame).Calls(), "[]");
}

TEST_F(TradeReceivers, ShopSignsShowAndHideAndMarkTheOwnShop)
{
    // The signs are compared with this index: 500 switches the player's own shop state, while 9
    // belongs to someone else and produces window calls alone.
    player.SetMainCharacterIndex(500);
    ASSERT_TRUE(FeedAndReachPing(Join({
        rec::ShopSign(9, "Cheap swords"),
        rec::ShopSign(500, "Mine"),
    })));
    EXPECT_TRUE(player.IsOpenPrivateShop());
    ASSERT_TRUE(FeedAndReachPing(Join({
        rec::ShopSign(9, ""),
        rec::ShopSign(500, ""),
    })));
    EXPECT_FALSE(player.IsOpenPrivateShop());
    EXPECT_EQ(Window(kGame).Calls(),
              "[('BINARY_PrivateShop_Appear', 9, 'Cheap swords'), ('BINARY_PrivateShop_Appear', 500, 'Mine'), "
              "('BINARY_PrivateShop_Disappear', 9), ('BINARY_PrivateShop_Disappear', 500)]");
}

TEST_F(TradeReceivers, ATradeFromStartToEnd)
{
    player.SetName("Hero");
    player.SetStatus(CPythonPlayer::POINT_LEVEL, 42);
    // Leftovers of an earlier trade, which the start below has to clear on both sides.
    exchange.SetTargetName("old partner");
    exchange.SetItemToSelf(1, 9, 9);

    ASSERT_TRUE(FeedAndReachPing(Exchange(0, false, 1234)));
    EXPECT_TRUE(exchange.IsTrading());
    EXPECT_STREQ(exchange.GetNameFromSelf(), "Hero");
    EXPECT_EQ(exchange.GetLevelFromSelf(), 42u);
    EXPECT_STREQ(exchange.GetNameFromTarget(), "");
    EXPECT_EQ(exchange.GetItemVnumFromSelf(1), 0u);

    // Position 23 is the last one accepted, so the item at 24 is dropped without disturbing the
    // records after it. The item at 3 fills the last of its seven attributes and a negative value,
    // and the money does not fit into 32 bits.
    ASSERT_TRUE(FeedAndReachPing(Join({
        Exchange(1, true, 19, 3, 2, 28, 5, -5, 444),
        Exchange(1, false, 27, 23, 1, 0, 0, 0, 0),
        Exchange(1, false, 99, 24, 1), // beyond the last position: ignored
        Exchange(3, false, 1'000'000'000'000ULL),
        Exchange(4, true, 1),
    })));
    EXPECT_EQ(exchange.GetItemVnumFromSelf(3), 19u);
    EXPECT_EQ(exchange.GetItemCountFromSelf(3), 2u);
    EXPECT_EQ(exchange.GetItemVarekSocketFromSelf(3, 0), 28);
    uint8_t type = 0;
    int16_t value = 0;
    exchange.GetItemAttributeFromSelf(3, 6, &type, &value);
    EXPECT_EQ(type, 5);
    EXPECT_EQ(value, -5);
    EXPECT_EQ(exchange.GetItemTransmutation(3, true), 444u);
    EXPECT_EQ(exchange.GetItemVnumFromTarget(23), 27u);
    EXPECT_EQ(exchange.GetElkFromTarget(), 1'000'000'000'000LL);
    EXPECT_TRUE(exchange.GetAcceptFromSelf());
    EXPECT_FALSE(exchange.GetAcceptFromTarget());
    // The refresh may still be waiting as a flag or may already have been delivered, depending on
    // the passes Drain has made.
    EXPECT_TRUE(stream.IsRefreshRequested(CPythonNetworkStream::REFRESH_EXCHANGE) ||
                Window(kGame).Received("('RefreshExchange',)"));

    // For sub-header 2 the argument is a position, here 3. The removal clears the vnum and not the
    // sockets, so a reader must look at the vnum to tell whether a place is filled.
    ASSERT_TRUE(FeedAndReachPing(Join({Exchange(2, true, 3), Exchange(5, false, 0)})));
    EXPECT_EQ(exchange.GetItemVnumFromSelf(3), 0u);
    EXPECT_EQ(exchange.GetItemVarekSocketFromSelf(3, 0), 28) << "a removed item keeps its sockets";
    EXPECT_FALSE(exchange.IsTrading());
    EXPECT_EQ(exchange.GetItemVnumFromTarget(23), 27u) << "the end keeps the last trade readable";
    EXPECT_TRUE(Window(kGame).Received("('StartExchange',)"));
    EXPECT_TRUE(Window(kGame).Received("('EndExchange',)"));
}

TEST_F(TradeReceivers, SwitchbotTableItemsAndMaxima)
{
    TSwitchbotTable table{};
    table.active[1] = 1;
    table.finished[4] = 1;
    table.alternatives[1][1].attributes[2] = TSwitchbotAttribute{9, -12};
    std::vector<uint8_t> tableBytes(sizeof(table));
    // The record body is the struct's memory as it stands, so TSwitchbotTable must keep exactly
    // the layout that is sent; a reordered or resized field changes the protocol.
    std::memcpy(tableBytes.data(), &table, sizeof(table));
    // Slot 2 with count 3, four sockets and seven attributes, 46 bytes in all. The second value is
    // not checked below.
    const std::vector<uint8_t> item =
        ByteWriter().U8(2).U32(0xDEADBEEF).U32(3).I32(11).I32(22).I32(33).I32(44).U8(7).U16(70).Zeros(18).Bytes();
    // Entries take nine bytes: two key bytes, three of padding and a 32-bit maximum. The key 0, 5
    // appears twice, and the later 12 replaces 40000.
    const std::vector<uint8_t> maxima = ByteWriter()
                                            .U8(0)
                                            .U8(5)
                                            .Zeros(3)
                                            .I32(40000)
                                            .U8(0)
                                            .U8(5)
                                            .Zeros(3)
                                            .I32(12)
                                            .U8(3)
                                            .U8(1)
                                            .Zeros(3)
                                            .I32(7)
                                            .Zeros(8) // fewer than nine bytes: not an entry
                                            .Bytes();
    // A maximum from before the record, to show that old entries do not survive a new list.
    switchbot.AddAttributeMaxValue(TSwitchbotAttributeMax{6, 6, {}, 6});

    ASSERT_TRUE(FeedAndReachPing(Join({rec::Switchbot(0, tableBytes), rec::Switchbot(1, item),
                                       rec::Switchbot(2, maxima), rec::Switchbot(9, {1, 2, 3})})));
    EXPECT_TRUE(switchbot.IsActive(1));
    EXPECT_TRUE(switchbot.IsFinished(4));
    EXPECT_EQ(+switchbot.GetAttribute(1, 1, 2).sValue, -12);
    const TItemPos pos{SWITCHBOT, 2};
    EXPECT_EQ(player.GetItemCount(pos), 3u);
    EXPECT_EQ(player.GetItemVarekSocket(pos, 3), 44);
    uint8_t type = 0;
    int16_t value = 0;
    player.GetItemAttribute(pos, 0, &type, &value);
    EXPECT_EQ(type, 7);
    EXPECT_EQ(value, 70);
    EXPECT_EQ(switchbot.GetAttributeMaxValue(0, 5), 12);
    EXPECT_EQ(switchbot.GetAttributeMaxValue(3, 1), 7);
    EXPECT_EQ(switchbot.GetAttributeMaxValue(6, 6), 0) << "the maxima are replaced as a whole";
    // The table and the item refresh the window; the maxima and the unknown sub-header 9 cause no
    // call.
    EXPECT_EQ(Window(kGame).Calls(), "[('RefreshSwitchbotWindow',), ('RefreshSwitchbotItem', 2)]");
}

TEST_F(TradeReceivers, SwitchbotRecordsOfTheWrongSizeAreRefused)
{
    struct Case
    {
        const char* name;
        std::vector<uint8_t> record;
    };
    // The item body has 45 bytes, one fewer than a full item, which shows that the size must match
    // exactly.
    const Case cases[] = {
        {"item of 52 bytes", rec::Switchbot(1, std::vector<uint8_t>(45, 0))},
        {"table of 228 bytes", rec::Switchbot(0, std::vector<uint8_t>(221, 0))},
        {"no sub-header", ByteWriter().U8(163).U16(5).U16(0).Bytes()},
    };
    for (const Case& c : cases)
    {
        testing::internal::CaptureStderr();
        // Does not use FeedAndReachPing, because a refused record is judged by its log line and an
        // empty buffer, not by whether the ping was answered.
        Feed(Join({c.record, rec::Ping()}));
        Drain();
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_NE(log.find("does not handle this header (header: 163"), std::string::npos) << c.name << log;
        EXPECT_EQ(stream.GetRecvBufferSize(), 0) << c.name;
    }
    EXPECT_EQ(Window(kGame).Calls(), "[]");
}

TEST_F(TradeReceivers, ChangeLookFollowsTheServer)
{
    // The third argument is the slot. Slot 3 lies past the three that exist, so nothing is stored
    // for it, but the window is still told through ChangeLookAdd.
    ASSERT_TRUE(FeedAndReachPing(Join({
        rec::ChangeLook(0, 25000, 0, 0, 0), rec::ChangeLook(2, 0, 1, 5, 12), rec::ChangeLook(2, 0, 0, 1, 7),
        rec::ChangeLook(2, 0, 3, 1, 8), // no fourth slot
    })));
    uint8_t window = 0;
    uint16_t cell = 0;
    EXPECT_EQ(changeLook.GetCost(), 25000);
    ASSERT_TRUE(changeLook.GetAttachedItem(1, &window, &cell));
    // The record gave 5 in front of the cell 12, yet the slot reports window 1.
    EXPECT_EQ(window, 1);
    EXPECT_EQ(cell, 12);

    ASSERT_TRUE(FeedAndReachPing(Join({rec::ChangeLook(3, 0, 1, 0, 0)})));
    // An emptied slot can still be queried and reports cell 0, so success of GetAttachedItem does
    // not mean that something is attached. Slot 0 keeps its cell 7.
    ASSERT_TRUE(changeLook.GetAttachedItem(1, &window, &cell));
    EXPECT_EQ(cell, 0);
    ASSERT_TRUE(changeLook.GetAttachedItem(0, &window, &cell));
    EXPECT_EQ(cell, 7);

    ASSERT_TRUE(FeedAndReachPing(rec::ChangeLook(3, 0, 7, 0, 0)));
    ASSERT_TRUE(changeLook.GetAttachedItem(0, &window, &cell));
    EXPECT_EQ(cell, 0) << "a remove beyond the slots empties them all";
    EXPECT_EQ(changeLook.GetCost(), 25000);

    // Refine is sent before close, as closing resets the cost to 0. The unknown sub-header 9 adds
    // no call.
    ASSERT_TRUE(FeedAndReachPing(
        Join({rec::ChangeLook(4, 0, 0, 0, 0), rec::ChangeLook(1, 0, 0, 0, 0), rec::ChangeLook(9, 0, 0, 0, 0)})));
    EXPECT_EQ(changeLook.GetCost(), 0);
    EXPECT_EQ(Window(kGame).Calls(), "[('ChangeLookOpen',), ('ChangeLookAdd', 1), ('ChangeLookAdd', 0), "
                                     "('ChangeLookAdd', 3), ('ChangeLookRemove', 1), ('ChangeLookRemove', 7), "
                                     "('ChangeLookRefine',), ('ChangeLookClose',)]");
}
} // namespace

namespace
{
// A refine dialog whose first filled places hold the materials 500, 501, ... with counts 1, 2, ...
rec::RefineDialog Refine(uint8_t type, uint8_t cell, uint32_t resultVnum, uint8_t materialCount, int64_t cost,
                         int32_t probability, uint32_t filled)
{
    // The announced count and the number of filled places are set separately, so a test can claim
    // 200 materials while the ten places hold real ones.
    rec::RefineDialog dialog;
    dialog.type = type;
    dialog.cell = cell;
    dialog.resultVnum = resultVnum;
    dialog.materialCount = materialCount;
    dialog.cost = cost;
    dialog.probability = probability;
    for (uint32_t i = 0; i < filled; ++i)
        dialog.materials[i] = {500 + i, i + 1};
    return dialog;
}

rec::ItemShopItem ItemShopItem(uint32_t first)
{
    // The values differ from one another, so two fields swapped by the receiver would show in the
    // call.
    return rec::ItemShopItem{first, 2, 3'000'000'000LL, 4, 5, 6, 7, 8, 9, 10};
}

rec::ItemShopLogEntry ItemShopLogEntry()
{
    return rec::ItemShopLogEntry{"buyer", "item", "date", 11, 12, 13, 14};
}
} // namespace

TEST_F(TradeReceivers, RefineDialogsListTheirMaterials)
{
    // The first record opens the dialog with four values; the newer form adds its type at the end,
    // 3 and then 1. The second dialog has no materials and goes directly on to the third.
    ASSERT_TRUE(FeedAndReachPing(Join({
        rec::RefineInformation(Refine(0, 7, 1234, 2, 5'000'000'000LL, 60, 2)),
        rec::RefineInformationNew(Refine(3, 8, 99, 0, 10, 100, 0)),
        rec::RefineInformationNew(Refine(1, 9, 98, 200, 10, 100, 10)),
    })));
    const std::string calls = Window(kGame).Calls();
    // Comparing the position with 0 checks the beginning of the call list alone; its end is
    // checked separately below.
    EXPECT_EQ(calls.find("[('OpenRefineDialog', 7, 1234, 5000000000, 60), ('AppendMaterialToRefineDialog', 500, 1), "
                         "('AppendMaterialToRefineDialog', 501, 2), ('OpenRefineDialog', 8, 99, 10, 100, 3), "
                         "('OpenRefineDialog', 9, 98, 10, 100, 1), ('AppendMaterialToRefineDialog', 500, 1)"),
              0u)
        << calls;
    // The count of 200 is cut to the ten places: the last material is 500 + 9 with count 10, and
    // the closing bracket proves that nothing follows it.
    EXPECT_NE(calls.find("('AppendMaterialToRefineDialog', 509, 10)]"), std::string::npos)
        << "a count above ten shows the ten materials";
}

TEST_F(TradeReceivers, EquipmentViewShowsEverySlot)
{
    std::vector<rec::Item> slots(5);
    slots[4].vnum = 150;
    slots[4].count = 1;
    slots[4].sockets[0] = -3;
    slots[4].attrs[0] = {2, 65};
    // Five slots are given, but the dialog is filled up to slot 41, with seven attributes for the
    // last one too. Empty slots are sent as zeros, which overwrites whatever the dialog showed
    // before.
    ASSERT_TRUE(FeedAndReachPing(rec::EquipmentView(31, slots)));
    const std::string calls = Window(kGame).Calls();
    EXPECT_EQ(calls.find("[('OpenEquipmentDialog', 31), ('SetEquipmentDialogItem', 31, 0, 0, 0)"), 0u);
    EXPECT_NE(calls.find("('SetEquipmentDialogItem', 31, 4, 150, 1), ('SetEquipmentDialogSocket', 31, 4, 0, -3)"),
              std::string::npos);
    EXPECT_NE(calls.find("('SetEquipmentDialogAttr', 31, 4, 0, 2, 65)"), std::string::npos);
    EXPECT_NE(calls.find("('SetEquipmentDialogAttr', 31, 41, 6, 0, 0)]"), std::string::npos);
}

TEST_F(TradeReceivers, TradeHistoryListsAndItems)
{
    const rec::ExchangeLogEntry entry{42, "Hero", "10.12", "Partner", "11.12", "map", 5'000'000'000LL, 7};
    rec::ExchangeLogItem item;
    item.value0 = 1;
    item.value1 = 19;
    item.value2 = 2;
    item.sockets = {4, 5, 6, 7};
    item.attrs[0] = {1, 10};
    item.value3 = 1;
    // The list ends with a refresh of 0, the items with a refresh of their trade's number, 42.
    // Attributes reach the script as two parallel lists, types and then values, so 1 and 10 stand
    // first in separate lists. Sub-header 7 causes no call.
    ASSERT_TRUE(FeedAndReachPing(Join({
        rec::ExchangeLogList("header text", true, {entry}),
        rec::ExchangeLogItems(42, 1, {item}),
        rec::ExchangeLog(7, {1, 2, 3}),
    })));
    EXPECT_EQ(
        Window(kGame).Calls(),
        "[('ExchangeLogClear', 'header text'), "
        "('ExchangeLogAppend', 42, 'Hero', 5000000000, '10.12', 'Partner', 7, '11.12', 'map'), "
        "('ExchangeLogRefresh', 0), "
        "('ExchangeLogItemAppend', 42, 1, 19, 2, [4, 5, 6, 7], [1, 0, 0, 0, 0, 0, 0], [10, 0, 0, 0, 0, 0, 0], 1), "
        "('ExchangeLogRefresh', 42)]");

    // Items announced beyond the record's end: none is shown.
    Window(kGame).Forget();
    testing::internal::CaptureStderr();
    // Two items are announced and one is present. The complete one is held back as well, so the
    // script does not see half a trade.
    const bool reached = FeedAndReachPing(rec::ExchangeLogItems(43, 2, {item}));
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(reached);
    EXPECT_NE(log.find("RecvExchangeLogPacket: sub-header 1 ends before its contents"), std::string::npos) << log;
    EXPECT_EQ(Window(kGame).Calls(), "[]");
}

TEST_F(TradeReceivers, ItemShopPagesLogsAndUpdates)
{
    // The first page has no categories and opens without a clear, leaving the shown items in
    // place. The second clears with its 4 and appends its item before opening. The item's value 4
    // is passed after 5 and 6, so the script order differs from the record order.
    ASSERT_TRUE(FeedAndReachPing(Join({
        rec::ItemShopMainPage(500, 3, {}, 9999),
        rec::ItemShopMainPage(600, 4, {{2, {{5, {ItemShopItem(77)}}}}}, 1),
    })));
    EXPECT_EQ(Window(kGame).Calls(),
              "[('ItemShopSetDragonCoin', 500, 0), ('ItemShopHideLoading',), ('ItemShopOpenMainPage',), "
              "('ItemShopSetDragonCoin', 600, 0), ('ItemShopHideLoading',), ('ItemShopClear', 4), "
              "('ItemShopAppendItem', 2, 5, 77, 2, 3000000000, 5, 6, 4, 7, 8, 9, 10), ('ItemShopOpenMainPage',)]");

    Window(kGame).Forget();
    // A purchase with a log entry appends it before setting the coins; without one, just the coins
    // change. An item update passes the same values as an append except the last, 10. The unknown
    // sub-header 9 is silent.
    ASSERT_TRUE(FeedAndReachPing(Join({
        rec::ItemShopLog({ItemShopLogEntry()}),
        rec::ItemShopPurchase(1, 2, ItemShopLogEntry()),
        rec::ItemShopPurchase(3, 4, std::nullopt),
        rec::ItemShopItemUpdate(ItemShopItem(88)),
        rec::ItemShop(9, {}),
    })));
    EXPECT_EQ(Window(kGame).Calls(),
              "[('ItemShopHideLoading',), ('ItemShopLogClear',), "
              "('ItemShopAppendLog', 'item', 11, 'buyer', 'date', 12, 13, 14), ('ItemShopPurchasesWindow',), "
              "('ItemShopAppendLog', 'item', 11, 'buyer', 'date', 12, 13, 14), ('ItemShopSetDragonCoin', 1, 2), "
              "('ItemShopSetDragonCoin', 3, 4), "
              "('ItemShopUpdateItem', 88, 2, 3000000000, 5, 6, 4, 7, 8, 9)]");
}

TEST_F(TradeReceivers, ItemShopPagesBeyondTheirRecordStopWhereTheBytesEnd)
{
    testing::internal::CaptureStderr();
    // Both records announce far more than they hold: the page a category with an item that is
    // missing, the log a million entries with none.
    const bool reached = FeedAndReachPing(Join({
        rec::ItemShop(0, ByteWriter().I64(1).U32(2).U32(4000000000u).U8(1).U8(1).U8(1).U8(3).Bytes()),
        rec::ItemShop(1, ByteWriter().U32(1000000).Bytes()),
    }));
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(reached);
    EXPECT_NE(log.find("RecvItemShopPacket: sub-header 0 ends before its contents"), std::string::npos) << log;
    EXPECT_NE(log.find("RecvItemShopPacket: sub-header 1 ends before its contents"), std::string::npos) << log;
    // Unlike the trade history, calls made before the end of the bytes stand. The page is cleared
    // and still opened, while the log is cleared without its window being opened.
    EXPECT_EQ(Window(kGame).Calls(),
              "[('ItemShopSetDragonCoin', 1, 0), ('ItemShopHideLoading',), ('ItemShopClear', 2), "
              "('ItemShopOpenMainPage',), ('ItemShopHideLoading',), ('ItemShopLogClear',)]");
}
