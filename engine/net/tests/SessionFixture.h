/*
 * Joins a CPythonNetworkStream to recording script objects and to a loopback game peer, so that
 * tests can compare the calls and records that come out. Handlers are registered in the
 * constructor, SetUp starts listening, and ConnectGame must follow before records can travel over
 * the socket. The waiting helpers go through the virtual Pump, which a derived fixture can extend
 * with further peers.
 */
#pragma once

#include "ScriptObjects.h"

#include "ByteWriter.h"
#include "ProtocolPeer.h"
#include "PumpUntil.h"
#include "ServerRecords.h"
#include "gamedata/PythonPlayer.h"
#include "net/AccountConnector.h"
#include "net/PythonNetworkStream.h"

#include <gtest/gtest.h>

#include <vector>

// A game connection with its script objects registered, and a game-server peer on loopback.
class SessionFixture : public ::testing::Test
{
protected:
    SessionFixture() : game(protocolpeer::PeerRole::Game)
    {
        stream.SetRecvBufferSize(131072);
        stream.SetSendBufferSize(4096);
        stream.SetHandler(handler.Object());
        for (int i = 0; i < CPythonNetworkStream::PHASE_WINDOW_NUM; ++i)
            stream.SetPhaseWindow(i, windows[i].Object());
    }

    void SetUp() override { ASSERT_TRUE(game.Listen()); }

    virtual void Pump()
    {
        stream.Process();
        game.Pump();
    }

    bool PumpUntilTrue(const std::function<bool()>& done, uint32_t limitMs = 60000)
    {
        return PumpUntil([this] { Pump(); }, done, limitMs);
    }

    // The next record the client sends to the game server.
    std::vector<uint8_t> NextRecord(protocolpeer::ProtocolPeer& peer)
    {
        std::vector<uint8_t> record;
        // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a
        // value; after a timeout the test continues with what the record holds.
        EXPECT_TRUE(PumpUntilTrue([&] { return peer.TakeRecord(&record); })) << "no record arrived";
        return record;
    }
    std::vector<uint8_t> NextRecord() { return NextRecord(game); }

    void ConnectGame()
    {
        ASSERT_TRUE(stream.Connect("127.0.0.1", game.Port()));
        // Waits for both ends, since one side can be ready before the other.
        ASSERT_TRUE(PumpUntilTrue([&] { return stream.IsOnline() && game.IsConnected(); }));
    }

    ScriptRecorder& Window(int index) { return windows[index]; }

    CPythonPlayer player;
    CPythonNetworkStream stream;
    ScriptRecorder handler;
    ScriptRecorder windows[CPythonNetworkStream::PHASE_WINDOW_NUM];
    protocolpeer::ProtocolPeer game;
};
