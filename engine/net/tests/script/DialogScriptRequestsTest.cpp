// The requests of the item dialogs and the small system dialogs, made through the script modules
// with the arguments those dialogs pass, as the game-server peer receives them.
#include "MainCharacterPeerFixture.h"

#include "gamedata/PythonAcce.h"
#include "gamedata/PythonChangeLook.h"
#include "net/PythonNetworkStream.h"
#include "platform/time/Clock.h"

#include <Python.h>
#include <gtest/gtest.h>

#include <string>

using namespace protocolpeer;

namespace
{
struct SScriptCase
{
    const char* call;
    std::vector<uint8_t> expected;
};

// Item requests wait for a main character that can act: the fixture gives one.
class DialogScriptRequests : public MainCharacterPeerFixture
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
        return PyRun_SimpleString(("import net, chat, acce, changelook\n" + call + "\n").c_str()) == 0;
    }

    // Each call in order, each record as the peer receives it.
    void ExpectEach(const std::vector<SScriptCase>& cases)
    {
        for (const SScriptCase& c : cases)
        {
            ASSERT_TRUE(Run(c.call)) << c.call;
            EXPECT_EQ(NextRecord(), c.expected) << c.call;
        }
    }
};

std::vector<uint8_t> Chat(uint8_t type, const std::string& text)
{
    return ByteWriter().U8(3).U16(0).U8(type).Raw(text).U8(0).PatchLength16().Bytes();
}

ByteWriter& Pos(ByteWriter& writer, uint8_t window, uint16_t cell)
{
    return writer.U8(window).U16(cell);
}

// The sash and change-look records: a sub-header, the material slot and the item's cell (the
// main inventory's first cell where the request names none).
std::vector<uint8_t> Sash(uint8_t subheader, uint8_t slot = 0, uint8_t window = 1, uint16_t cell = 0)
{
    return ByteWriter().U8(211).U8(subheader).U8(0).U32(0).U8(slot).U8(window).U16(cell).Zeros(12).Bytes();
}

std::vector<uint8_t> ChangeLook(uint8_t subheader, uint8_t slot = 0, uint8_t window = 1, uint16_t cell = 0)
{
    return ByteWriter().U8(218).U8(subheader).U32(0).U8(slot).U8(window).U16(cell).Bytes();
}

std::vector<uint8_t> UseToItem(uint8_t sourceWindow, uint16_t sourceCell, uint8_t targetWindow, uint16_t targetCell)
{
    return ByteWriter().U8(60).U8(sourceWindow).U16(sourceCell).U8(targetWindow).U16(targetCell).Bytes();
}
} // namespace

TEST_F(DialogScriptRequests, StoneAndBonusRequestsReachThePeer)
{
    ExpectEach({
        // The socket stone dialog: the stone from its window onto the target in the inventory, and
        // the two-cell form without the special storage.
        {"net.SendItemUseToItemPacket(1, 3, 1, 5)", UseToItem(1, 3, 1, 5)},
        {"net.SendItemUseToItemPacket(9, 40, 1, 5)", UseToItem(9, 40, 1, 5)},
        {"net.SendItemUseToItemPacket(3, 5)", UseToItem(1, 3, 1, 5)},
        // The bonus attach dialog's command: source window and cell, target window and cell, four bonuses.
        {"net.SendChatPacket('/add_new_attribute %s %s %s %s %s %s %s %s' % (1, 10, 1, 20, 1, 2, 3, 4))",
         Chat(0, "/add_new_attribute 1 10 1 20 1 2 3 4")},
    });
}

TEST_F(DialogScriptRequests, ItemDialogRequestsReachThePeer)
{
    ByteWriter destroy, chestOpen, chestUse;
    Pos(destroy.U8(21).U8(0), 2, 7);
    Pos(chestOpen.U8(219), 1, 6);
    Pos(chestUse.U8(11), 1, 6);
    ExpectEach({
        // The bulk delete window destroys each gathered item by (cell, window).
        {"net.SendItemDestroyPacket(7, 2)", destroy.Bytes()},
        // The chest information window opens the remembered chest without a special storage.
        {"net.SendInstantChestOpenPacket(6)", chestOpen.Bytes()},
        {"net.SendItemUsePacket(6)", chestUse.Bytes()},
        // The material look-up of the refine, evolution and chest windows, and the evolution itself.
        {"net.SendChatPacket('/i {} {}'.format(27001, 5))", Chat(0, "/i 27001 5")},
        {"net.SendChatPacket('/evolution 1 %d' % 12)", Chat(0, "/evolution 1 12")},
    });
}

TEST_F(DialogScriptRequests, SashAndChangeLookRequestsReachThePeer)
{
    CPythonAcce acce;
    CPythonChangeLook changeLook;
    // Without a second material the sash window has nothing to combine and sends nothing.
    ASSERT_TRUE(Run("acce.SendRefineRequest()"));
    ExpectOnlyTheMarkerArrives();
    acce.AddMaterial(0, 1, TItemPos{1, 7});
    ExpectEach({
        // A material dropped on a slot, taken out again, the combination and the closing.
        {"acce.Add(1, 7, 1)", Sash(1, 1, 1, 7)},
        {"acce.Remove(1)", Sash(2, 1)},
        {"acce.SendRefineRequest()", Sash(3)},
        {"acce.SendCloseRequest()", Sash(0)},
        {"changelook.Add(1, 44, 2)", ChangeLook(2, 2, 1, 44)},
        {"changelook.Remove(1)", ChangeLook(3, 1)},
        {"changelook.SendRefineRequest()", ChangeLook(4)},
        {"changelook.SendCloseRequest()", ChangeLook(1)},
    });
}

TEST_F(DialogScriptRequests, SystemDialogRequestsReachThePeer)
{
    ExpectEach({
        // The restart panel, the point reset question and the observer's exit button.
        {"net.SendChatPacket('/restart_here')", Chat(0, "/restart_here")},
        {"net.SendChatPacket('/restart_town')", Chat(0, "/restart_town")},
        {"net.SendChatPacket('/pointreset')", Chat(0, "/pointreset")},
        {"net.SendChatPacket('/observer_exit')", Chat(0, "/observer_exit")},
        // The option dialog: a blocking toggle flipped on the reported mode, and a PvP mode.
        {"net.SendChatPacket('/setblockmode ' + str(5 ^ 8))", Chat(0, "/setblockmode 13")},
        {"net.SendChatPacket('/pkmode 2', chat.CHAT_TYPE_TALKING)", Chat(0, "/pkmode 2")},
        // The channel switch and the maintenance admin panel (minutes sent as seconds).
        {"net.SendChatPacket('/change_channel {}'.format(3))", Chat(0, "/change_channel 3")},
        {"net.SendChatPacket('/start_maintenance %d %d' % (5 * 60, 30 * 60))", Chat(0, "/start_maintenance 300 1800")},
        {"net.SendChatPacket('/cancel_maintenance')", Chat(0, "/cancel_maintenance")},
        // The skill group choice.
        {"net.SendSkillChooseInfo(2)", ByteWriter().U8(208).U32(2).Bytes()},
    });
}
