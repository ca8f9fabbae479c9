// The inventory window's requests, made through the script `net` module with the arguments the
// window passes, as the game-server peer receives them.
#include "MainCharacterPeerFixture.h"

#include <Python.h>
#include <gtest/gtest.h>

#include <string>

using namespace protocolpeer;

namespace
{
// Item requests wait for a main character that can act: the fixture gives one.
class InventoryScriptRequests : public MainCharacterPeerFixture
{
protected:
    void SetUp() override
    {
        MainCharacterPeerFixture::SetUp();
        m_stream.SetGamePhase();
        m_player.main = CreateMainInstance();
        ASSERT_NE(m_player.main, nullptr);
    }

    static bool Run(const std::string& call) { return PyRun_SimpleString(("import net\n" + call + "\n").c_str()) == 0; }
};

ByteWriter& Pos(ByteWriter& writer, uint8_t window, uint16_t cell)
{
    return writer.U8(window).U16(cell);
}

std::vector<uint8_t> Chat(const std::string& text)
{
    return ByteWriter().U8(3).U16(0).U8(0).Raw(text).U8(0).PatchLength16().Bytes();
}

struct SScriptCase
{
    const char* call;
    std::vector<uint8_t> expected;
};
} // namespace

TEST_F(InventoryScriptRequests, ItemRequestsReachThePeer)
{
    ByteWriter move, stack, use, useToItem, sell;
    Pos(Pos(move.U8(13), 1, 3), 1, 50).U32(0);
    Pos(Pos(stack.U8(13), 7, 12), 1, 3).U32(5);
    Pos(use.U8(11), 1, 44);
    Pos(Pos(useToItem.U8(60), 1, 3), 1, 181);
    sell.U8(50).U8(3).U8(1).U8(7).U32(3);
    const std::vector<SScriptCase> cases = {
        // A drop onto a slot and a placement with the carried count, from the bag and from a
        // special storage.
        {"net.SendItemMovePacket(1, 3, 1, 50, 0)", move.Bytes()},
        {"net.SendItemMovePacket(7, 12, 1, 3, 5)", stack.Bytes()},
        // A use from the bag with its window type, and a scroll onto a worn item.
        {"net.SendItemUsePacket(1, 44)", use.Bytes()},
        {"net.SendItemUseToItemPacket(1, 3, 1, 181)", useToItem.Bytes()},
        // The sale of a stack of three from bag cell 7 to the open shop, and a purchase.
        {"net.SendShopSellPacketNew(1, 7, 3)", sell.Bytes()},
        {"net.SendShopBuyPacket(4)", ByteWriter().U8(50).U8(1).U8(1).U8(4).Bytes()},
        // The chat commands of the sort button and of a split stack placed with split-all ticked.
        {"net.SendChatPacket('/click_sort_items')", Chat("/click_sort_items")},
        {"net.SendChatPacket('/split_items %d %d %d %d' % (3, 1, 10, 20))", Chat("/split_items 3 1 10 20")},
    };
    for (const SScriptCase& c : cases)
    {
        ASSERT_TRUE(Run(c.call)) << c.call;
        EXPECT_EQ(NextRecord(), c.expected) << c.call;
    }
}

TEST_F(InventoryScriptRequests, StorageRequestsReachThePeer)
{
    ByteWriter checkout, mall, checkin;
    Pos(checkout.U8(71).U8(4), 1, 30).U8(0);
    Pos(mall.U8(69).U8(2), 1, 31).U8(0);
    Pos(checkin.U8(70).U8(255), 1, 12).U8(1);
    const std::vector<SScriptCase> cases = {
        {"net.SendSafeboxCheckoutPacket(4, 1, 30)", checkout.Bytes()},
        {"net.SendMallCheckoutPacket(2, 31)", mall.Bytes()},
        {"net.SendSafeboxCheckinPacket(1, 12, -1)", checkin.Bytes()},
    };
    for (const SScriptCase& c : cases)
    {
        ASSERT_TRUE(Run(c.call)) << c.call;
        EXPECT_EQ(NextRecord(), c.expected) << c.call;
    }
}
