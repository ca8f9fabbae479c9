#include "app/WebPageMode.h"

#include "app/PythonSystem.h"
#include "app/WebBrowser.h"

CWebPageMode::~CWebPageMode() { CloseWebPageWindow(); }

void CWebPageMode::ShowWebPage(const char* address, const RECT& rect)
{
    if (IsWebPageOpen())
        return;
    const HWND parent = m_hooks.mainWindow ? m_hooks.mainWindow() : nullptr;
    // No system window is created for the page, so opening cannot fail once no page is open.
    CreateWebPageWindow(parent, address, rect.left, rect.top, rect.right, rect.bottom);
    SetCursorMode(0);
}

void CWebPageMode::MoveWebPage(const RECT& rect)
{
    if (IsWebPageOpen())
        MoveWebPageWindow(rect.left, rect.top, rect.right, rect.bottom);
}

void CWebPageMode::HideWebPage()
{
    if (!IsWebPageOpen())
        return;
    CloseWebPageWindow();
    const CPythonSystem* system = CPythonSystem::InstancePtr();
    SetCursorMode(system && system->IsSoftwareCursor() ? 1 : 0);
}

bool CWebPageMode::IsWebPageMode() const { return IsWebPageOpen(); }

void CWebPageMode::SetCursorMode(int mode) const
{
    if (m_hooks.setCursorMode)
        m_hooks.setCursorMode(mode);
}
