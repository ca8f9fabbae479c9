#pragma once

#include "gamedata/PlayerGameWindow.h"
#include "gamedata/PythonPlayer.h"
#include "interface/AbstractApplication.h"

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

// An application whose frame step the test sets.
class CSteppedApplication : public IAbstractApplication
{
public:
    void GetMousePosition(int32_t* x, int32_t* y) override { *x = *y = 0; }
    float GetGlobalTime() override { return 0.0f; }
    float GetGlobalElapsedTime() override { return elapsed; }
    void SkipRenderBuffering(uint32_t) override {}
    void SetServerTime(uint32_t) override {}
    uint32_t GetServerTimeStamp() override { return 0; }
    void SetCenterPosition(float, float, float) override {}
    void SetCameraSetting(const SCameraSetting&) override {}
    void BlendCameraSetting(const SCameraSetting&, float) override {}
    void SetDefaultCamera() override {}
    void GetCenterPosition(float* x, float* y, float* z) const override { *x = *y = *z = 0.0f; }
    int GetWidth() const override { return 800; }
    int GetHeight() const override { return 600; }
    float GetZoomStep() const override { return 0.0f; }
    void NotifyIMEUpdate() override {}
    bool NotifyIMETab() override { return false; }
    bool NotifyIMEReturn() override { return false; }
    void NotifyIMEChangeCodePage() override {}
    void NotifyIMEOpenCandidateList() override {}
    void NotifyIMECloseCandidateList() override {}
    void NotifyIMEOpenReadingWnd() override {}
    void NotifyIMECloseReadingWnd() override {}

    float elapsed = 0.0f;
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
