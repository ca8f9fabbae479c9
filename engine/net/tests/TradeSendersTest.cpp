// The private-shop, switchbot, change-look and dragon-soul requests as the game-server peer
// receives them, byte for byte.
#include "SessionFixture.h"

#include "gamedata/PythonShop.h"

#include <array>
#include <functional>

using namespace protocolpeer;

namespace
{
// Checks the bytes that stream requests put on the wire. The fixture opens a game connection and
// enters the game phase, so each test can call a sender and compare the peer's next record with
// bytes assembled by ByteWriter. Expected records are written out by hand, field by field, so a
// changed width or order shows up as a mismatch. The last test needs no peer: it uses separate
// streams with small send buffers and looks only at what stays queued.
class TradeSenders : public SessionFixture
{
protected:
    void SetUp() override
    {
        SessionFixture::SetUp();
        ConnectGame();
        stream.SetGamePhase();
    }
};

// A stock entry as the shop state keeps it: only price, position and display byte are set.
std::vector<uint8_t> StockEntry(int64_t price, uint8_t window, uint16_t cell, uint8_t display)
{
    // One entry takes 4 + 4 + 8 + 80 + 1 + 2 + 1 = 100 bytes, the size the full-shop test counts
    // with.
    return ByteWriter().U32(0).U32(0).I64(price).Zeros(80).U8(window).U16(cell).U8(display).Bytes();
}

// Requests that name no item still carry a position, window 1 and cell 0, so the record is 10
// bytes for every subheader.
std::vector<uint8_t> ChangeLook(uint8_t subheader, uint8_t slot, uint8_t window, uint16_t cell)
{
    return ByteWriter().U8(218).U8(subheader).U32(0).U8(slot).U8(window).U16(cell).Bytes();
}

TEST_F(TradeSenders, RecordsMatchTheirLayouts)
{
    std::vector<TSwitchbotAttributeAlternative> alternatives(2);
    alternatives[0].attributes[0] = TSwitchbotAttribute{1, 2};
    // The last of five attributes is set, to prove that all five travel. The value -1 arrives as
    // the 16-bit pattern 65535.
    alternatives[1].attributes[4] = TSwitchbotAttribute{9, -1};
    std::array<TItemPos, DRAGON_SOUL_REFINE_GRID_SIZE> grid{};
    grid[0] = TItemPos{5, 300};

    struct Case
    {
        const char* name;
        // The lambdas capture the locals by reference and run only in the loop below, so the
        // alternatives and the grid must stay unchanged until then.
        std::function<bool()> send;
        std::vector<uint8_t> expected;
    };
    ByteWriter dragonSoul;
    dragonSoul.U8(205).U8(3).U8(5).U16(300);
    // Grid cells left at their default go out as window 1, cell 65535; only the first of the 15 is
    // filled.
    for (int i = 1; i < 15; ++i)
        dragonSoul.U8(1).U16(65535);
    // The length after the switchbot header counts the whole record: 7 bytes of head plus 2
    // alternatives of 5 attributes at 3 bytes gives 37, and a stop is the bare 7.
    const Case cases[] = {
        {"switchbot start", [&] { return stream.SendSwitchbotStartPacket(4, alternatives, false); },
         ByteWriter().U8(120).U32(37).U8(0).U8(4).U8(1).U16(2).Zeros(12).Zeros(12).U8(9).U16(65535).Bytes()},
        {"forced switchbot start", [&] { return stream.SendSwitchbotStartPacket(0, alternatives, true); },
         ByteWriter().U8(120).U32(37).U8(2).U8(0).U8(1).U16(2).Zeros(12).Zeros(12).U8(9).U16(65535).Bytes()},
        {"switchbot stop", [&] { return stream.SendSwitchbotStopPacket(6); },
         ByteWriter().U8(120).U32(7).U8(1).U8(6).Bytes()},
        {"change look add",
         [&] {
             return stream.SendChangeLookAddPacket(TItemPos{1, 44}, 2);
         },
         ChangeLook(2, 2, 1, 44)},
        {"change look remove", [&] { return stream.SendChangeLookRemovePacket(1); }, ChangeLook(3, 1, 1, 0)},
        {"change look close", [&] { return stream.SendChangeLookClosePacket(); }, ChangeLook(1, 0, 1, 0)},
        {"change look refine", [&] { return stream.SendChangeLookRefinePacket(); }, ChangeLook(4, 0, 1, 0)},
        {"dragon soul refine", [&] { return stream.SendDragonSoulRefinePacket(3, grid); }, dragonSoul.Bytes()},
    };
    for (const Case& c : cases)
    {
        EXPECT_TRUE(c.send()) << c.name;
        EXPECT_EQ(NextRecord(), c.expected) << c.name;
    }
}

TEST_F(TradeSenders, PrivateShopGoesOutInDisplayOrder)
{
    CPythonShop shop;
    shop.AddPrivateShopItemStock(TItemPos{1, 10}, 7, 700);
    shop.AddPrivateShopItemStock(TItemPos{1, 3}, 2, 200);
    // This price exceeds 32 bits, so a narrowed price field would fail the comparison. The display
    // bytes are added as 7, 2, 5 and expected as 2, 5, 7.
    shop.AddPrivateShopItemStock(TItemPos{2, 0}, 5, 5'000'000'000LL);
    shop.BuildPrivateShop("A sign longer than thirty-two characters");
    EXPECT_EQ(NextRecord(), ByteWriter()
                                .U8(55)
                                .Text("A sign longer than thirty-two characters", 33)
                                .U8(3)
                                .Raw(StockEntry(200, 1, 3, 2))
                                .Raw(StockEntry(5'000'000'000LL, 2, 0, 5))
                                .Raw(StockEntry(700, 1, 10, 7))
                                .Bytes());
    EXPECT_EQ(shop.GetPrivateShopStock().size(), 3u) << "building keeps the stock";

    shop.ClearPrivateShopStock();
    // An empty stock still sends a record: the sign and a count of 0.
    shop.BuildPrivateShop("Empty");
    EXPECT_EQ(NextRecord(), ByteWriter().U8(55).Text("Empty", 33).U8(0).Bytes());
}

TEST_F(TradeSenders, AStockBeyondTheCountByteIsRefused)
{
    std::vector<TShopItemTable> items(256);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(stream.SendBuildPrivateShopPacket("big", items));
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("256 stock entries, at most 255 can be sent"), std::string::npos) << log;
    EXPECT_EQ(stream.GetSendPendingSize(), 0);
    items.resize(255);
    // The full shop needs 25535 bytes, so the buffer is enlarged first.
    stream.SetSendBufferSize(32768);
    EXPECT_TRUE(stream.SendBuildPrivateShopPacket("full", items));
    // The head is 1 header byte, 33 for the sign and 1 for the count.
    EXPECT_EQ(NextRecord().size(), 35u + 255 * 100);
}

// A record with a list behind its head is taken whole or not at all: the head queued alone
// would run into the next record on the wire.
TEST_F(TradeSenders, ARecordWithAListThatDoesNotFitWholeQueuesNothing)
{
    const std::vector<TSwitchbotAttributeAlternative> alternatives(3);
    const std::vector<TShopItemTable> items(1);
    struct SCase
    {
        const char* name;
        std::function<bool(CPythonNetworkStream&)> send;
    };
    const std::vector<SCase> cases = {
        {"switchbot start", [&](auto& s) { return s.SendSwitchbotStartPacket(0, alternatives, false); }},
        {"private shop", [&](auto& s) { return s.SendBuildPrivateShopPacket("sign", items); }},
        {"position sync",
         [](auto& s) {
             return s.SendSyncPositionPacket({{2, 1.0f, 2.0f}, {3, 4.0f, 5.0f}, {4, 1.0f, 1.0f}, {5, 1.0f, 1.0f}});
         }},
    };
    for (const SCase& c : cases)
    {
        // A new stream for each case keeps one case's queued bytes from affecting the next.
        CPythonNetworkStream small;
        // Room for each head (35 bytes at most), not for the whole record (51 bytes at least).
        small.SetSendBufferSize(40);
        EXPECT_FALSE(c.send(small)) << c.name;
        EXPECT_EQ(small.GetSendPendingSize(), 0) << c.name;
    }
}
} // namespace
