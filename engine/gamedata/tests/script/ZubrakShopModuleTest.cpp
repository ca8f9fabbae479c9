/*
 * Checks the zubshop module in both directions. Python calls go through the module into requests,
 * whose bytes TakeSent reads back from the stream, or into the shop object's own state. Engine
 * calls on the shop object go out to boards registered from Python, and the recording boards let a
 * test compare method names, arguments and order as text. A test therefore registers its boards
 * before it raises an event, and TearDown clears them before the shop goes away. Further tests
 * cover grid placement, the item hash, the histories and the locale text of shop names.
 */
#include "ScriptModuleTest.h"

#include "gamedata/PythonPlayer.h"
#include "gamedata/PythonZubrakShop.h"
#include "net/PythonNetworkStream.h"
#include "tables/ItemTable.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace
{
// The zubshop module over an item table the test writes, with a game connection whose send
// buffer shows the requests (nothing is connected) and boards written in Python that record
// every call they receive.
class ZubrakShopModuleTest : public CScriptModuleTest
{
protected:
    void SetUp() override
    {
        CScriptModuleTest::SetUp();
        m_shop = std::make_unique<CPythonZubrakShop>();
        m_stream.SetSendBufferSize(4096);
        WriteItems();
        ImportModule("zubshop");
        // Python asks __getattr__ for names it cannot find in the usual way, so calls reads the
        // list and an unknown method name gives a lambda that records it: SetOffers([]) appends
        // ('SetOffers', []). Names with a leading underscore raise, so that Python's own probes
        // find them missing instead of getting a recorder. The lambda returns None, as append
        // does.
        Run("class _Board:\n"
            "    def __init__(self):\n"
            "        self.calls = []\n"
            "    def __getattr__(self, name):\n"
            "        if name.startswith('_'):\n"
            "            raise AttributeError(name)\n"
            "        return lambda *args: self.calls.append((name,) + args)\n"
            "_business = _Board()\n"
            "_search = _Board()\n");
    }

    void TearDown() override
    {
        // Setting None drops the shop's hold on the Python objects while the interpreter can still
        // run code.
        Run("zubshop.SetBusinessBoard(None); zubshop.SetSearchShopBoard(None); zubshop.SetInventoryWindow(None)");
        // Fixture members are destroyed after TearDown has returned, so without this reset the
        // shop would outlive whatever the base TearDown shuts down.
        m_shop.reset();
        CScriptModuleTest::TearDown();
    }

    // Sizes run from 1 to 3 and the types differ, which the grid and hash tests rely on: 100 gets
    // a hash and 300, of type 5, does not. ASSERT_TRUE needs a function that returns void.
    void WriteItems()
    {
        SItemTable sword = Record(100, "Sword");
        sword.type = ITEM_TYPE_WEAPON;
        sword.size = 1;
        SItemTable armour = Record(200, "Armour");
        armour.type = ITEM_TYPE_ARMOR;
        armour.size = 2;
        SItemTable stone = Record(300, "Sword");
        stone.type = 5;
        stone.size = 1;
        SItemTable belt = Record(400, "Belt");
        belt.type = ITEM_TYPE_BELT;
        belt.size = 3;
        WriteFile("item_proto", ProtoFile({sword, armour, stone, belt}));
        ASSERT_TRUE(m_items->LoadItemTable("item_proto"));
    }

    // The bytes queued since the last call, in hexadecimal.
    std::string TakeSent()
    {
        std::string hex;
        // Queued bytes are not sent off, so the buffer keeps growing and m_taken stays a valid
        // offset into it.
        const uint8_t* data = m_stream.GetSendPendingData();
        for (int i = m_taken; i < m_stream.GetSendPendingSize(); ++i)
        {
            char digits[3];
            std::snprintf(digits, sizeof(digits), "%02x", data[i]);
            hex += digits;
        }
        m_taken = m_stream.GetSendPendingSize();
        return hex;
    }

    static TOfflineshopItem Item(uint32_t id, uint32_t vnum)
    {
        TOfflineshopItem item{};
        item.id = id;
        item.vnum = vnum;
        item.count = 1;
        return item;
    }

    CPythonNetworkStream m_stream;
    CPythonPlayer m_player;
    std::unique_ptr<CPythonZubrakShop> m_shop;
    int m_taken = 0;
};

TEST_F(ZubrakShopModuleTest, ConstantsKeepTheirValues)
{
    EXPECT_EQ(Repr("zubshop.FILTER_ATTRIBUTE_NUM, zubshop.FILTER_NAME_MAX_LEN, zubshop.SHOP_GRID_WIDTH, "
                   "zubshop.SHOP_GRID_HEIGHT, zubshop.SAFEBOX_GRID_WIDTH, zubshop.SAFEBOX_GRID_HEIGHT, "
                   "zubshop.SAFEBOX_PAGE_COUNT, zubshop.OFFSHOP_LOCK_INDEX_INIT"),
              "(5, 48, 15, 10, 9, 11, 3, 150)");
    EXPECT_EQ(Repr("zubshop.NOTIFICATION_SELLER_SELLER_SOLD_ITEM, zubshop.NOTIFICATION_BUYER_OFFER_ACCEPTED, "
                   "zubshop.NOTIFICATION_SELLER_DECORATION_EXPIRED"),
              "(0, 9, 14)");
}

// A cell number counts along rows of 15, with 10 rows to a page, so 150 starts the second page and
// 450 cells make three. An item takes its cell and those below it in the same column, as many as
// its size. The last argument of CheckShopSpace is a limit the cell has to stay under: with 150,
// cell 150 is refused, and with 450, cell 449 is accepted.
TEST_F(ZubrakShopModuleTest, CheckShopSpaceFollowsTheGridAndTheLock)
{
    struct SCase
    {
        const char* call;
        const char* expected;
    };
    // Cell 140 lies in row 140 / 15 = 9, the last of its page, so armour of size 2 is refused
    // there and a sword of size 1 fits. Armour at 0 covers 0 and 15, which blocks 15 and leaves 30
    // free. The belt at 135 would reach past the page, but its own cell still counts as taken. An
    // unknown vnum to place gives False, and a listed item at 450 or -150 gives None.
    const SCase cases[] = {
        {"zubshop.CheckShopSpace([], 100, 0, 150)", "True"},
        {"zubshop.CheckShopSpace([], 100, 150, 150)", "False"},
        {"zubshop.CheckShopSpace([], 100, 300, 150)", "False"},
        {"zubshop.CheckShopSpace([], 100, 449, 450)", "True"},
        {"zubshop.CheckShopSpace([], 100, 0, -1)", "False"},
        {"zubshop.CheckShopSpace([], 200, 140, 450)", "False"},
        {"zubshop.CheckShopSpace([], 100, 140, 450)", "True"},
        {"zubshop.CheckShopSpace([(200, 0)], 100, 15, 450)", "False"},
        {"zubshop.CheckShopSpace([(200, 0)], 100, 30, 450)", "True"},
        {"zubshop.CheckShopSpace([(400, 135)], 100, 149, 450)", "True"},
        {"zubshop.CheckShopSpace([(400, 135)], 100, 135, 450)", "False"},
        {"zubshop.CheckShopSpace([(200, 150)], 100, 165, 450)", "False"},
        {"zubshop.CheckShopSpace([(999, 0)], 12345, 0, 450)", "False"},
        {"zubshop.CheckShopSpace([(100, 450)], 100, 0, 450)", "None"},
        {"zubshop.CheckShopSpace([(100, -150)], 100, 0, 450)", "None"},
        {"zubshop.CheckShopSpace([], 100, 450, 450)", "False"},
        {"zubshop.CheckShopSpace([], 100, -1, 450)", "False"},
        {"zubshop.GetFirstEmptyCell(1, [])", "0"},
        {"zubshop.GetFirstEmptyCell(10, [])", "0"},
        {"zubshop.GetFirstEmptyCell(11, [])", "None"},
        {"zubshop.GetFirstEmptyCell(0, [(100, 0)])", "0"},
        {"zubshop.GetFirstEmptyCell(-1, [])", "None"},
        {"zubshop.GetFirstEmptyCell(2, [(200, 0)])", "1"},
        {"zubshop.GetFirstEmptyCell(10, [(100, 14), (100, 0)] + [(100, c) for c in range(1, 14)])", "150"},
        {"zubshop.GetFirstEmptyCell(1, [(100, 450)])", "None"},
        {"zubshop.GetFirstEmptyCell(1, [(100, -150)])", "None"},
    };
    // GetFirstEmptyCell takes a height and the listed items. Height 2 beside armour at 0 gives 1.
    // Height 10 needs a column free from top to bottom, so with cells 0 to 14 taken the first page
    // has none and the answer is 150. Height 11 exceeds the page and gives None, while height 0
    // gives 0 even where an item lies.
    for (const SCase& c : cases)
        EXPECT_EQ(Repr(c.call), c.expected) << c.call;
}

// The shape is checked strictly: a tuple of tuples, a triple and a pair written as a list raise.
// An unknown vnum among the listed items raises as well, yet the test above gets False with the
// same entry (999, 0), because there the item to place is unknown too and that decides the answer.
TEST_F(ZubrakShopModuleTest, GridArgumentsMustBeListsOfPairs)
{
    const char* calls[] = {
        "zubshop.CheckShopSpace([(999, 0)], 100, 0, 450)",
        "zubshop.CheckShopSpace(((100, 0),), 100, 0, 450)",
        "zubshop.CheckShopSpace([(100, 0, 1)], 100, 0, 450)",
        "zubshop.CheckShopSpace([[100, 0]], 100, 0, 450)",
        "zubshop.GetFirstEmptyCell(1, [(999, 0)])",
        "zubshop.GetFirstEmptyCell(1)",
        "zubshop.GetFirstEmptyCell('1', [])",
    };
    for (const char* call : calls)
        EXPECT_EQ(Error(call), "'TypeError: bad argument type for built-in operation'") << call;
}

TEST_F(ZubrakShopModuleTest, ItemHashIgnoresWhereTheItemLies)
{
    TOfflineshopItem item = Item(7, 100);
    item.count = 3;
    item.sockets[0] = -1;
    item.attrs[6] = TItemAttribute{9, -5};
    const uint32_t hash = CPythonZubrakShop::GetItemHash(item);
    ASSERT_NE(hash, 0u);

    // The id, window, cell, owner and reserved fields may differ without changing the hash,
    // whereas transmutation is part of it.
    TOfflineshopItem elsewhere = item;
    elsewhere.id = 8;
    elsewhere.window = 3;
    elsewhere.cell = 40;
    elsewhere.owner = 77;
    elsewhere.reserved[0] = 1;
    EXPECT_EQ(CPythonZubrakShop::GetItemHash(elsewhere), hash);
    TOfflineshopItem changedLook = item;
    changedLook.transmutation = 5;
    EXPECT_NE(CPythonZubrakShop::GetItemHash(changedLook), hash);

    // Python passes no transmutation, so the result matches the item whose transmutation is 0.
    // Attribute values are read as 16 bits: 65531 - 65536 = -5 gives the same hash.
    EXPECT_EQ(Repr("zubshop.GetItemHash(100, 3, (-1, 0, 0, 0), ((0, 0),) * 6 + ((9, -5),))"), std::to_string(hash));
    EXPECT_EQ(Repr("zubshop.GetItemHash(100, 3, (-1, 0, 0, 0), ((0, 0),) * 6 + ((9, 65531),))"), std::to_string(hash));
    EXPECT_EQ(Repr("zubshop.GetItemHash(300, 3, (0, 0, 0, 0), ((0, 0),) * 7)"), "0");
    EXPECT_EQ(Repr("zubshop.GetItemHash(12345, 3, (0, 0, 0, 0), ((0, 0),) * 7)"), "0");
    EXPECT_EQ(Error("zubshop.GetItemHash(100, 3, [0, 0, 0, 0], ((0, 0),) * 7)"),
              "'TypeError: bad argument type for built-in operation'");
    EXPECT_EQ(Error("zubshop.GetItemHash(100, 3, (0, 0, 0, 0), ((0, 0),) * 6)"),
              "'TypeError: bad argument type for built-in operation'");
}

TEST_F(ZubrakShopModuleTest, ItemNamesFollowTheVnumsWithRepeats)
{
    EXPECT_EQ(Repr("zubshop.GetItemNames()"), "['Item 100', 'Item 200', 'Item 300', 'Item 400']");
}

// A request starts with byte 77, then its whole length in two bytes, then a byte that tells the
// requests apart, and the payload follows; numbers are little-endian. SendOpenShop(0x01020304)
// gives 77, 0800, 03, 04030201, which is 1 + 2 + 1 + 4 = 8 bytes.
TEST_F(ZubrakShopModuleTest, RequestsCarryTheirPayloadBytes)
{
    struct SCase
    {
        const char* call;
        const char* bytes;
    };
    // SendBuyItem adds two 4-byte numbers, one zero byte and an 8-byte number to the 4 bytes in
    // front: 4 + 4 + 4 + 1 + 8 = 21, or 15 in hexadecimal. SendAddItem writes its arguments out of
    // order, the fourth, 5, in 8 bytes before the third, 7, in 4. Negative numbers keep their
    // two's complement form, so -2 becomes fe followed by ff bytes. The last three rows expect
    // nothing, since those requests are held back until the game phase.
    const SCase cases[] = {
        {"zubshop.SendShopCreate()", "77040000"},
        {"zubshop.SendOpenShop(0x01020304)", "7708000304030201"},
        {"zubshop.SendBuyItem(1, 2, -2)", "771500050100000002000000"
                                          "00"
                                          "feffffffffffffff"},
        {"zubshop.SendAddItem(1, 0x1234, 7, 5)", "771300060134120500000000000000"
                                                 "07000000"},
        {"zubshop.SendEditItem(9, 256)", "7710000809000000"
                                         "0001000000000000"},
        {"zubshop.SendOfferCreate(3, 4, 10)", "773f000b00000000030000000400000000000000"
                                              "0a00000000000000"
                                              "0000000000000000000000000000000000000000"
                                              "000000000000000000000000000000"},
        {"zubshop.SendOfferCancel(5, 6)", "770c000d0500000006000000"},
        {"zubshop.SendAuctionCreate(2, 3, 1)", "770f0018020300"
                                               "0100000000000000"},
        {"zubshop.SendAuctionAddOffer(1, 2)", "7710001901000000"
                                              "0200000000000000"},
        {"zubshop.SendOpenShopVID(-1)", "7709001effffffff00"},
        {"zubshop.SendPriceAverageRequest(1, 2)", "770c00220100000002000000"},
        {"zubshop.SendShopDecorationUse(-2)", "77080023feffffff"},
        {"zubshop.SendShopMoveItem(1, 2)", "770c00240100000002000000"},
        {"zubshop.SendMoveShopEntity()", "7704001f"},
        {"zubshop.SendCloseMyShopBoard()", ""},
        {"zubshop.SendOffersListClose()", ""},
        {"zubshop.SendCloseShopGuestBoard()", ""},
    };
    for (const SCase& c : cases)
    {
        Run(c.call);
        EXPECT_EQ(TakeSent(), c.bytes) << c.call;
    }

    m_stream.SetGamePhase();
    Run("zubshop.SendCloseMyShopBoard(); zubshop.SendOffersListClose(); zubshop.SendCloseShopGuestBoard()");
    EXPECT_EQ(TakeSent(), "7704001b"
                          "7704001c"
                          "7704001d");
}

TEST_F(ZubrakShopModuleTest, TheSearchFilterUsesEveryByteOfTheName)
{
    // The request takes 4 + 2 + 48 + 16 + 8 + 15 + 8 = 101 bytes, 65 in hexadecimal: the front,
    // two type bytes, the name, two 8-byte prices, two 4-byte levels, five attributes of 3 bytes
    // and two 4-byte numbers. The 48 letters fill the name field and leave no room for an ending
    // zero.
    Run("zubshop.SendFilterRequest('N' * 48, 1, 2, (3, 4), (5, 6), ((1, 70000), (2, -1), (0, 0), (0, 0), (9, 9)), "
        "(7, 8))");
    std::string nameHex;
    for (int i = 0; i < 48; ++i)
        nameHex += "4e";
    // 70000 is cut to 16 bits, 70000 - 65536 = 4464 or 1170 in hexadecimal, and stands low byte
    // first as 7011 after the type 01; -1 becomes ffff.
    EXPECT_EQ(TakeSent(), "77650009"
                          "0102" +
                              nameHex +
                              "0300000000000000"
                              "0400000000000000"
                              "05000000"
                              "06000000" +
                              "017011"
                              "02ffff"
                              "000000"
                              "000000"
                              "090900"
                              "07000000"
                              "08000000");
    EXPECT_EQ(Error("zubshop.SendFilterRequest('x', 1, 2, (3, 4), (5, 6), ((1, 1),) * 4, (7, 8))"),
              "'TypeError: bad argument type for built-in operation'");
    EXPECT_EQ(Error("zubshop.SendFilterRequest('x', 1, 2, [3, 4], (5, 6), ((1, 1),) * 5, (7, 8))"),
              "'TypeError: bad argument type for built-in operation'");
    EXPECT_EQ(TakeSent(), "");
}

TEST_F(ZubrakShopModuleTest, BoardsRegisterAndUnregister)
{
    EXPECT_EQ(Repr("zubshop.GetBusinessBoard(), zubshop.GetShopSkinBoard()"), "(None, None)");
    // None clears the entry: the shop then holds a null pointer and not a reference to Python's
    // None object.
    Run("zubshop.SetSearchShopBoard(None)");
    EXPECT_EQ(m_shop->GetSearchShopBoard(), nullptr);
    // The second registration replaces the first, so _search ends up as skin board alone, and the
    // two item calls reach _business under other names than the module's.
    Run("zubshop.SetBusinessBoard(_search); zubshop.SetBusinessBoard(_business); zubshop.SetShopSkinBoard(_search)");
    EXPECT_EQ(Repr("zubshop.GetBusinessBoard() is _business, zubshop.GetShopSkinBoard() is _search"), "(True, True)");
    Run("zubshop.AddItemOnShop(1, 5); zubshop.AddItemOnAuction(1, 6)");
    EXPECT_EQ(Repr("_business.calls, _search.calls"),
              "([('InsertItemInSlot', 1, 5), ('AuctionInsertItemInSlot', 1, 6)], [])");
    Run("zubshop.SetShopSkinBoard(None); zubshop.SetBusinessBoard(None)");
    EXPECT_EQ(Repr("zubshop.GetBusinessBoard(), zubshop.GetShopSkinBoard()"), "(None, None)");
    m_shop->OpenShopOwnerEmpty();
    EXPECT_EQ(Repr("len(_business.calls)"), "2");

    Run("zubshop.ShowShopNames()");
    EXPECT_TRUE(m_shop->IsShowShopNames());
    Run("zubshop.HideShopNames()");
    EXPECT_FALSE(m_shop->IsShowShopNames());
}

TEST_F(ZubrakShopModuleTest, ShopOpenEventsReachTheirBoards)
{
    Run("zubshop.SetBusinessBoard(_business); zubshop.SetSearchShopBoard(_search)");
    TOfflineshopShopInfo info{};
    info.id = 4000000000u;
    info.duration = 60;
    // Fills the field to its last byte without an ending zero, so the reader has to stop at the
    // field's size, 40 letters.
    std::memset(info.name, 'S', sizeof(info.name));
    info.decoration = 3;
    info.decorationTime = 90;
    info.lock = 150;
    TOfflineshopListedItem listed{};
    listed.sale.item = Item(3000000000u, 100);
    listed.sale.item.sockets[1] = -1;
    listed.sale.item.attrs[0] = TItemAttribute{1, -5};
    listed.sale.item.window = 2;
    listed.sale.item.cell = 65535;
    listed.sale.price = 5000000000LL;
    listed.priceAverage = 7;

    // The guest view goes to the search board and the owner view to the business board. From the
    // same info the guest gets the id and name, the owner the decoration and its time.
    m_shop->OpenShopGuest(info, {});
    m_shop->OpenShopOwner(info, {listed});
    EXPECT_EQ(Repr("_search.calls"), "[('OpenShopGuest', {'id': 4000000000, 'duration': 60, 'name': '" +
                                         std::string(40, 'S') + "', 'lock': 150, 'items': []})]");
    const std::string hash = std::to_string(CPythonZubrakShop::GetItemHash(listed.sale.item));
    EXPECT_EQ(Repr("_business.calls"),
              "[('OpenShopOwner', {'duration': 60, 'lock': 150, 'items': [{'id': 3000000000, 'owner': 0, "
              "'vnum': 100, 'count': 1, 'transmutation': 0, 'attrs': [(1, -5), (0, 0), (0, 0), (0, 0), (0, 0), "
              "(0, 0), (0, 0)], 'sockets': [0, -1, 0, 0], 'window': 2, 'cell': 65535, 'hash': " +
                  hash + ", 'price': 5000000000, 'priceavg': 7}], 'decoration': 3, 'decoration_time': 90})]");
}

TEST_F(ZubrakShopModuleTest, SmallEventsCarryTheirValues)
{
    Run("zubshop.SetBusinessBoard(_business); zubshop.SetSearchShopBoard(_search)");
    // The flag picks the board: true goes to the business board as ShopOwnerRemoveItem, false to
    // the search board as ShopGuestRemoveItem.
    m_shop->ShopRemoveItem(true, 4);
    m_shop->ShopRemoveItem(false, 5);
    m_shop->ShopOwnerEditItem(6, 1LL << 40);
    m_shop->ShopGuestEditItem(7, -1);
    m_shop->ShopExpiredGuesting(8);
    m_shop->SafeboxRemoveItem(9);
    m_shop->ServerPopupMessage("hello");
    // The average price is passed on as unsigned 64 bits, so -1 arrives as 18446744073709551615,
    // whereas the edited price above stays signed.
    m_shop->SetPriceAverage(-1);
    m_shop->DeleteSearchResultItem(10);
    m_shop->ResetShopGuestMarkedInfo();
    m_shop->OpenCreateAuctionQuestion();
    m_shop->SetupSafebox(1ULL << 63, {});
    m_shop->SetOffers({});
    m_shop->SetSearchResultItems({});
    m_shop->SetAuctionList({});
    m_shop->SetNotifications({});
    EXPECT_EQ(Repr("_business.calls"),
              "[('ShopOwnerRemoveItem', 4), ('ShopOwnerEditItem', 6, {'price': 1099511627776}), "
              "('SafeboxRemoveItem', 9), ('ServerPopupMessage', 'hello'), ('SetPriceAverage', 18446744073709551615), "
              "('OpenCreateAuctionQuestion',), ('SetupSafebox', 9223372036854775808, []), ('SetOffers', []), "
              "('SetNotifications', [])]");
    EXPECT_EQ(Repr("_search.calls"),
              "[('ShopGuestRemoveItem', 5), ('ShopGuestEditItem', 7, {'price': -1}), ('ShopExpiredGuesting', 8), "
              "('DeleteSearchResultItem', 10), ('ResetShopGuestMarkedInfo',), ('SetSearchResultItems', []), "
              "('SetAuctionList', [])]");
}

TEST_F(ZubrakShopModuleTest, CountersReachTheInventoryWindowEvenWithoutABoard)
{
    Run("_inventory = _Board()\nzubshop.SetInventoryWindow(_inventory)");
    // Without a business board the inventory window still gets the fourth number; the other three
    // do not reach it.
    m_shop->SetBoardCounters(1, 2, 3, 4);
    EXPECT_EQ(Repr("_inventory.calls"), "[('SetShopNotification', 4)]");
    Run("zubshop.SetBusinessBoard(_business)");
    m_shop->SetBoardCounters(1, 2, 3, 4);
    EXPECT_EQ(Repr("_business.calls"), "[('SetSafeboxCounter', 1), ('SetAuctionCounter', 2), "
                                       "('SetOffersCounter', 3), ('SetNotificationCounter', 4)]");
    Run("zubshop.SetInventoryWindow(None)");
}

TEST_F(ZubrakShopModuleTest, AuctionsOffersAndResultsBecomeDictionaries)
{
    Run("zubshop.SetBusinessBoard(_business); zubshop.SetSearchShopBoard(_search)");
    TOfflineshopAuction auction{};
    auction.sale.item = Item(1, 300);
    auction.sale.price = 100;
    std::memcpy(auction.ownerName, "Owner", 5);
    auction.duration = 4000000000u;
    auction.auctionPrice = 250;
    TOfflineshopAuctionOffer bid{};
    bid.price = 120;
    bid.offerId = 2;
    bid.buyerId = 3;
    std::memset(bid.buyerName, 'B', sizeof(bid.buyerName));
    bid.datetime = 1700000000;
    // The owner's auction goes to the business board, and the guest's to the search board with the
    // owner's name added. The first method is spelled SetupAcutionOwner, and a board has to define
    // it in that spelling.
    m_shop->OpenMyAuction(auction, {bid}, 99);
    m_shop->OpenAuctionGuest(auction, {}, 98);
    const std::string item = "'id': 1, 'owner': 0, 'vnum': 300, 'count': 1, 'transmutation': 0, 'attrs': [(0, 0), "
                             "(0, 0), (0, 0), (0, 0), (0, 0), (0, 0), (0, 0)], 'sockets': [0, 0, 0, 0], "
                             "'window': 0, 'cell': 0, 'hash': 0";
    EXPECT_EQ(Repr("_business.calls"), "[('SetupAcutionOwner', {" + item +
                                           ", 'price': 100, 'duration': 4000000000, 'offers': [{'buyerid': 3, "
                                           "'buyername': '" +
                                           std::string(26, 'B') +
                                           "', 'offerid': 2, 'price': 120, 'datetime': 1700000000}], "
                                           "'priceavg': 99})]");
    EXPECT_EQ(Repr("_search.calls"), "[('OpenAuctionGuest', {" + item +
                                         ", 'price': 100, 'ownername': 'Owner', 'duration': 4000000000, "
                                         "'offers': [], 'priceavg': 98})]");

    Run("_search.calls = []; _business.calls = []");
    TOfflineshopAuctionListEntry entry{};
    entry.auction = auction;
    entry.priceAverage = 5;
    TOfflineshopSearchResult result{};
    result.listed.sale.item = Item(1, 300);
    result.listed.sale.price = 1;
    result.listed.priceAverage = 2;
    std::memcpy(result.sellerName, "Seller", 6);
    result.duration = -3;
    m_shop->SetAuctionList({entry});
    m_shop->SetSearchResultItems({result});
    // A listed auction shows auctionPrice, 250, and not the sale price of 100. Auctions and shop
    // results are told apart by is_auction; the duration is unsigned for auctions and signed for
    // results, as -3 shows.
    EXPECT_EQ(Repr("_search.calls"),
              "[('SetAuctionList', [{" + item +
                  ", 'price': 250, 'priceavg': 5, 'seller_name': 'Owner', 'duration': 4000000000, "
                  "'is_auction': True}]), ('SetSearchResultItems', [{" +
                  item +
                  ", 'price': 1, 'priceavg': 2, 'is_auction': False, 'seller_name': 'Seller', 'duration': -3}])]");

    TOfflineshopOffer offer{};
    offer.id = 1;
    offer.ownerId = 2;
    offer.itemId = 3;
    offer.price = 4;
    // The number flags become Python booleans: notified 1 and incoming 9 give True, and accepted,
    // left at 0, gives False.
    offer.notified = 1;
    std::memcpy(offer.buyerName, "Buyer", 5);
    offer.datetime = 6;
    offer.item.item = Item(1, 300);
    offer.item.price = 7;
    std::memcpy(offer.name, "Name", 4);
    offer.incoming = 9;
    offer.priceAverage = 8;
    m_shop->SetOffers({offer});
    EXPECT_EQ(Repr("_business.calls"), "[('SetOffers', [{'name': 'Name', 'id': 1, 'buyer_name': 'Buyer', "
                                       "'ownerid': 2, 'itemid': 3, 'price': 4, 'notified': True, "
                                       "'accepted': False, 'item': {" +
                                           item + ", 'price': 7, 'priceavg': 8}, 'incoming': True, 'datetime': 6}])]");
}

TEST_F(ZubrakShopModuleTest, SafeboxAndNotificationsBecomeDictionaries)
{
    Run("zubshop.SetBusinessBoard(_business)");
    TOfflineshopNotification notification{};
    notification.id = 5;
    notification.type = 9;
    notification.what = 4000000000u;
    std::memset(notification.who, 'W', sizeof(notification.who));
    std::memcpy(notification.format, "%s", 2);
    notification.datetime = -1;
    m_shop->SetNotifications({notification});
    m_shop->SafeboxAddItem(Item(1, 300));
    EXPECT_EQ(Repr("_business.calls[0]"), "('SetNotifications', [{'id': 5, 'type': 9, 'who': '" + std::string(40, 'W') +
                                              "', 'what': 4000000000, 'format': '%s', 'datetime': -1, "
                                              "'seen': False}])");
    EXPECT_EQ(Repr("_business.calls[1][0], sorted(_business.calls[1][1])"),
              "('SafeboxAddItem', ['attrs', 'cell', 'count', 'hash', 'id', 'owner', 'sockets', 'transmutation', "
              "'vnum', 'window'])");
}

TEST_F(ZubrakShopModuleTest, BoardsWithoutTheMethodOrRaisingAreSkipped)
{
    Run("class _Quiet:\n    pass\n"
        "class _Raising:\n    def SetOffersCounter(self, n):\n        raise ValueError('no')\n"
        "    def SetNotificationCounter(self, n):\n        return 0\n");
    Run("_quiet = _Quiet(); zubshop.SetBusinessBoard(_quiet)");
    EXPECT_FALSE(m_shop->CallOnBusinessBoard("SetOffersCounter", nullptr));
    Run("_raising = _Raising(); zubshop.SetBusinessBoard(_raising)");
    testing::internal::CaptureStderr();
    // The tuple made by Py_BuildValue is a new reference that the test keeps no pointer to, so it
    // is handed over with the call. The exception's text goes to stderr, hence the capture.
    EXPECT_FALSE(m_shop->CallOnBusinessBoard("SetOffersCounter", Py_BuildValue("(i)", 1)));
    testing::internal::GetCapturedStderr();
    // The method runs without raising, yet its return value 0 makes the call count as false; the
    // recorder's None further down counts as true.
    EXPECT_FALSE(m_shop->CallOnBusinessBoard("SetNotificationCounter", Py_BuildValue("(i)", 1)));
    EXPECT_FALSE(m_shop->CallOnSearchShopBoard("SetAuctionList", Py_BuildValue("(i)", 1)));
    Run("zubshop.SetBusinessBoard(_business)");
    EXPECT_TRUE(m_shop->CallOnBusinessBoard("Anything", nullptr));
    EXPECT_EQ(Repr("_business.calls"), "[('Anything',)]");
}

TEST_F(ZubrakShopModuleTest, HistoryPricesAndNotificationsThroughTheModule)
{
    // The last pair is sash then alchemy, 50 and 60, and 70000 is cut to 4464 as in the search
    // request.
    Run("zubshop.RegisterFilterHistory(12, 'Blade', 1, 2, (10, 20), (30, 40), ((1, 2), (3, 4), (5, 6), (7, 8), "
        "(9, 70000)), (50, 60))");
    EXPECT_EQ(Repr("[(k, v) for k, v in zubshop.GetFilterHistory()[0].items() if k != 'datetime']"),
              "[('count', 12), ('type', 1), ('subtype', 2), ('name', 'Blade'), ('price_min', 10), "
              "('price_max', 20), ('level_min', 30), ('level_max', 40), ('alchemy', 60), ('sash', 50), "
              "('attrs', [(1, 2), (3, 4), (5, 6), (7, 8), (9, 4464)])]");
    EXPECT_EQ(Repr("abs(zubshop.GetFilterHistory()[0]['datetime'] - __import__('time').time()) < 60"), "True");

    EXPECT_EQ(Repr("zubshop.GetItemPriceCache(100, 0, 1)"), "None");
    // 1000 for a count of 10 makes 100 each, so three give 300. The second query passes 5 where 0
    // was registered and still finds the entry.
    Run("zubshop.RegisterItemPriceCache(100, 0, 10, 1000)");
    EXPECT_EQ(Repr("zubshop.GetItemPriceCache(100, 0, 1), zubshop.GetItemPriceCache(100, 5, 3)"),
              "({'value': 100}, {'value': 300})");

    m_player.SetName("Hero");
    Run("zubshop.RegisterNotification(1, 'Old', 5, 'f', 100, False)");
    Run("zubshop.RegisterNotification(2, 'New', 6, 'g', 200, False)");
    Run("zubshop.RegisterNotification(3, 'Same', 4000000000, 'h', 200, False)");
    // Later times come first; New and Same both have 200 and keep the order in which they were
    // registered.
    EXPECT_EQ(Repr("[(n['who'], n['type'], n['what'], n['id'], n['seen']) for n in zubshop.GetNotifications()]"),
              "[('New', 2, 6, 0, True), ('Same', 3, 4000000000, 0, True), ('Old', 1, 5, 0, True)]");
    EXPECT_FALSE(std::filesystem::exists("data/shop/notifications_Hero.json"));
    // The last argument decides whether the list is written to disk; with False the three above
    // left no file.
    Run("zubshop.RegisterNotification(4, 'Saved', 1, 'x', 300, True)");
    EXPECT_TRUE(std::filesystem::exists("data/shop/notifications_Hero.json"));
    Run("zubshop.LoadNotifications()");
    EXPECT_EQ(Repr("zubshop.GetNotifications()"), "[]"); // all four are far older than ten days

    EXPECT_EQ(Error("zubshop.RegisterNotification(1, 'a', 1, 'b', 1)"),
              "'TypeError: bad argument type for built-in operation'");
}
TEST_F(ZubrakShopModuleTest, ShopNamesTakeTheLocaleFormat)
{
    // Python's import returns what it finds in sys.modules, so the name lookup gets this module
    // and its texts without a file.
    Run("import sys, types\n"
        "_locale = types.ModuleType('localeInfo')\n"
        "_locale.ZUBSHOP_SHOP_NAME_FORMAT = \"{}'s shop\"\n"
        "_locale.ZUBSHOP_AUCTION_GUEST_NAME_FORMAT = 'Auction of {} ({})'\n"
        "sys.modules['localeInfo'] = _locale\n");
    EXPECT_EQ(GetShopDisplayName("Mira", false), "Mira's shop");
    EXPECT_EQ(GetShopDisplayName("Mira", true), "Auction of Mira (Mira)");

    struct SCase
    {
        const char* setup;
        bool auction;
    };
    // The changes add up and are not undone, so the None entry, which makes the import raise, has
    // to come last. The others cover a broken format, a place beyond the single name, a value that
    // is no text and a missing text. In each case the bare name is the answer.
    const SCase fallbacks[] = {
        {"_locale.ZUBSHOP_SHOP_NAME_FORMAT = 'Shop {'", false},
        {"_locale.ZUBSHOP_SHOP_NAME_FORMAT = 'Shop {1}'", false},
        {"_locale.ZUBSHOP_SHOP_NAME_FORMAT = 7", false},
        {"del _locale.ZUBSHOP_AUCTION_GUEST_NAME_FORMAT", true},
        {"sys.modules['localeInfo'] = None", true},
    };
    for (const SCase& c : fallbacks)
    {
        Run(c.setup);
        EXPECT_EQ(GetShopDisplayName("Mira", c.auction), "Mira") << c.setup;
    }
    Run("del sys.modules['localeInfo']");
}
} // namespace
