/*
 * Declares the adapter between the application's event interface and the window manager. It
 * overrides every call of the interface and holds nothing but a reference to the manager, so a
 * caller needs only IUIEventTarget to drive the windows.
 */
#pragma once

#include "app/UIEventTarget.h"

namespace UI
{
// A declaration is enough for a reference; only the source file includes the manager's full
// header.
class CWindowManager;
}

// The application's input, per-step update, per-frame render and input-method notifications
// handed to the window manager, the target the application uses unless a test replaces it.
class CWindowManagerEventTarget : public IUIEventTarget
{
public:
    // Explicit, so a window manager never turns into an event target by an unnoticed conversion.
    explicit CWindowManagerEventTarget(UI::CWindowManager& windows) : m_windows(windows) {}

    void RunIMEKeyDown(int virtualKey) override;
    void RunKeyDown(int key) override;
    void RunKeyUp(int key) override;
    void RunPressEscapeKey() override;
    void RunPressExitKey() override;

    void SetResolution(int width, int height) override;
    void RunMouseMove(int x, int y) override;
    void GetMousePosition(int32_t& x, int32_t& y) override;
    void RunMouseLeftButtonDown(int x, int y) override;
    void RunMouseLeftButtonUp(int x, int y) override;
    void RunMouseLeftButtonDoubleClick(int x, int y) override;
    void RunMouseRightButtonDown(int x, int y) override;
    void RunMouseRightButtonUp(int x, int y) override;
    void RunMouseMiddleButtonDown(int x, int y) override;
    void RunMouseMiddleButtonUp(int x, int y) override;
    bool RunMouseWheel(int delta) override;
    bool RunMouseWheelUp() override;
    bool RunMouseWheelDown() override;

    void Update() override;
    void Render() override;
    float GetAspect() override;

    void SendIMEUpdate() override;
    bool SendIMETab() override;
    bool SendIMEReturn() override;
    void SendIMEChangeCodePage() override;
    void SendIMEOpenCandidateList() override;
    void SendIMECloseCandidateList() override;
    void SendIMEOpenReadingWnd() override;
    void SendIMECloseReadingWnd() override;

private:
    // Not owned: the manager must outlive this object. Being a reference, it cannot be pointed at
    // another manager later.
    UI::CWindowManager& m_windows;
};
