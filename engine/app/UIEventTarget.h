#pragma once

#include <cstdint>

// What the application hands to the window toolkit (the window manager): input events, the
// per-step update and the per-frame render of the window tree, and the input-method editor's
// notifications. The application forwards to the window manager unless another target is set
// with CPythonApplication::SetUIEventTarget; with none the events go nowhere.
class IUIEventTarget
{
public:
    virtual ~IUIEventTarget() = default;

    virtual void RunIMEKeyDown(int virtualKey) = 0;
    virtual void RunKeyDown(int key) = 0;
    virtual void RunKeyUp(int key) = 0;
    virtual void RunPressEscapeKey() = 0;
    virtual void RunPressExitKey() = 0;

    virtual void SetResolution(int width, int height) = 0;
    virtual void RunMouseMove(int x, int y) = 0;
    virtual void GetMousePosition(int32_t& x, int32_t& y) = 0;
    virtual void RunMouseLeftButtonDown(int x, int y) = 0;
    virtual void RunMouseLeftButtonUp(int x, int y) = 0;
    virtual void RunMouseLeftButtonDoubleClick(int x, int y) = 0;
    virtual void RunMouseRightButtonDown(int x, int y) = 0;
    virtual void RunMouseRightButtonUp(int x, int y) = 0;
    virtual void RunMouseMiddleButtonDown(int x, int y) = 0;
    virtual void RunMouseMiddleButtonUp(int x, int y) = 0;
    // True when a window took the wheel.
    virtual bool RunMouseWheel(int delta) = 0;
    virtual bool RunMouseWheelUp() = 0;
    virtual bool RunMouseWheelDown() = 0;

    // Per frame step, and per rendered frame (the root window with its children).
    virtual void Update() = 0;
    virtual void Render() = 0;
    virtual float GetAspect() = 0;

    virtual void SendIMEUpdate() = 0;
    virtual bool SendIMETab() = 0;
    virtual bool SendIMEReturn() = 0;
    virtual void SendIMEChangeCodePage() = 0;
    virtual void SendIMEOpenCandidateList() = 0;
    virtual void SendIMECloseCandidateList() = 0;
    virtual void SendIMEOpenReadingWnd() = 0;
    virtual void SendIMECloseReadingWnd() = 0;
};

// The network connections the frame step pumps, in this order: the game connection, the
// guild-mark uploader, the guild-mark downloader, the account connector.
class IConnectionPump
{
public:
    virtual ~IConnectionPump() = default;
    virtual void ProcessConnections() = 0;
    // True while keys must not reach the windows: the game connection is in its "Loading"
    // phase or changing game server.
    virtual bool IsKeyInputBlocked() = 0;
};
