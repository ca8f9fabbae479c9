#pragma once

// The character layer with a game connection online to a game-server peer on loopback: the
// fixture of the tests that check the main character's requests byte for byte at the peer.
#include "actor/tests/InstanceFixture.h"

#include "ByteWriter.h"
#include "ProtocolPeer.h"
#include "PumpUntil.h"
#include "ScriptObjects.h"
#include "net/PythonNetworkStream.h"
#include "platform/time/Clock.h"

#include <gtest/gtest.h>

#include <vector>

class MainCharacterPeerFixture : public CInstanceFixture
{
protected:
    static constexpr uint32_t kMainVID = 77;

    MainCharacterPeerFixture() : m_game(protocolpeer::PeerRole::Game) {}

    void SetUp() override
    {
        CInstanceFixture::SetUp();
        platform::SetMillisecondClockOffset(0);
        CPythonNetworkStream::ResetMoveLimits();
        m_stream.SetSendBufferSize(4096);
        m_stream.SetRecvBufferSize(65536);
        m_stream.SetPhaseWindow(CPythonNetworkStream::PHASE_WINDOW_GAME, m_gameWindow.Object());
        ASSERT_TRUE(m_game.Listen());
        ASSERT_TRUE(m_stream.Connect("127.0.0.1", m_game.Port()));
        ASSERT_TRUE(PumpUntil([this] { Pump(); }, [this] { return m_stream.IsOnline() && m_game.IsConnected(); }));
    }

    void TearDown() override
    {
        m_stream.Disconnect();
        m_stream.ReleaseScriptObjects();
        platform::SetMillisecondClockOffset(0);
        CInstanceFixture::TearDown();
    }

    void Pump()
    {
        m_stream.Process();
        m_game.Pump();
    }

    // The main character standing at the map position (x, y).
    CInstanceBase* CreateMainInstance(float x = 0.0f, float y = 0.0f)
    {
        CInstanceBase::SCreateData data = MakeData(kMainVID, kPlayerRace, CInstanceBase::INSTANCE_TYPE_PLAYER);
        data.m_lPosX = static_cast<int32_t>(x);
        data.m_lPosY = static_cast<int32_t>(y);
        CInstanceBase* main = m_manager->CreateInstance(data);
        EXPECT_NE(main, nullptr);
        EXPECT_TRUE(m_manager->SetMainInstance(kMainVID));
        return main;
    }

    std::vector<uint8_t> NextRecord()
    {
        std::vector<uint8_t> record;
        EXPECT_TRUE(PumpUntil([this] { Pump(); }, [&] { return m_game.TakeRecord(&record); })) << "no record arrived";
        return record;
    }

    // A marker request sent behind the others shows that nothing came before it.
    void ExpectOnlyTheMarkerArrives()
    {
        ASSERT_TRUE(m_stream.SendOnClickPacket(0xABCDEF));
        EXPECT_EQ(NextRecord(), protocolpeer::ByteWriter().U8(26).U32(0xABCDEF).Bytes());
    }

    void AdvanceClock(uint32_t ms)
    {
        m_clock += ms;
        platform::SetMillisecondClockOffset(m_clock);
    }

    CPythonNetworkStream m_stream;
    ScriptRecorder m_gameWindow;
    protocolpeer::ProtocolPeer m_game;
    uint32_t m_clock = 0;
};
