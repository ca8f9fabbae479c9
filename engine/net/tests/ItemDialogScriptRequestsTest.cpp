// The requests of the socket stone and bonus attach dialogs, made through the script `net` module
// with the arguments those dialogs pass, as the game-server peer receives them.
#include "MainCharacterPeerFixture.h"

#include "net/PythonNetworkStream.h"
#include "platform/time/Clock.h"

#include <Python.h>
#include <gtest/gtest.h>

#include <string>

using namespace protocolpeer;

namespace
{
// Item requests wait for a main character that can act: the fixture gives one.
class ItemDialogScriptRequests : public MainCharacterPeerFixture
{
protected:
    void SetUp() override
    {
        MainCharacterPeerFixture::SetUp();
        m_stream.SetGamePhase();
        m_player.main = CreateMainInstance();
        ASSERT_NE(m_player.main, nullptr);
    }

    // Runs one script call the way a dialog makes it; false when it raised.
    static bool Run(const std::string& call)
    {
        return PyRun_SimpleString(("import net\n" + call + "\n").c_str()) == 0;
    }
};

std::vector<uint8_t> Chat(uint8_t type, const std::string& text)
{
    return ByteWriter().U8(3).U16(0).U8(type).Raw(text).U8(0).PatchLength16().Bytes();
}

std::vector<uint8_t> UseToItem(uint8_t sourceWindow, uint16_t sourceCell, uint8_t targetWindow, uint16_t targetCell)
{
    return ByteWriter().U8(60).U8(sourceWindow).U16(sourceCell).U8(targetWindow).U16(targetCell).Bytes();
}

struct SScriptCase
{
    const char* call;
    std::vector<uint8_t> expected;
};
} // namespace

TEST_F(ItemDialogScriptRequests, StoneAndBonusRequestsReachThePeer)
{
    const std::vector<SScriptCase> cases = {
        // The socket stone dialog: the stone from its window onto the target in the inventory, and
        // the two-cell form without the special storage.
        {"net.SendItemUseToItemPacket(1, 3, 1, 5)", UseToItem(1, 3, 1, 5)},
        {"net.SendItemUseToItemPacket(9, 40, 1, 5)", UseToItem(9, 40, 1, 5)},
        {"net.SendItemUseToItemPacket(3, 5)", UseToItem(1, 3, 1, 5)},
        // The bonus attach dialog's command: source window and cell, target window and cell, four bonuses.
        {"net.SendChatPacket('/add_new_attribute %s %s %s %s %s %s %s %s' % (1, 10, 1, 20, 1, 2, 3, 4))",
         Chat(0, "/add_new_attribute 1 10 1 20 1 2 3 4")},
    };
    for (const SScriptCase& c : cases)
    {
        ASSERT_TRUE(Run(c.call)) << c.call;
        EXPECT_EQ(NextRecord(), c.expected) << c.call;
    }
}
