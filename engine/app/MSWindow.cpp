/*
 * Wraps one platform window and tracks whether it is active and visible. Create makes the window
 * and ties this object to it; StaticWindowProcedure then finds the object again for each message
 * and calls its virtual WindowProcedure, which updates the flags before the platform's default
 * handling runs. The set of registered class names is shared by the whole process.
 */
#include "app/MSWindow.h"

#include "platform/window/DisplayModes.h"

#include <cstdio>
#include <set>

namespace
{
std::set<std::string>& RegisteredClassNames()
{
    static std::set<std::string> names;
    return names;
}
} // namespace

CMSWindow::~CMSWindow()
{
    Destroy();
}

const std::string& CMSWindow::RegisterClassName(uint32_t classStyle, int brushIndex)
{
    char name[256];
    std::snprintf(name, sizeof(name), "lumo - s%x:b%x:p:%lx", classStyle, unsigned(brushIndex),
                  static_cast<unsigned long>(reinterpret_cast<uintptr_t>(&CMSWindow::StaticWindowProcedure)));
    // Inserting a known name gives back the existing entry, and set entries do not move, so the
    // returned reference stays valid while further names are added.
    return *RegisteredClassNames().insert(name).first;
}

bool CMSWindow::IsClassNameRegistered(const std::string& name)
{
    return RegisteredClassNames().count(name) != 0;
}

bool CMSWindow::Create(const char* title, int brushIndex, uint32_t classStyle, uint32_t, int, int)
{
    Destroy();
    RegisterClassName(classStyle, brushIndex);
    m_hWnd = platform::CreateAppWindow(title, 1, 1);
    if (!m_hWnd)
        return false;
    platform::SetWindowProcedure(m_hWnd, &CMSWindow::StaticWindowProcedure, this);
    return true;
}

void CMSWindow::Destroy()
{
    // The platform may have dropped the window already, so the handle is checked first. Clearing
    // it afterwards lets Create and the destructor call this at any time.
    if (m_hWnd && platform::IsAppWindow(m_hWnd))
        platform::DestroyAppWindow(m_hWnd);
    m_hWnd = nullptr;
    m_isVisible = false;
}

void CMSWindow::SetClientSize(int width, int height)
{
    platform::SetWindowClientSize(m_hWnd, width, height);
    platform::SetWindowFramePosition(m_hWnd, 0, 0);
}

void CMSWindow::GetMousePosition(POINT* point) const
{
    POINT position{0, 0};
    platform::GetCursorClientPosition(m_hWnd, position);
    *point = position;
}

void CMSWindow::SetPosition(int x, int y)
{
    platform::SetWindowFramePosition(m_hWnd, x, y);
}

void CMSWindow::SetText(const char* title)
{
    platform::SetWindowTitle(m_hWnd, title);
}

void CMSWindow::Show(bool show)
{
    m_isVisible = show;
    platform::ShowAppWindow(m_hWnd, show);
}

void CMSWindow::Hide()
{
    m_isVisible = false;
    platform::ShowAppWindow(m_hWnd, false);
}

void CMSWindow::GetClientRect(RECT* rect) const
{
    RECT result{};
    platform::GetWindowClientRect(m_hWnd, result);
    *rect = result;
}

void CMSWindow::GetWindowRect(RECT* rect) const
{
    RECT result{};
    platform::GetWindowFrameRect(m_hWnd, result);
    *rect = result;
}

int CMSWindow::GetScreenWidth()
{
    int width = 0, height = 0;
    platform::GetScreenSize(false, width, height);
    return width;
}

int CMSWindow::GetScreenHeight()
{
    int width = 0, height = 0;
    platform::GetScreenSize(false, width, height);
    return height;
}

LRESULT CMSWindow::StaticWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* object = static_cast<CMSWindow*>(platform::GetWindowUserData(window));
    // A window with no object tied to it still gets the default handling.
    if (!object)
        return platform::DefWindowProc(window, message, wParam, lParam);
    return object->WindowProcedure(window, message, wParam, lParam);
}

LRESULT CMSWindow::WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_SIZE: OnSize(wParam, lParam); break;
    // Both 1 and 2 count as active; any other value makes the window inactive.
    case WM_ACTIVATEAPP: m_isActive = (wParam == 1 || wParam == 2); break;
    default: break;
    }
    return platform::DefWindowProc(window, message, wParam, lParam);
}

void CMSWindow::OnSize(WPARAM wParam, LPARAM)
{
    // Minimising clears only the active flag and leaves m_isVisible as it was; any other size
    // message sets both.
    if (wParam == SIZE_MINIMIZED)
    {
        m_isActive = false;
        return;
    }
    m_isActive = true;
    m_isVisible = true;
}
