// What the game connection does with the character instances: the trade partner's name and
// level when a trade starts, the own character's race and empire in the rich presence, and the
// warp that moves the main character and retakes every character's height.
#include "actor/tests/InstanceFixture.h"

#include "ByteWriter.h"
#include "ScriptObjects.h"
#include "actor/PythonCharacterManager.h"
#include "gamedata/PythonExchange.h"
#include "gamedata/PythonPlayer.h"
#include "net/PythonNetworkStream.h"
#include "world/PythonBackground.h"

#include <gtest/gtest.h>

using namespace protocolpeer;

namespace
{
class CharacterSession : public CInstanceFixture
{
protected:
    void SetUp() override
    {
        CInstanceFixture::SetUp();
        m_stream.SetRecvBufferSize(65536);
    }

    void TearDown() override { CInstanceFixture::TearDown(); }

    CInstanceBase* Create(uint32_t vid, uint32_t empire, uint32_t level, const char* name)
    {
        CInstanceBase::SCreateData data = MakeData(vid, kPlayerRace, CInstanceBase::INSTANCE_TYPE_PLAYER);
        data.m_dwEmpireID = empire;
        data.m_dwLevel = level;
        data.m_stName = name;
        CInstanceBase* instance = m_manager->CreateInstance(data);
        EXPECT_NE(instance, nullptr);
        return instance;
    }

    // A trade-start record naming the partner's VID.
    void StartTrade(uint32_t partnerVid)
    {
        const std::vector<uint8_t> record =
            ByteWriter().U8(42).U8(0).U8(0).U32(partnerVid).U32(0).U8(0).Zeros(sizeof(TPacketGCExchange) - 12).Bytes();
        ASSERT_EQ(record.size(), sizeof(TPacketGCExchange));
        ASSERT_TRUE(m_stream.PushRecvBytes(record.data(), static_cast<int>(record.size())));
        m_stream.RunPhaseProcess();
        ASSERT_EQ(m_stream.GetRecvBufferSize(), 0);
    }

    CPythonExchange m_exchange;
    CPythonNetworkStream m_stream;
};
} // namespace

TEST_F(CharacterSession, ATradeWithAKnownCharacterNamesThePartner)
{
    Create(500, 1, 61, "Partner");
    m_stream.SetGamePhase();

    StartTrade(500);
    EXPECT_TRUE(m_exchange.IsTrading());
    EXPECT_STREQ(m_exchange.GetNameFromTarget(), "Partner");
    EXPECT_EQ(m_exchange.GetLevelFromTarget(), 61u);

    // A partner the client does not know leaves the partner's side empty.
    StartTrade(501);
    EXPECT_STREQ(m_exchange.GetNameFromTarget(), "");
    EXPECT_EQ(m_exchange.GetLevelFromTarget(), 0u);
}

TEST_F(CharacterSession, ThePresenceShowsTheOwnCharactersRaceAndEmpire)
{
    m_stream.InitializeRichPresence(RichPresence::SSettings{"", ""});
    m_stream.UpdateRichPresence(true);
    EXPECT_TRUE(m_stream.GetLastRichPresence().largeImageKey.empty());
    EXPECT_TRUE(m_stream.GetLastRichPresence().smallImageKey.empty());

    Create(600, 3, 10, "Me");
    ASSERT_TRUE(m_manager->SetMainInstance(600));
    m_stream.UpdateRichPresence(true);
    EXPECT_EQ(m_stream.GetLastRichPresence().largeImageKey, RichPresence::RaceKey(kPlayerRace));
    EXPECT_EQ(m_stream.GetLastRichPresence().largeImageText, RichPresence::RaceText(kPlayerRace));
    EXPECT_EQ(m_stream.GetLastRichPresence().smallImageKey, "empire_3");
    EXPECT_EQ(m_stream.GetLastRichPresence().smallImageText, RichPresence::EmpireText(3));
}

TEST_F(CharacterSession, AWarpPlacesTheMainCharacterAndRetakesHeightsForThirtyFrames)
{
    CPythonBackground background;
    ScriptRecorder game;
    m_stream.SetPhaseWindow(CPythonNetworkStream::PHASE_WINDOW_GAME, game.Object());
    CInstanceBase* main = Create(700, 1, 1, "Me");
    ASSERT_TRUE(m_manager->SetMainInstance(700));

    // No map holds the position: the warp goes on without one, at the position as given.
    ::testing::internal::CaptureStderr();
    m_stream.Warp(5000, 6000);
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("NOT_FOUND_GLOBAL_POSITION(5000, 6000)"),
              std::string::npos);
    TPixelPosition position;
    main->GetPixelPosition(&position);
    EXPECT_FLOAT_EQ(position.x, 5000.0f);
    EXPECT_FLOAT_EQ(position.y, 6000.0f);
    EXPECT_TRUE(game.Received("('ShowMapName', '', 5000, 6000)"));

    // Thirty game updates take the heights again; the next one leaves them.
    for (int frame = 0; frame <= 30; ++frame)
    {
        SCOPED_TRACE(frame);
        main->SetPixelPosition(TPixelPosition{5000.0f, 6000.0f, 500.0f});
        m_stream.UpdateAfterWarp();
        main->GetPixelPosition(&position);
        EXPECT_FLOAT_EQ(position.z, frame < 30 ? 0.0f : 500.0f);
    }
    m_stream.ReleaseScriptObjects();
}
