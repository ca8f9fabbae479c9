// The chat, whisper and bulk-whisper records of the game phase: where a text goes by its type
// and speaker, emoticons, insult filtering, empire speech, and the limits of each text.
#include "RecordFeedFixture.h"

#include "GameRecordsChat.h"
#include "base/Charset.h"
#include "interface/AbstractChat.h"

namespace rec = protocolpeer::records;

namespace
{
// The chat lines as the chat state would get them.
class CRecordingChat : public IAbstractChat
{
public:
    // Keeps the type next to each text in order of arrival, so a test can compare the whole list
    // and notice a missing, extra or misplaced line.
    void AppendChat(int type, const char* text) override { lines.emplace_back(type, text); }

    std::vector<std::pair<int, std::string>> lines;
};

class ChatReceivers : public RecordFeedFixture
{
protected:
    // The base fixture has to be ready before characters are made. Speaker 7 is the own character
    // in empire 1, speaker 8 a player of empire 2, and speaker 9 a monster; the tests pick a
    // speaker by these numbers.
    void SetUp() override
    {
        RecordFeedFixture::SetUp();
        m_own = MakePlayer(7, 1);
        SetMain(m_own);
        m_pythonPlayer.SetMainCharacterIndex(7);
        m_foreigner = MakePlayer(8, 2);
        MakeMob(9);
    }

    using Lines = std::vector<std::pair<int, std::string>>;

    CRecordingChat m_chat;
    CInstanceBase* m_own = nullptr;
    CInstanceBase* m_foreigner = nullptr;
};
} // namespace

TEST_F(ChatReceivers, TextsGoWhereTheirTypeAndSpeakerSay)
{
    // One feed holds seven records, three of which become lines. Types 2 and 8 also call the game
    // window, while type 5 calls it without leaving a line.
    ASSERT_TRUE(Feed(JoinRecords({
        rec::Chat(0, 7, "Hero : hello"),
        rec::Chat(2, 0, "Server restarts soon"),
        rec::Chat(8, 0, "Event!"),
        rec::Chat(0, 9, "Wolf : grr"),
        rec::Chat(0, 12345, "Ghost : boo"),
        rec::Chat(14, 0, "ignored type"),
        rec::Chat(5, 0, "quit"),
    })));
    EXPECT_EQ(m_chat.lines, (Lines{{0, "Hero : hello"}, {2, "Server restarts soon"}, {8, "Event!"}}))
        << "a monster talks in a bubble only; an unknown speaker, type 14 and commands add no line";
    // The command line reaches the game window's server-command handler first.
    EXPECT_EQ(Calls(), "[('BINARY_SetTipMessage', 'Server restarts soon'), ('BINARY_SetBigMessage', 'Event!'), "
                       "('BINARY_ServerCommand_Run', 'quit')]");
}

TEST_F(ChatReceivers, AnEmoticonLineShowsTheEmoticonInsteadOfALine)
{
    // The first string registered gets index 0, which the lookup further down relies on.
    ASSERT_TRUE(m_stream.RegisterEmoticonString("(smile)"));
    ASSERT_TRUE(Feed(JoinRecords({
        rec::Chat(0, 7, "ch1 : Hero : (smile)"),
        rec::Chat(0, 7, "ch1 : Hero : (smile) too"),
    })));
    // Only a message that is the emoticon and nothing else is taken out of the chat. With " too"
    // behind it, the same emoticon stays part of an ordinary line.
    EXPECT_EQ(m_chat.lines, (Lines{{0, "ch1 : Hero : (smile) too"}}));
    // Starts at 9 so that the 0 checked below must have been written by the lookup.
    uint32_t index = 9;
    EXPECT_TRUE(m_stream.FindEmoticonString("(smile)", &index));
    EXPECT_EQ(index, 0u);
    // The lookup needs the full string: leaving off the closing bracket finds nothing.
    EXPECT_FALSE(m_stream.FindEmoticonString("(smile", &index));
}

TEST_F(ChatReceivers, TheEmoticonListHoldsAtMost128Strings)
{
    // Registers "e0" to "e127", 128 different strings, which fills the list exactly; the next one
    // must fail.
    for (int i = 0; i < 128; ++i)
        ASSERT_TRUE(m_stream.RegisterEmoticonString(('e' + std::to_string(i)).c_str()));
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(m_stream.RegisterEmoticonString("one more"));
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("vector is full (size:128)"), std::string::npos);
}

TEST_F(ChatReceivers, InsultsOfPlayersAreFilteredAndShoutsFromTheirFirstColon)
{
    m_stream.GetInsultChecker().AppendInsult("bad");
    // In the first record the speaker is itself called "bad" and keeps that name, since only the
    // message after it is masked. The shout has no channel part, so its text starts after the
    // first colon and "bad : bad shout" becomes "bad : *** shout".
    ASSERT_TRUE(Feed(JoinRecords({rec::Chat(0, 8, "ch1 : bad : you bad"), rec::Chat(6, 0, "bad : bad shout")})));
    EXPECT_EQ(m_chat.lines, (Lines{{0, "ch1 : bad : you ***"}, {6, "bad : *** shout"}}));

    // Passing true turns the masking off: the insult registered above is still in the checker, yet
    // the text comes through unchanged.
    m_stream.EnableChatInsultFilter(true);
    m_chat.lines.clear();
    ASSERT_TRUE(Feed(rec::Chat(0, 8, "x : y : bad")));
    EXPECT_EQ(m_chat.lines, (Lines{{0, "x : y : bad"}})) << "switched off";
}

TEST_F(ChatReceivers, AnotherEmpiresSpeechIsConvertedWithItsTable)
{
    // The table has 26 bytes for the capitals, 26 for the small letters and two for each of 25 *
    // 94 two-byte characters, 4752 bytes in all.
    std::vector<uint8_t> table(52 + 2 * 25 * 94);
    // Each letter maps to the next one and Z wraps to A, so "Hal" must come out as "Ibm".
    for (int i = 0; i < 26; ++i)
    {
        table[i] = 'A' + (i + 1) % 26;
        table[26 + i] = 'a' + (i + 1) % 26;
    }
    table[52] = 0xB1; // the first two-byte character (176, 161)
    table[53] = 0xA2;
    m_stream.SetEmpireTextTable(2, table);
    // Speaker 8 is of empire 2, so this table applies. The bytes B0 A1 are the pair (176, 161),
    // whose entry at offset 52 turns them into B1 A2.
    ASSERT_TRUE(Feed(rec::Chat(0, 8, "ch1 : Foe : Hal \xB0\xA1")));
    EXPECT_EQ(m_chat.lines, (Lines{{0, "ch1 : Foe : Ibm \xB1\xA2"}})) << "only the message part is converted";

    // The table stays loaded; with the language mode off it is no longer applied to the same
    // speaker.
    m_stream.SetEmpireLanguageMode(false);
    m_chat.lines.clear();
    ASSERT_TRUE(Feed(rec::Chat(0, 8, "ch1 : Foe : Hal")));
    EXPECT_EQ(m_chat.lines, (Lines{{0, "ch1 : Foe : Hal"}}));

    ::testing::internal::CaptureStderr();
    // Ten bytes cannot cover the 4752 that a table needs, so it is refused with a log line.
    m_stream.SetEmpireTextTable(3, std::vector<uint8_t>(10));
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("empire 3 table of 10 bytes refused"), std::string::npos);
}

TEST_F(ChatReceivers, ArabicCodePageMarksTheBlankAfterTheFirstColon)
{
    // The code page belongs to the whole process, so the old value is kept and put back before the
    // result is checked; otherwise later tests would run under 1256.
    const uint32_t previous = GetDefaultCodePage();
    SetDefaultCodePage(1256);
    ASSERT_TRUE(Feed(rec::Chat(1, 0, "a : b : c")));
    SetDefaultCodePage(previous);
    // Byte 8 replaces the blank after the first colon and the second colon keeps its blank. The
    // literal is split because the b that follows is a hex digit and would be read as part of the
    // escape.
    EXPECT_EQ(m_chat.lines, (Lines{{1, "a :\x08"
                                       "b : c"}}));
}

TEST_F(ChatReceivers, TextsOverTheirLimitAreDroppedWhole)
{
    ::testing::internal::CaptureStderr();
    // Each oversized text is one byte over its limit, and the chat text of exactly 8192 bytes
    // shows that the limit itself is allowed. The short bulk whisper at the end proves that the
    // stream is still in step after the dropped ones.
    ASSERT_TRUE(Feed(JoinRecords({
        rec::Chat(1, 0, std::string(8193, 'x')),
        rec::Chat(1, 0, std::string(8192, 'y')),
        rec::Whisper(0, "Ann", std::string(513, 'z')),
        rec::BulkWhisper(std::string(1025, 'w')),
        rec::BulkWhisper("after"),
    })));
    const std::string log = ::testing::internal::GetCapturedStderr();
    ASSERT_EQ(m_chat.lines.size(), 1u);
    EXPECT_EQ(m_chat.lines[0].second, std::string(8192, 'y'));
    EXPECT_NE(log.find("text of 8193 bytes is over 8192"), std::string::npos) << log;
    EXPECT_NE(log.find("message of 513 bytes is over 512"), std::string::npos) << log;
    // The oversized bulk whisper is reported as a header the phase does not handle, unlike the
    // chat and whisper texts, which name their size and limit.
    EXPECT_NE(log.find("Phase Game does not handle this header (header: 139"), std::string::npos) << log;
    EXPECT_EQ(Calls(), "[('BINARY_OnRecvBulkWhisper', 'after')]");
}

TEST_F(ChatReceivers, WhispersCallTheirMethodByType)
{
    ASSERT_TRUE(Feed(JoinRecords({
        rec::Whisper(0, "Ann", "hi"),
        rec::Whisper(4, "System", "maintenance"),
        rec::Whisper(7, "Bob", "not online"),
        rec::Whisper(5, "GM", std::string(300, 'g')),
    })));
    // The message of 300 bytes arrives cut to 250. With the five bytes of "GM : " in front, the
    // line is 255 bytes long.
    const std::string longLine = "GM : " + std::string(250, 'g');
    EXPECT_EQ(Calls(), "[('OnRecvWhisper', 0, 'Ann', 'Ann : hi'), "
                       "('OnRecvWhisperSystemMessage', 4, 'System', 'maintenance'), "
                       "('OnRecvWhisperError', 7, 'Bob', 'not online'), "
                       "('OnRecvWhisper', 5, 'GM', '" +
                           longLine + "')]");
}

TEST_F(ChatReceivers, ShortHeadsAreRefused)
{
    // Sizes that the framing accepts but that do not hold the fixed part.
    const std::vector<uint8_t> shortChat = protocolpeer::ByteWriter().U8(4).U16(5).U16(0).Bytes();
    // One header byte, two size bytes and 25 zeros make 28 bytes, the size the record itself
    // states, so framing passes it on to the receiver.
    const std::vector<uint8_t> shortWhisper = protocolpeer::ByteWriter().U8(34).U16(28).Zeros(25).Bytes();
    ::testing::internal::CaptureStderr();
    // The feed still succeeds: a record too short for its head is logged and consumed, and the
    // next one is read as usual.
    ASSERT_TRUE(Feed(shortChat));
    ASSERT_TRUE(Feed(shortWhisper));
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("a record of 5 bytes has no chat head"), std::string::npos) << log;
    EXPECT_NE(log.find("a record of 28 bytes has no whisper head"), std::string::npos) << log;
    EXPECT_TRUE(m_chat.lines.empty());
}

TEST_F(ChatReceivers, EveryRecordActsTheSameOneByteAtATime)
{
    const std::vector<uint8_t> records = JoinRecords({
        rec::Chat(0, 7, "Hero : hello"),
        rec::Chat(2, 0, "notice"),
        rec::Whisper(0, "Ann", "hi"),
        rec::Whisper(255, "Sys", "note"),
        rec::BulkWhisper("everyone"),
    });
    ASSERT_TRUE(Feed(records));
    const std::string whole = Calls();
    const Lines lines = m_chat.lines;
    // Both recorders are emptied so that the second pass is compared on its own and not added to
    // the first.
    m_game.Forget();
    m_chat.lines.clear();
    // Arriving in single bytes, each record is incomplete for a while; acting too early or twice
    // would change the calls or the lines.
    ASSERT_TRUE(FeedByteByByte(records));
    EXPECT_EQ(Calls(), whole);
    EXPECT_EQ(m_chat.lines, lines);
}
