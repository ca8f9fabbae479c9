// The requests of the chat, whisper, messenger, party and shout windows, made through the script
// `net` module with the arguments those windows pass, as the game-server peer receives them.
#include "SessionFixture.h"

#include <Python.h>

#include <string>

using namespace protocolpeer;

namespace
{
class SocialScriptRequests : public SessionFixture
{
protected:
    void SetUp() override
    {
        SessionFixture::SetUp();
        ConnectGame();
        stream.SetGamePhase();
    }

    // Runs one script call the way a window makes it; false when it raised.
    static bool Run(const std::string& call) { return PyRun_SimpleString(("import net\n" + call + "\n").c_str()) == 0; }
};

std::vector<uint8_t> Chat(uint8_t type, const std::string& text)
{
    return ByteWriter().U8(3).U16(0).U8(type).Raw(text).U8(0).PatchLength16().Bytes();
}

struct SScriptCase
{
    const char* call;
    std::vector<uint8_t> expected;
};
} // namespace

TEST_F(SocialScriptRequests, ChatAndWhisperLinesReachThePeer)
{
    const std::vector<SScriptCase> cases = {
        // The chat line: talking, party (mark taken off) and shout; a converted web link.
        {"net.SendChatPacket('hi all', 0)", Chat(0, "hi all")},
        {"net.SendChatPacket('team', 3)", Chat(3, "team")},
        {"net.SendChatPacket('loud', 6)", Chat(6, "loud")},
        {"net.SendChatPacket('see |cFF00C0FC|h|Hweb:httpXxXa.example|hhttp://a.example|h|r', 0)",
         Chat(0, "see |cFF00C0FC|h|Hweb:httpXxXa.example|hhttp://a.example|h|r")},
        // The whisper dialog: the message as typed, and the report command with the default type.
        {"net.SendWhisperPacket('Kara', 'look at http://a.example')",
         ByteWriter().U8(19).U16(53).Text("Kara", 25).Raw("look at http://a.example").U8(0).Bytes()},
        {"net.SendChatPacket('/reportviolentwhisper Kara')", Chat(0, "/reportviolentwhisper Kara")},
        // The bulk whisper window: spaces travel as "$".
        {"net.SendBulkWhisperPacket('hello$$all')", ByteWriter().U8(84).Text("hello$$all", 513).Bytes()},
    };
    for (const SScriptCase& c : cases)
    {
        ASSERT_TRUE(Run(c.call)) << c.call;
        EXPECT_EQ(NextRecord(), c.expected) << c.call;
    }
}

TEST_F(SocialScriptRequests, MessengerAndPartyRequestsReachThePeer)
{
    const std::vector<SScriptCase> cases = {
        {"net.SendMessengerAddByNamePacket('Kara')", ByteWriter().U8(67).U8(1).Text("Kara", 24).Bytes()},
        {"net.SendMessengerAddBlockByNamePacket('Troll')", ByteWriter().U8(67).U8(4).Text("Troll", 24).Bytes()},
        {"net.SendMessengerRemovePacket('Kara', 'Kara')", ByteWriter().U8(67).U8(2).Text("Kara", 24).Bytes()},
        {"net.SendMessengerRemoveBlockPacket('Troll', 'Troll')", ByteWriter().U8(67).U8(5).Text("Troll", 24).Bytes()},
        // The member board passes Python's True and False as the state flag.
        {"net.SendPartySetStatePacket(7, 6, True)", ByteWriter().U8(75).U32(7).U8(6).U8(1).Bytes()},
        {"net.SendPartySetStatePacket(7, 2, False)", ByteWriter().U8(75).U32(7).U8(2).U8(0).Bytes()},
        {"net.SendPartyRemovePacket(7)", ByteWriter().U8(74).U32(7).Bytes()},
        {"net.SendPartyUseSkillPacket(1, 0)", ByteWriter().U8(76).U8(1).U32(0).Bytes()},
        {"net.SendPartyUseSkillPacket(2, 1000)", ByteWriter().U8(76).U8(2).U32(1000).Bytes()},
        {"net.SendPartyParameterPacket(1)", ByteWriter().U8(78).U8(1).Bytes()},
    };
    for (const SScriptCase& c : cases)
    {
        ASSERT_TRUE(Run(c.call)) << c.call;
        EXPECT_EQ(NextRecord(), c.expected) << c.call;
    }
}
