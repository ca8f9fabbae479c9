// Every request record as the game-server peer receives it, byte for byte.
#include "SessionFixture.h"

#include <functional>

using namespace protocolpeer;
namespace rec = protocolpeer::records;

namespace
{
// Calls the stream's request senders and compares what arrives at the peer with bytes laid out by
// hand through ByteWriter. The fixture connects the stream to the game peer before the test body,
// and NextRecord then takes the records in the order they were sent. Some requests are dropped
// although the sender answers true, so a return value alone proves nothing; those tests send a
// harmless request afterwards and expect it to be next. The last test uses a second stream with a
// tiny buffer to see a send refused.
class Senders : public SessionFixture
{
protected:
    void SetUp() override
    {
        SessionFixture::SetUp();
        ConnectGame();
    }
};

struct SenderCase
{
    const char* name;
    // Takes the stream as an argument, so building the table sends nothing; the loop makes the
    // calls one at a time.
    std::function<bool(CPythonNetworkStream&)> send;
    std::vector<uint8_t> expected;
};

// Builds the expected chat record. The length goes in as 0 and is patched last, once the text and
// its closing zero byte are in place.
std::vector<uint8_t> Chat(uint8_t type, const std::string& text)
{
    return ByteWriter().U8(3).U16(0).U8(type).Raw(text).U8(0).PatchLength16().Bytes();
}
} // namespace

TEST_F(Senders, RecordsMatchTheirLayouts)
{
    // Plain chat is refused outside the Game phase, so the first row depends on this.
    stream.SetGamePhase();
    // The longest whisper that is still sent; one of 255 is dropped in a later test.
    const std::string whisper254(254, 'w');
    // A whisper's length counts the whole record: 1 + 2 + 25 + 2 + 1 = 31 for "hi", and 283 for
    // 254 characters. Names and ids longer than their fixed fields check the cut. Fishing sends
    // 270 as 54, a fifth of it, because 270 does not fit into one byte.
    const std::vector<SenderCase> cases = {
        {"chat", [](auto& s) { return s.SendChatPacket("hello", 4); }, Chat(4, "hello")},
        {"whisper", [](auto& s) { return s.SendWhisperPacket("a-name-longer-than-twenty-four", "hi"); },
         ByteWriter().U8(19).U16(31).Text("a-name-longer-than-twenty-four", 25).Raw("hi").U8(0).Bytes()},
        {"whisper of 254", [&](auto& s) { return s.SendWhisperPacket("x", whisper254.c_str()); },
         ByteWriter().U8(19).U16(283).Text("x", 25).Raw(whisper254).U8(0).Bytes()},
        {"bulk whisper", [](auto& s) { return s.SendBulkWhisperPacket("all"); },
         ByteWriter().U8(84).Text("all", 513).Bytes()},
        {"character position", [](auto& s) { return s.SendCharacterPositionPacket(1); },
         ByteWriter().U8(28).U8(1).Bytes()},
        {"on click", [](auto& s) { return s.SendOnClickPacket(0x01020304); },
         ByteWriter().U8(26).U32(0x01020304).Bytes()},
        {"target", [](auto& s) { return s.SendTargetPacket(77); }, ByteWriter().U8(61).U32(77).Bytes()},
        {"use skill", [](auto& s) { return s.SendUseSkillPacket(5, 66); }, ByteWriter().U8(52).U32(5).U32(66).Bytes()},
        {"shoot", [](auto& s) { return s.SendShootPacket(2); }, ByteWriter().U8(54).U8(2).Bytes()},
        {"fishing", [](auto& s) { return s.SendFishingPacket(270); }, ByteWriter().U8(82).U8(54).Bytes()},
        {"give item",
         [](auto& s) {
             // The position goes out as one byte, 1, followed by two bytes, 12.
             return s.SendGiveItemPacket(9, TItemPos{1, 12}, 3);
         },
         ByteWriter().U8(83).U32(9).U8(1).U16(12).U32(3).Bytes()},
        {"refine", [](auto& s) { return s.SendRefinePacket(10, 2); }, ByteWriter().U8(96).U8(10).U8(2).U8(0).Bytes()},
        {"select item", [](auto& s) { return s.SendSelectItemPacket(123); }, ByteWriter().U8(114).U32(123).Bytes()},
        {"target info", [](auto& s) { return s.SendTargetInfoLoad(8); }, ByteWriter().U8(122).U32(8).Bytes()},
        {"dungeon drop info", [](auto& s) { return s.SendDungeonDropInfoLoad(3); },
         ByteWriter().U8(123).U32(3).Bytes()},
        {"skill choose", [](auto& s) { return s.SendSkillChooseInfo(1); }, ByteWriter().U8(208).U32(1).Bytes()},
        {"empire", [](auto& s) { return s.SendSelectEmpirePacket(3); }, ByteWriter().U8(90).U8(3).Bytes()},
        {"create with a long name",
         [](auto& s) { return s.SendCreateCharacterPacket(0, std::string(30, 'n').c_str(), 1, 0, 1, 2, 3, 4); },
         ByteWriter().U8(4).U8(0).Text(std::string(30, 'n'), 25).U16(1).U8(0).U8(1).U8(2).U8(3).U8(4).Bytes()},
        {"enter game", [](auto& s) { return s.SendEnterGamePacket(); }, std::vector<uint8_t>{10}},
        {"login with a long id", [](auto& s) { return s.SendLoginPacket(std::string(40, 'i').c_str(), "pw"); },
         ByteWriter().U8(1).Text(std::string(40, 'i'), 31).Text("pw", 17).Bytes()},
    };
    // The rows share one connection, so a record too many from one row would show up as a mismatch
    // in the next.
    for (const SenderCase& c : cases)
    {
        EXPECT_TRUE(c.send(stream)) << c.name;
        EXPECT_EQ(NextRecord(), c.expected) << c.name;
    }
    // The "empire" row left its 3 in the stream as well as sending it.
    EXPECT_EQ(stream.GetEmpireID(), 3u);
}

TEST_F(Senders, ClientReportNamesTheProgramAndTheBuild)
{
    // These 35 characters are longer than the field of 33, so the cut is checked here too.
    stream.SetClientBuildIdentifier("20261217001234567890123456789012345");
    ASSERT_TRUE(stream.SendClientReportPacket());
    EXPECT_EQ(NextRecord(),
              ByteWriter().U8(241).Text("net_tests", 33).Text("20261217001234567890123456789012345", 33).Bytes());
}

TEST_F(Senders, ChatRulesAndDroppedRequests)
{
    // Outside the Game phase only commands pass.
    stream.SetSelectPhase();
    // A refusal answers false, unlike the dropped requests further down, which answer true.
    EXPECT_FALSE(stream.SendChatPacket("hello"));
    EXPECT_TRUE(stream.SendChatPacket("/quit"));
    EXPECT_EQ(NextRecord(), Chat(0, "/quit"));
    // A lone slash repeats the last command, so the peer receives "/quit" again.
    EXPECT_TRUE(stream.SendChatPacket("/"));
    EXPECT_EQ(NextRecord(), Chat(0, "/quit"));
    // A command with a storage password goes out as typed but is never repeated.
    for (const char* secret : {"/safebox_password 1234", "/mall_password ", "/safebox_change_password 12 34"})
    {
        // "/mall_password " carries no password and is still not remembered: the command word is
        // enough. The slash that follows must bring back "/quit", not the line just sent.
        EXPECT_TRUE(stream.SendChatPacket(secret));
        EXPECT_EQ(NextRecord(), Chat(0, secret));
        EXPECT_TRUE(stream.SendChatPacket("/"));
        EXPECT_EQ(NextRecord(), Chat(0, "/quit"));
    }

    // Dropped requests answer true and send nothing; the marker behind them arrives first.
    stream.SetGamePhase();
    EXPECT_TRUE(stream.SendChatPacket(""));
    EXPECT_TRUE(stream.SendChatPacket(std::string(512, 'c').c_str()));
    // One character more than the longest whisper in the layout table.
    EXPECT_TRUE(stream.SendWhisperPacket("x", std::string(255, 'w').c_str()));
    EXPECT_TRUE(stream.SendBulkWhisperPacket(""));
    // The record's text field is 513 bytes wide, yet a text of 512 is already dropped.
    EXPECT_TRUE(stream.SendBulkWhisperPacket(std::string(512, 'b').c_str()));
    EXPECT_TRUE(stream.SendOnClickPacket(1));
    EXPECT_EQ(NextRecord(), ByteWriter().U8(26).U32(1).Bytes());
}

TEST_F(Senders, ExitCommandsAndEmoticonsAreChatLines)
{
    stream.SetGamePhase();
    ASSERT_TRUE(stream.RegisterEmoticonString("(smile)"));
    // The index counts from 0 in order of registration, and the registered text goes out as a chat
    // line of type 0.
    EXPECT_TRUE(stream.SendEmoticon(0));
    EXPECT_EQ(NextRecord(), Chat(0, "(smile)"));
    EXPECT_TRUE(stream.SendEmoticon(1)); // beyond the list: nothing
    EXPECT_TRUE(stream.SendOnClickPacket(2));
    EXPECT_EQ(NextRecord(), ByteWriter().U8(26).U32(2).Bytes());
}

TEST_F(Senders, FullSendBufferRefusesAndKeepsTheEmpire)
{
    stream.SetGamePhase();
    CPythonNetworkStream small;
    // The empire record is two bytes, 90 and the empire, so a buffer of 2 has no byte to spare and
    // the send fails.
    small.SetSendBufferSize(2);
    EXPECT_FALSE(small.SendSelectEmpirePacket(2));
    // The empire is stored only when the send succeeds; after a refusal it keeps its old value.
    EXPECT_EQ(small.GetEmpireID(), 0u);
    // No half-written record may stay behind, or later records would be misread.
    EXPECT_EQ(small.GetSendPendingSize(), 0);
}
