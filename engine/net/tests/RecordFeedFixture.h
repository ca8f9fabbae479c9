#pragma once

// A game-phase connection fed with recorded server bytes (no socket), over registered
// character instances and the player state, with the game window recorded: what the game-phase
// receivers store and which game-window methods they call. Records are delivered whole or one
// byte at a time.
#include "actor/tests/InstanceFixture.h"

#include "ScriptObjects.h"
#include "ServerRecords.h"
#include "actor/PythonCharacterManager.h"
#include "gamedata/PythonPlayer.h"
#include "net/PythonNetworkStream.h"

#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>
#include <string_view>
#include <vector>

inline std::vector<uint8_t> JoinRecords(std::initializer_list<std::vector<uint8_t>> parts)
{
    std::vector<uint8_t> all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

class RecordFeedFixture : public CInstanceFixture
{
protected:
    static constexpr int kGame = CPythonNetworkStream::PHASE_WINDOW_GAME;

    void SetUp() override
    {
        CInstanceFixture::SetUp();
        CPythonNetworkStream::ResetRefreshTime();
        m_stream.SetRecvBufferSize(65536);
        m_stream.SetSendBufferSize(65536);
        m_stream.SetPhaseWindow(kGame, m_game.Object());
        m_stream.SetGamePhase();
        m_stream.RunPhaseProcess();
        m_game.Forget();
    }

    void TearDown() override
    {
        m_stream.ReleaseScriptObjects();
        CInstanceFixture::TearDown();
    }

    // Feeds the records and a ping and runs the game phase until nothing is left; true when the
    // ping was answered and nothing stays buffered, so every record before it was taken whole.
    bool Feed(const std::vector<uint8_t>& bytes)
    {
        const std::vector<uint8_t> all = JoinRecords({bytes, protocolpeer::records::Ping()});
        const int before = m_stream.GetSendPendingSize();
        if (!m_stream.PushRecvBytes(all.data(), static_cast<int>(all.size())))
            return false;
        Drain();
        return m_stream.GetRecvBufferSize() == 0 && m_stream.GetSendPendingSize() == before + 1;
    }

    // The same, one byte per pass: no receiver may act on a record that is not whole.
    bool FeedByteByByte(const std::vector<uint8_t>& bytes)
    {
        const std::vector<uint8_t> all = JoinRecords({bytes, protocolpeer::records::Ping()});
        const int before = m_stream.GetSendPendingSize();
        for (uint8_t byte : all)
        {
            if (!m_stream.PushRecvBytes(&byte, 1))
                return false;
            m_stream.RunPhaseProcess();
        }
        Drain();
        return m_stream.GetRecvBufferSize() == 0 && m_stream.GetSendPendingSize() == before + 1;
    }

    void Drain()
    {
        int before = -1;
        while (before != m_stream.GetRecvBufferSize())
        {
            before = m_stream.GetRecvBufferSize();
            m_stream.RunPhaseProcess();
        }
    }

    // The game window's calls without the deferred refreshes (their timing depends on the pass).
    std::string Calls() const
    {
        const std::string calls = m_game.Calls();
        std::string out;
        for (std::size_t at = 0; at < calls.size();)
        {
            const std::size_t length = RefreshCallLength(calls, at);
            if (length == 0)
            {
                out += calls[at++];
                continue;
            }
            at += length;
            if (calls.compare(at, 2, ", ") == 0)
                at += 2;
        }
        return out;
    }

    // The length of a deferred refresh call "('RefreshName',)" at `at`, or 0.
    static std::size_t RefreshCallLength(const std::string& calls, std::size_t at)
    {
        static constexpr std::string_view kOpen = "('Refresh";
        static constexpr std::string_view kClose = "',)";
        static const std::set<std::string, std::less<>> kNames = {
            "Status", "Character", "Equipment", "Inventory", "Exchange", "Skill", "Safebox", "Mall", "Messenger"};
        if (calls.compare(at, kOpen.size(), kOpen) != 0)
            return 0;
        const std::size_t nameStart = at + kOpen.size();
        std::size_t nameEnd = nameStart;
        while (nameEnd < calls.size() && std::isalpha(static_cast<unsigned char>(calls[nameEnd])))
            ++nameEnd;
        const std::string_view name(calls.data() + nameStart, nameEnd - nameStart);
        if (!kNames.contains(name) && !name.starts_with("Guild"))
            return 0;
        if (calls.compare(nameEnd, kClose.size(), kClose) != 0)
            return 0;
        return nameEnd + kClose.size() - at;
    }

    // A window refresh was asked for: the flag is still set, or a refresh step has run it.
    bool RefreshAsked(CPythonNetworkStream::ERefreshFlag flag, const char* method) const
    {
        return m_stream.IsRefreshRequested(flag) ||
               m_game.Calls().find(std::string("('") + method + "',)") != std::string::npos;
    }

    CPythonPlayer m_pythonPlayer;
    CPythonNetworkStream m_stream;
    ScriptRecorder m_game;
};
