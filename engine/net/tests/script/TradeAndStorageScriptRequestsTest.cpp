// The requests of the trade, shop, storage, private shop, remote NPC, currency exchange and trade
// log windows, made through the script `net` module with the arguments those windows pass, as the
// game-server peer receives them.
#include "MainCharacterPeerFixture.h"

#include "net/PythonNetworkStream.h"

#include <Python.h>
#include <gtest/gtest.h>

#include <string>

using namespace protocolpeer;

namespace
{
// Trade and item requests wait for a main character that can act: the fixture gives one.
class TradeAndStorageScriptRequests : public MainCharacterPeerFixture
{
protected:
    void SetUp() override
    {
        MainCharacterPeerFixture::SetUp();
        m_stream.SetGamePhase();
        m_player.main = CreateMainInstance();
        ASSERT_NE(m_player.main, nullptr);
    }

    // Runs one script call the way a window makes it; false when it raised.
    static bool Run(const std::string& call) { return PyRun_SimpleString(("import net\n" + call + "\n").c_str()) == 0; }
};

std::vector<uint8_t> Chat(const std::string& text)
{
    return ByteWriter().U8(3).U16(0).U8(0).Raw(text).U8(0).PatchLength16().Bytes();
}

std::vector<uint8_t> Trade(uint8_t subheader, uint64_t argument, uint8_t displayPos, uint8_t window, uint16_t cell)
{
    return ByteWriter().U8(27).U8(subheader).U64(argument).U8(displayPos).U8(window).U16(cell).U8(0).Bytes();
}

struct SScriptCase
{
    const char* call;
    std::vector<uint8_t> expected;
};
} // namespace

TEST_F(TradeAndStorageScriptRequests, TradeShopAndStorageRequestsReachThePeer)
{
    const std::vector<SScriptCase> cases = {
        // The trade window: an item of the dragon-soul inventory dropped on own slot 17, money, accept, exit.
        {"net.SendExchangeItemAddPacket(2, 9, 17)", Trade(1, 0, 17, 2, 9)},
        {"net.SendExchangeElkAddPacket(7000000000)", Trade(3, 7000000000ull, 0, 1, 65535)},
        {"net.SendExchangeAcceptPacket()", Trade(4, 0, 0, 1, 65535)},
        {"net.SendExchangeExitPacket()", Trade(5, 0, 0, 1, 65535)},
        // The shop dialog: tab 2 slot 3, the whole stack of 200 from inventory cell 7, the end.
        {"net.SendShopBuyPacket(83)", ByteWriter().U8(50).U8(1).U8(1).U8(83).Bytes()},
        {"net.SendShopSellPacketNew(1, 7, 200)", ByteWriter().U8(50).U8(3).U8(1).U8(7).U32(200).Bytes()},
        {"net.SendShopEndPacket()", ByteWriter().U8(50).U8(0).Bytes()},
        // The safebox: inventory cell 7 into position 56, position 46 out, a move from 3 to 55.
        {"net.SendSafeboxCheckinPacket(1, 7, 56)", ByteWriter().U8(70).U8(56).U8(1).U16(7).U8(0).Bytes()},
        {"net.SendSafeboxCheckoutPacket(46)", ByteWriter().U8(71).U8(46).U8(1).U16(65535).U8(1).Bytes()},
        {"net.SendSafeboxItemMovePacket(3, 55, 0)", ByteWriter().U8(77).U8(1).U16(3).U8(1).U16(55).U32(0).Bytes()},
        // The mall: slot 4 out, the cell left to the server.
        {"net.SendMallCheckoutPacket(4)", ByteWriter().U8(69).U8(4).U8(1).U16(65535).U8(1).Bytes()},
        // An advertisement board's click.
        {"net.SendOnClickPacket(9002)", ByteWriter().U8(26).U32(9002).Bytes()},
    };
    for (const SScriptCase& c : cases)
    {
        ASSERT_TRUE(Run(c.call)) << c.call;
        EXPECT_EQ(NextRecord(), c.expected) << c.call;
    }
}

TEST_F(TradeAndStorageScriptRequests, TheWindowsCommandsReachThePeerAsTyped)
{
    const char* lines[] = {
        "/safebox_password 1234",
        "/mall_password ",
        "/safebox_change_password 111 222",
        "/safebox_close",
        "/mall_close",
        "/close_shop",
        "/open_range_npc 3",
        "/cube distance 20016",
        "/won_exchange buy 007",
        "/ex_log load",
        "/ex_log load_item 2",
        "/ex_log delete 1234567 all",
        "/ex_log delete 1234567 1 2",
    };
    for (const char* line : lines)
    {
        ASSERT_TRUE(Run(std::string("net.SendChatPacket('") + line + "')")) << line;
        EXPECT_EQ(NextRecord(), Chat(line)) << line;
    }
}
