/*
 * Stands in for three interfaces through which the application reaches the outside, so that a test
 * can choose the answers it gets and read back the calls it made. Answers are plain public fields
 * set before a step, and calls end up in lists and counters read after it. Nothing is cleared
 * automatically, so a test that compares exactly must empty the event list between its parts.
 */
#pragma once

// Test doubles for the application: a clock the test moves, a window toolkit that records
// what reaches it, and a connection pump that stands for the network step.

#include "app/FrameClock.h"
#include "app/UIEventTarget.h"

#include <functional>
#include <string>
#include <vector>

class CFakeFrameClock : public IFrameClock
{
public:
    uint32_t Now() override { return now; }
    // Moves the time forward instead of waiting, so a loop that sleeps until a moment comes still
    // ends, and at once. From 1000, Sleep(16) leaves the clock at 1016.
    void Sleep(uint32_t ms) override
    {
        sleeps.push_back(ms);
        now += ms;
    }

    uint32_t now = 1000;
    std::vector<uint32_t> sleeps;
};

class CRecordingUITarget : public IUIEventTarget
{
public:
    void RunIMEKeyDown(int key) override { Add("IMEKeyDown", key); }
    void RunKeyDown(int key) override { Add("KeyDown", key); }
    void RunKeyUp(int key) override { Add("KeyUp", key); }
    void RunPressEscapeKey() override { Add("Escape"); }
    void RunPressExitKey() override { Add("Exit"); }
    void SetResolution(int, int) override {}
    // Moves are stored but not listed as events, so they do not disturb exact comparisons of the
    // list. GetMousePosition hands the last one back.
    void RunMouseMove(int x, int y) override
    {
        mouseX = x;
        mouseY = y;
    }
    void GetMousePosition(int32_t& x, int32_t& y) override
    {
        x = mouseX;
        y = mouseY;
    }
    void RunMouseLeftButtonDown(int x, int y) override { Add("LDown", x, y); }
    void RunMouseLeftButtonUp(int x, int y) override { Add("LUp", x, y); }
    void RunMouseLeftButtonDoubleClick(int x, int y) override { Add("LDouble", x, y); }
    void RunMouseRightButtonDown(int x, int y) override { Add("RDown", x, y); }
    void RunMouseRightButtonUp(int x, int y) override { Add("RUp", x, y); }
    void RunMouseMiddleButtonDown(int x, int y) override { Add("MDown", x, y); }
    void RunMouseMiddleButtonUp(int x, int y) override { Add("MUp", x, y); }
    bool RunMouseWheel(int delta) override
    {
        Add("Wheel", delta);
        // False, the default, tells the caller that the wheel was not taken.
        return takeWheel;
    }
    bool RunMouseWheelUp() override
    {
        Add("WheelUp");
        return takeWheelButton;
    }
    bool RunMouseWheelDown() override
    {
        Add("WheelDown");
        return takeWheelButton;
    }
    void Update() override { ++updates; }
    void Render() override { ++renders; }
    float GetAspect() override { return 4.0f / 3.0f; }
    void SendIMEUpdate() override { Add("IMEUpdate"); }
    bool SendIMETab() override { return true; }
    bool SendIMEReturn() override { return false; }
    void SendIMEChangeCodePage() override {}
    void SendIMEOpenCandidateList() override {}
    void SendIMECloseCandidateList() override {}
    void SendIMEOpenReadingWnd() override {}
    void SendIMECloseReadingWnd() override {}

    void Add(const std::string& name) { events.push_back(name); }
    void Add(const std::string& name, int a) { events.push_back(name + " " + std::to_string(a)); }
    // Joins the name and numbers with single spaces, so a left press at 5, 5 reads "LDown 5 5".
    // Expected lists must be spelled the same way.
    void Add(const std::string& name, int a, int b)
    {
        events.push_back(name + " " + std::to_string(a) + " " + std::to_string(b));
    }

    std::vector<std::string> events;
    int updates = 0;
    int renders = 0;
    int32_t mouseX = 0;
    int32_t mouseY = 0;
    bool takeWheel = false;
    bool takeWheelButton = false;
};

class CTestConnectionPump : public IConnectionPump
{
public:
    void ProcessConnections() override
    {
        // Counted before the hook runs, so the hook already sees its own call in the number.
        ++calls;
        // Calling an empty std::function throws, so a test without a hook needs this check.
        if (onProcess)
            onProcess();
    }
    bool IsKeyInputBlocked() override { return blocked; }

    std::function<void()> onProcess;
    int calls = 0;
    bool blocked = false;
};
