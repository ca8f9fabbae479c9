// Requests and presence on a real map: after net.Warp to a map whose base is (25600, 51200) the
// aimed shots and sync elements carry global coordinates, the game window is told the map's name
// and the presence names the place.
#include "world/tests/MapPackFixture.h"

#include "ByteWriter.h"
#include "ProtocolPeer.h"
#include "PumpUntil.h"
#include "ScriptObjects.h"
#include "gamedata/PythonMiniMap.h"
#include "graphics/BaseCollisionInstance.h"
#include "graphics/GraphicImage.h"
#include "net/PythonNetworkStream.h"
#include "net/RichPresence.h"
#include "platform/window/MessageBox.h"
#include "world/PythonBackground.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace protocolpeer;

namespace
{
// The same two numbers stand as text in the atlas list and the map settings that SetUp writes, so
// all of them have to change together.
constexpr int32_t kBaseX = 25600;
constexpr int32_t kBaseY = 51200;

class MapCoordinates : public CMapPackFixture
{
protected:
    MapCoordinates() : m_game(PeerRole::Game) {}

    void SetUp() override
    {
        CMapPackFixture::SetUp();
        // An empty handler keeps a message box from holding up the run; TearDown takes it off
        // again.
        platform::SetMessageBoxHandler([](const std::string&, const std::string&, platform::NativeWindow*) {});
        std::ofstream("AtlasInfo.txt") << "maps\\field 25600 51200 2 2\n";
        AddMap("maps\\field", 2, 2, 1000, 0, "Outdoor", "BasePosition 25600 51200\n");
        m_background = std::make_unique<CPythonBackground>();
        m_stream.SetSendBufferSize(4096);
        m_stream.SetPhaseWindow(CPythonNetworkStream::PHASE_WINDOW_GAME, m_gameWindow.Object());
        ASSERT_TRUE(m_game.Listen());
        ASSERT_TRUE(m_stream.Connect("127.0.0.1", m_game.Port()));
        // Both ends are pumped until each sees the other, because Connect alone does not finish
        // the connection.
        ASSERT_TRUE(PumpUntil([this] { Pump(); }, [this] { return m_stream.IsOnline() && m_game.IsConnected(); }));
    }

    void TearDown() override
    {
        // The stream goes offline and lets go of its script objects while the background and the
        // base fixture still exist.
        m_stream.Disconnect();
        m_stream.ReleaseScriptObjects();
        m_background.reset();
        platform::SetMessageBoxHandler(nullptr);
        CBaseCollisionInstance::DestroySystem();
        CMapPackFixture::TearDown();
    }

    void Pump()
    {
        m_stream.Process();
        m_game.Pump();
    }

    std::vector<uint8_t> NextRecord()
    {
        std::vector<uint8_t> record;
        // ASSERT_TRUE cannot be used in a function that returns a value. When no record arrives,
        // an empty one is returned and the caller's comparison fails as well.
        EXPECT_TRUE(PumpUntil([this] { Pump(); }, [&] { return m_game.TakeRecord(&record); })) << "no record arrived";
        return record;
    }

    std::unique_ptr<CPythonBackground> m_background;
    CPythonNetworkStream m_stream;
    ScriptRecorder m_gameWindow;
    ProtocolPeer m_game;
};
} // namespace

TEST_F(MapCoordinates, AfterAWarpRequestsCarryGlobalPositions)
{
    m_stream.Warp(kBaseX + 300, kBaseY + 400);
    ASSERT_TRUE(m_background->IsMapReady());
    // The window gets the position within the map, 300 and 400, not the global one. A single
    // backslash is doubled once by Python's printed form and once more by the C++ literal.
    EXPECT_TRUE(m_gameWindow.Received("('ShowMapName', 'aps\\\\field', 300, 400)"));

    ASSERT_TRUE(m_stream.SendFlyTargetingPacket(9, TPixelPosition{123.7f, 456.2f, 0.0f}));
    // The fraction is cut off and the base added: 123.7 becomes 25600 + 123 = 25723, and 456.2
    // becomes 51656.
    EXPECT_EQ(NextRecord(), ByteWriter().U8(51).U32(9).I32(kBaseX + 123).I32(kBaseY + 456).Bytes());

    // The head goes out on its own, and its length already counts the element sent after it: 3
    // bytes of head plus 12 for an id and two coordinates of 4 bytes each. The peer therefore sees
    // one record of 15 bytes.
    const std::vector<uint8_t> head = ByteWriter().U8(8).U16(3 + 12).Bytes();
    ASSERT_TRUE(m_stream.Send(static_cast<int>(head.size()), head.data()));
    ASSERT_TRUE(m_stream.SendSyncPositionElementPacket(4, 10.9f, 20.1f));
    EXPECT_EQ(NextRecord(), ByteWriter().U8(8).U16(15).U32(4).I32(kBaseX + 10).I32(kBaseY + 20).Bytes());
}

TEST_F(MapCoordinates, EachMapEnteredLoadsItsAtlas)
{
    // Makes files ending in "sub" load as plain images, so the TGA bytes packed below can serve as
    // the atlas.
    m_resources->RegisterResourceNewFunctionPointer(
        "sub", [](const char* name) { return std::make_unique<CGraphicImage>(name); });
    AddPack({{"maps\\field/atlas.sub", fixtures::MakeTGA(64, 32, fixtures::Solid(64 * 32, 0xFF336699u), true)}});
    // Created before the warp, because entering the map is what gives it an atlas; the check below
    // shows that it starts without one.
    CPythonMiniMap minimap;
    ASSERT_FALSE(minimap.IsAtlas());
    m_stream.Warp(kBaseX + 300, kBaseY + 400);
    ASSERT_TRUE(m_background->IsMapReady());
    EXPECT_TRUE(minimap.IsAtlas());
    float width = 0.0f, height = 0.0f;
    ASSERT_TRUE(minimap.GetAtlasSize(&width, &height));
    EXPECT_EQ(width, 64.0f);
    EXPECT_EQ(height, 32.0f);
}

TEST_F(MapCoordinates, ThePresenceNamesTheMapOfTheBackground)
{
    m_stream.Warp(kBaseX + 300, kBaseY + 400);
    ASSERT_TRUE(m_background->IsMapReady());
    m_stream.InitializeRichPresence(RichPresence::SSettings{"", ""});
    m_stream.UpdateRichPresence(true);
    const std::string& state = m_stream.GetLastRichPresence().state;
    // The expected name comes from the same MapDisplayName call, so the test checks which map is
    // named and not how the name is worded.
    EXPECT_NE(state.find(RichPresence::MapDisplayName("maps\\field")), std::string::npos) << state;
}
