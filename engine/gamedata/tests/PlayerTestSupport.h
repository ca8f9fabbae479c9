#pragma once

#include "gamedata/PlayerGameWindow.h"
#include "gamedata/PythonPlayer.h"
#include "interface/tests/StubApplication.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Records every call the player state makes into the game window.
class CRecordingGameWindow : public IPlayerGameWindow
{
public:
    struct SCall
    {
        std::string method;
        std::vector<TArg> args;
    };

    void Call(const char* method, std::span<const TArg> args) override
    {
        calls.push_back({method, std::vector<TArg>(args.begin(), args.end())});
    }

    size_t Count(const std::string& method) const
    {
        size_t count = 0;
        for (const SCall& call : calls)
            count += call.method == method ? 1 : 0;
        return count;
    }

    std::vector<SCall> calls;
};

// A player with a recording game window, and the error log of the code under test.
class PlayerTest : public testing::Test
{
protected:
    void SetUp() override { m_player.SetGameWindow(&m_window); }

    // Runs f and gives what it wrote to the error log.
    template <typename F>
    static std::string ErrorsOf(F&& f)
    {
        testing::internal::CaptureStderr();
        f();
        return testing::internal::GetCapturedStderr();
    }

    CRecordingGameWindow m_window;
    CPythonPlayer m_player;
};
