#pragma once

#include "platform/window/AppWindow.h"

#include <cstdint>
#include <string>

// Window styles the application chooses between (windowed with a caption, or a bare popup
// for full screen).
enum EWindowStyle : uint32_t
{
    WS_OVERLAPPED = 0x00000000u,
    WS_MINIMIZEBOX = 0x00020000u,
    WS_SYSMENU = 0x00080000u,
    WS_CAPTION = 0x00C00000u,
    WS_POPUP = 0x80000000u,
};

// One top-level window: creation, placement and the base of the window procedure. Main
// thread only.
class CMSWindow
{
public:
    CMSWindow() = default;
    virtual ~CMSWindow();
    CMSWindow(const CMSWindow&) = delete;
    CMSWindow& operator=(const CMSWindow&) = delete;

    // Destroys a previous window, registers the class name for the style and brush, creates
    // the window (hidden, client size 0 until SetClientSize) and hands its messages to
    // WindowProcedure. False when no window was created.
    bool Create(const char* title, int brushIndex, uint32_t classStyle, uint32_t windowStyle, int iconId, int cursorId);
    void Destroy();

    void SetClientSize(int width, int height);
    void GetMousePosition(POINT* point) const;
    void SetPosition(int x, int y);
    void SetText(const char* title);
    void Show(bool show);
    void Hide();
    bool IsActive() const { return m_isActive; }
    bool IsVisible() const { return m_isVisible; }
    HWND GetWindowHandle() const { return m_hWnd; }
    void GetClientRect(RECT* rect) const;
    void GetWindowRect(RECT* rect) const;
    static int GetScreenWidth();
    static int GetScreenHeight();

    // The class name for a style and brush: "lumo - s%x:b%x:p:%x"; registered once per
    // process, reused afterwards.
    static const std::string& RegisterClassName(uint32_t classStyle, int brushIndex);
    static bool IsClassNameRegistered(const std::string& name);

    virtual LRESULT WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    virtual void OnSize(WPARAM wParam, LPARAM lParam);

protected:
    HWND m_hWnd = nullptr;
    RECT m_rect{};
    bool m_isActive = false;
    bool m_isVisible = false;

private:
    static LRESULT StaticWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
};
