// A chat line and a whisper, sent through the script `net` module as the chat window's edit line
// and the whisper dialog send them, go to the protocol peer's playable session and come back: the
// line into the chat state the chat window draws from, the whisper to the game window, which
// hands it to the whisper dialog.
#include "MainCharacterPeerFixture.h"

#include "PlayableSession.h"
#include "interface/AbstractChat.h"

#include <Python.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace protocolpeer;

namespace
{
// The chat lines as the chat state gets them.
class CRecordingChat : public IAbstractChat
{
public:
    void AppendChat(int type, const char* text) override { lines.emplace_back(type, text); }

    std::vector<std::pair<int, std::string>> lines;
};

class ChatRoundTrip : public MainCharacterPeerFixture
{
protected:
    ChatRoundTrip() : m_session(0, 0, 0) {}

    void SetUp() override
    {
        MainCharacterPeerFixture::SetUp();
        m_stream.SetGamePhase();
        // The session speaks for its hero: the client knows him as its own character.
        CInstanceBase::SCreateData data =
            MakeData(PlayableSession::kHeroVid, kPlayerRace, CInstanceBase::INSTANCE_TYPE_PLAYER);
        m_player.main = m_manager->CreateInstance(data);
        ASSERT_NE(m_player.main, nullptr);
        ASSERT_TRUE(m_manager->SetMainInstance(PlayableSession::kHeroVid));
    }

    // The peer answers every record as the run command's server does.
    void Serve()
    {
        Pump();
        std::vector<uint8_t> record;
        while (m_game.TakeRecord(&record))
        {
            bool close = false;
            for (const auto& answer : m_session.Answer(record, &close))
                m_game.Send(answer);
        }
    }

    bool ServeUntil(const std::function<bool()>& done)
    {
        return PumpUntil([this] { Serve(); }, done);
    }

    static bool Run(const std::string& call) { return PyRun_SimpleString(("import net\n" + call + "\n").c_str()) == 0; }

    PlayableSession m_session;
    CRecordingChat m_chat;
};
} // namespace

TEST_F(ChatRoundTrip, AChatLineComesBackIntoTheChat)
{
    const std::vector<std::pair<std::string, std::pair<int, std::string>>> cases = {
        {"net.SendChatPacket('hello all', 0)", {0, "Hero : hello all"}},
        {"net.SendChatPacket('team', 3)", {3, "Hero : team"}},
    };
    for (const auto& [call, line] : cases)
    {
        m_chat.lines.clear();
        ASSERT_TRUE(Run(call)) << call;
        ASSERT_TRUE(ServeUntil([this] { return !m_chat.lines.empty(); })) << call;
        EXPECT_EQ(m_chat.lines, (std::vector<std::pair<int, std::string>>{line})) << call;
    }
    EXPECT_TRUE(m_stream.IsOnline());
}

TEST_F(ChatRoundTrip, AWhisperComesBackFromItsPartner)
{
    m_gameWindow.Forget();
    ASSERT_TRUE(Run("net.SendWhisperPacket('Kara', 'hi there')"));
    // The game phase's deferred status refresh may reach the game window first on a slow machine:
    // the whisper is looked for among the calls.
    const std::string whisper = "('OnRecvWhisper', 0, 'Kara', 'Kara : hi there')";
    ASSERT_TRUE(ServeUntil([this] { return m_gameWindow.Calls().find("'OnRecvWhisper'") != std::string::npos; }));
    const std::string calls = m_gameWindow.Calls();
    const std::size_t first = calls.find(whisper);
    EXPECT_NE(first, std::string::npos) << calls;
    EXPECT_EQ(calls.find("'OnRecvWhisper'", calls.find("'OnRecvWhisper'") + 1), std::string::npos)
        << "one whisper: " << calls;
    EXPECT_TRUE(m_chat.lines.empty()) << "a whisper is no chat line";
}
