/*
 * Passes the application's events to the window manager, one call for each call received. Nothing
 * is queued, filtered or converted, and the only state is the reference to the manager, so the
 * order of events and any blocking of keys are up to the caller. Some names differ on the two
 * sides: the SendIME calls end in the manager's RunIME functions. Results come back unchanged.
 */
#include "app/WindowManagerEventTarget.h"

#include "ui/WindowManager.h"

void CWindowManagerEventTarget::RunIMEKeyDown(int virtualKey)
{
    m_windows.RunIMEKeyDown(virtualKey);
}
void CWindowManagerEventTarget::RunKeyDown(int key)
{
    m_windows.RunKeyDown(key);
}
void CWindowManagerEventTarget::RunKeyUp(int key)
{
    m_windows.RunKeyUp(key);
}
void CWindowManagerEventTarget::RunPressEscapeKey()
{
    m_windows.RunPressEscapeKey();
}
void CWindowManagerEventTarget::RunPressExitKey()
{
    m_windows.RunPressExitKey();
}

void CWindowManagerEventTarget::SetResolution(int width, int height)
{
    m_windows.SetResolution(width, height);
}
void CWindowManagerEventTarget::RunMouseMove(int x, int y)
{
    m_windows.RunMouseMove(x, y);
}
// The manager gets the caller's own variables to fill; no default is written to them first.
void CWindowManagerEventTarget::GetMousePosition(int32_t& x, int32_t& y)
{
    m_windows.GetMousePosition(x, y);
}
void CWindowManagerEventTarget::RunMouseLeftButtonDown(int x, int y)
{
    m_windows.RunMouseLeftButtonDown(x, y);
}
void CWindowManagerEventTarget::RunMouseLeftButtonUp(int x, int y)
{
    m_windows.RunMouseLeftButtonUp(x, y);
}
void CWindowManagerEventTarget::RunMouseLeftButtonDoubleClick(int x, int y)
{
    m_windows.RunMouseLeftButtonDoubleClick(x, y);
}
void CWindowManagerEventTarget::RunMouseRightButtonDown(int x, int y)
{
    m_windows.RunMouseRightButtonDown(x, y);
}
void CWindowManagerEventTarget::RunMouseRightButtonUp(int x, int y)
{
    m_windows.RunMouseRightButtonUp(x, y);
}
void CWindowManagerEventTarget::RunMouseMiddleButtonDown(int x, int y)
{
    m_windows.RunMouseMiddleButtonDown(x, y);
}
void CWindowManagerEventTarget::RunMouseMiddleButtonUp(int x, int y)
{
    m_windows.RunMouseMiddleButtonUp(x, y);
}
// The delta is passed unscaled, and there is no fallback to the up and down calls below; a caller
// that wants those makes them itself.
bool CWindowManagerEventTarget::RunMouseWheel(int delta)
{
    return m_windows.RunMouseWheel(delta);
}
// The manager's name for this is RunMouseWheelButtonUp, and the down call follows the same
// pattern.
bool CWindowManagerEventTarget::RunMouseWheelUp()
{
    return m_windows.RunMouseWheelButtonUp();
}
bool CWindowManagerEventTarget::RunMouseWheelDown()
{
    return m_windows.RunMouseWheelButtonDown();
}

// Separate from Render, so the windows can be stepped without being drawn.
void CWindowManagerEventTarget::Update()
{
    m_windows.Update();
}
void CWindowManagerEventTarget::Render()
{
    m_windows.Render();
}
float CWindowManagerEventTarget::GetAspect()
{
    return m_windows.GetAspect();
}

void CWindowManagerEventTarget::SendIMEUpdate()
{
    m_windows.RunIMEUpdate();
}
// Tab and Return hand back the manager's answer; the other input-method notifications return
// nothing.
bool CWindowManagerEventTarget::SendIMETab()
{
    return m_windows.RunIMETab();
}
bool CWindowManagerEventTarget::SendIMEReturn()
{
    return m_windows.RunIMEReturn();
}
void CWindowManagerEventTarget::SendIMEChangeCodePage()
{
    m_windows.RunIMEChangeCodePage();
}
void CWindowManagerEventTarget::SendIMEOpenCandidateList()
{
    m_windows.RunIMEOpenCandidateList();
}
void CWindowManagerEventTarget::SendIMECloseCandidateList()
{
    m_windows.RunIMECloseCandidateList();
}
void CWindowManagerEventTarget::SendIMEOpenReadingWnd()
{
    m_windows.RunIMEOpenReadingWnd();
}
void CWindowManagerEventTarget::SendIMECloseReadingWnd()
{
    m_windows.RunIMECloseReadingWnd();
}
