// The requests of the target board, the task bar, the affect row, the minimap, the character and
// quest windows, the biologist and the option windows, made through the script `net` module with
// the arguments and command lines those windows pass, as the game-server peer receives them.
#include "MainCharacterPeerFixture.h"

#include <Python.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace protocolpeer;

namespace
{
// A trade is asked for only by a main character that can act: the fixture gives one.
class InterfaceScriptRequests : public MainCharacterPeerFixture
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

    void ExpectAtThePeer(const std::vector<std::pair<std::string, std::vector<uint8_t>>>& cases)
    {
        for (const auto& [call, expected] : cases)
        {
            ASSERT_TRUE(Run(call)) << call;
            EXPECT_EQ(NextRecord(), expected) << call;
        }
    }
};

std::vector<uint8_t> Chat(const std::string& text, uint8_t type = 0)
{
    return ByteWriter().U8(3).U16(0).U8(type).Raw(text).U8(0).PatchLength16().Bytes();
}
} // namespace

TEST_F(InterfaceScriptRequests, TargetBoardActionsReachThePeer)
{
    ExpectAtThePeer({
        {"net.SendExchangeStartPacket(500)", ByteWriter().U8(27).U8(0).U64(500).U8(0).U8(1).U16(65535).U8(0).Bytes()},
        {"net.SendChatPacket('/pvp %d' % 500)", Chat("/pvp 500")},
        {"net.SendMessengerAddByVIDPacket(500)", ByteWriter().U8(67).U8(0).U32(500).Bytes()},
        {"net.SendPartyInvitePacket(500)", ByteWriter().U8(72).U32(500).Bytes()},
        {"net.SendGuildAddMemberPacket(500)", ByteWriter().U8(80).U8(0).U32(500).Bytes()},
        {"net.SendMessengerAddBlockByVIDPacket(500)", ByteWriter().U8(67).U8(3).U32(500).Bytes()},
        {"net.SendMessengerRemoveBlockPacket('Wolf', 'Wolf')", ByteWriter().U8(67).U8(5).Text("Wolf", 24).Bytes()},
        {"net.SendChatPacket('/view_equip ' + str(500))", Chat("/view_equip 500")},
        {"net.SendChatPacket('/emotion_allow %d' % 500)", Chat("/emotion_allow 500")},
        // The monster information board: its details, and a drop taken through the item command.
        {"net.SendTargetInfoLoad(500)", ByteWriter().U8(122).U32(500).Bytes()},
        {"net.SendChatPacket('/i {} {}'.format(27001, 5))", Chat("/i 27001 5")},
    });
}

TEST_F(InterfaceScriptRequests, HudCommandLinesReachThePeer)
{
    ExpectAtThePeer({
        // The task bar's experience lock and item shop, the affect row's removal and multi-farm
        // question, the atlas's teleport.
        {"net.SendChatPacket('/anti_exp')", Chat("/anti_exp")},
        {"net.SendChatPacket('/in_game_mall')", Chat("/in_game_mall")},
        {"net.SendChatPacket('/affect_del %d' % 210)", Chat("/affect_del 210")},
        {"net.SendChatPacket('/multi_farm')", Chat("/multi_farm")},
        {"net.SendChatPacket('/goto {} {}'.format(123, 456))", Chat("/goto 123 456")},
    });
}

TEST_F(InterfaceScriptRequests, CharacterQuestAndOptionRequestsReachThePeer)
{
    ExpectAtThePeer({
        // The character windows: a status point up and down, a skill level.
        {"net.SendChatPacket('/stat st')", Chat("/stat st")},
        {"net.SendChatPacket('/stat- dx')", Chat("/stat- dx")},
        {"net.SendChatPacket('/skillup ' + str(3))", Chat("/skillup 3")},
        // The quest dialog's typed answer, cut to its field.
        {"net.SendQuestInputStringPacket('answer')", ByteWriter().U8(30).Text("answer", 65).Bytes()},
        // The biologist: the mission hand-in with its two helpers, and a bonus choice.
        {"net.SendChatPacket('/give_biolog %d %d' % (1, 0))", Chat("/give_biolog 1 0")},
        {"net.SendChatPacket('/slct_sppp %d' % 2)", Chat("/slct_sppp 2")},
        // The game options: a fight mode as talk, and the block flags.
        {"net.SendChatPacket('/pkmode 2', 0)", Chat("/pkmode 2")},
        {"net.SendChatPacket('/setblockmode ' + str(0 ^ 4))", Chat("/setblockmode 4")},
    });
}
