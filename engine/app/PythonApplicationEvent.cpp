/*
 * Receives window messages and polled input and hands them to the interface windows, the text
 * input editor, the camera or the sound manager. WindowProcedure sorts the messages and calls the
 * On... handlers, which mostly pass the event to m_uiTarget and do nothing while it is null.
 * Cursor movement comes from Process, which polls the position once a step, and OnMouseMove stores
 * the result for later readers. Mouse buttons share one capture counter, so a drag that leaves the
 * window still gets its release.
 */
#include "app/PythonApplication.h"

#include "app/WebBrowser.h"

#include <cstdlib>

namespace
{
// Cleared from lParam at WM_IME_SETCONTEXT before the message goes on to the base class.
constexpr LPARAM kImeSetContextDrawBits = 0x0000000F | LPARAM(0x80000000u);
}

// Size messages can arrive before the device exists, and those are ignored. The client area is
// measured afresh, not taken from the message.
void CPythonApplication::ResizeBackBufferToClient()
{
    if (!CGraphicBase::GetDevice())
        return;
    RECT rect{};
    GetClientRect(&rect);
    m_graphicDevice.ResizeBackBuffer(uint32_t(rect.right - rect.left), uint32_t(rect.bottom - rect.top));
}

// Counts the buttons held, since the window has one capture for all of them.
void CPythonApplication::CaptureMouse()
{
    platform::SetCapture(GetWindowHandle());
    ++m_captureCount;
}

// Lowers the capture counter when this window holds the capture; false when it does not.
bool CPythonApplication::ReleaseMouseCapture()
{
    if (!GetWindowHandle() || platform::GetCapture() != GetWindowHandle())
        return false;
    // With left and right held the count is 2: the first release lowers it to 1 and keeps the
    // capture, the second reaches 0 and gives it up. The test for more than 0 keeps the count from
    // falling below zero.
    if (m_captureCount > 0 && --m_captureCount == 0)
        platform::ReleaseCapture();
    return true;
}

LRESULT CPythonApplication::WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Decoded for all messages, but they are a cursor position for mouse messages only; WM_SIZE
    // carries width and height there. Positions are signed, as a captured mouse can be left of or
    // above the client area.
    const int x = GET_X_LPARAM(lParam);
    const int y = GET_Y_LPARAM(lParam);
    // The keys pressed before a key or text message reach the windows before it does: an Enter
    // that opens the chat line comes before the characters typed after it, at any frame rate.
    if (message >= WM_KEYDOWN && message <= WM_IME_COMPOSITION)
        ReportKeyboardEvents();
    // A case that breaks goes on to the base class procedure at the end; one that returns is
    // finished here.
    switch (message)
    {
    case WM_SIZE:
        // Minimizing leaves the back buffer at its size, and RenderFrame draws nothing while
        // m_isMinimized is set.
        if (wParam == SIZE_RESTORED || wParam == SIZE_MAXIMIZED)
            ResizeBackBufferToClient();
        m_isMinimized = (wParam == SIZE_MINIMIZED);
        OnSizeChange(x, y);
        break;

    case WM_EXITSIZEMOVE:
        ResizeBackBufferToClient();
        OnSizeChange(x, y);
        break;

    // Returning 0 keeps the default handling from destroying the window. The request goes to the
    // interface instead, and without a target it has no effect.
    case WM_CLOSE: OnExitKey(); return 0;

    case WM_DESTROY: return 0;

    case WM_ACTIVATEAPP:
        m_isActiveApp = (wParam == 1 || wParam == 2);
        if (m_isActiveApp)
            m_soundManager.RestoreVolume();
        else
            m_soundManager.MuteVolume();
        // A full-screen game changes the display mode when it gains the focus and gives the
        // desktop's mode back when it loses it.
        if (m_isFullscreen && m_isActiveApp)
            ChangeDisplayMode(window, m_width, m_height, int(m_pythonSystem.GetUsableColorDepth()));
        else if (m_isFullscreen)
            RestoreDisplayMode(window, m_width, m_height);
        break;

    case WM_SETCURSOR:
        if (!IsActive())
            break;
        // Answered here, because the default handling could put the window class's cursor back
        // over a hidden or software-drawn one.
        platform::SetCursor(m_isCursorVisible && !m_isSoftwareCursor ? m_currentCursor : nullptr);
        return 0;

    case WM_KEYDOWN: OnWindowKeyDown(LOWORD(wParam)); break;

    // The text input editor answers these messages.
    case WM_CHAR: return m_pythonIME.HandleChar(window, wParam, lParam);
    case WM_INPUTLANGCHANGE: return m_pythonIME.HandleInputLanguageChange(window, wParam, lParam);
    case WM_IME_STARTCOMPOSITION: return m_pythonIME.HandleStartComposition(window, wParam, lParam);
    case WM_IME_ENDCOMPOSITION: return m_pythonIME.HandleEndComposition(window, wParam, lParam);
    case WM_IME_COMPOSITION: return m_pythonIME.HandleComposition(window, wParam, lParam);
    case WM_IME_NOTIFY: return m_pythonIME.HandleNotify(window, wParam, lParam);

    case WM_IME_SETCONTEXT:
        // The system draws no composition or candidate window of its own.
        lParam &= ~kImeSetContextDrawBits;
        break;

    case WM_SYSKEYUP:
        // Swallows the release of Alt, which would otherwise activate the window menu and take the
        // keyboard from the game.
        if (wParam == VK_MENU)
            return 0;
        break;

    case WM_SYSCOMMAND:
        // The system uses the low four bits of wParam itself, so they are masked off before the
        // comparison.
        if ((wParam & 0xFFF0) == SC_KEYMENU)
            return 0;
        break;

    case WM_LBUTTONDOWN: {
        CaptureMouse();
        const uint32_t now = m_clock->Now();
        // A press is a double click when it follows the last one soon enough and lies within
        // kDoubleClickDistance on both axes. It is then reported in place of a second button-down,
        // not in addition to it.
        const bool quick =
            m_lastLeftDownTime != 0 && MillisecondsBetween(now, m_lastLeftDownTime) < int32_t(kDoubleClickMs);
        const bool near = std::abs(x - m_lastLeftDownPosition.x) <= kDoubleClickDistance &&
                          std::abs(y - m_lastLeftDownPosition.y) <= kDoubleClickDistance;
        if (quick && near)
        {
            // Zero means no earlier press, so the third of three fast presses is a plain one and
            // starts a new pair.
            m_lastLeftDownTime = 0;
            OnMouseLeftButtonDoubleClick(x, y);
        }
        else
        {
            // A press at the very first millisecond of the clock still counts as a press.
            m_lastLeftDownTime = now != 0 ? now : 1;
            OnMouseLeftButtonDown(x, y);
        }
        m_lastLeftDownPosition = POINT{x, y};
        return 0;
    }

    case WM_LBUTTONUP:
        m_lastLeftUpTime = m_clock->Now();
        // The release is reported only while this window holds the capture; the time above is
        // noted either way.
        if (ReleaseMouseCapture())
            OnMouseLeftButtonUp(x, y);
        return 0;

    case WM_RBUTTONDOWN:
        CaptureMouse();
        OnMouseRightButtonDown(x, y);
        return 0;

    case WM_RBUTTONUP:
        if (ReleaseMouseCapture())
            OnMouseRightButtonUp(x, y);
        return 0;

    case WM_MBUTTONDOWN:
        CaptureMouse();
        OnMouseMiddleButtonDown(x, y);
        break;

    case WM_MBUTTONUP:
        if (ReleaseMouseCapture())
            OnMouseMiddleButtonUp(x, y);
        break;

    case WM_MOUSEWHEEL: {
        // While the web page window is open the wheel belongs to the page.
        if (IsWebPageOpen())
            break;
        const int delta = GET_WHEEL_DELTA_WPARAM(wParam);
        // The raw delta is offered first, and the up or down form follows only if no window took
        // it.
        if (!OnWindowMouseWheel(delta))
            OnMouseWheel(delta);
        break;
    }

    default: break;
    }
    return CMSApplication::WindowProcedure(window, message, wParam, lParam);
}

// Takes virtual key numbers for text input, while OnKeyDown takes DIK numbers; the two must not be
// mixed.
void CPythonApplication::OnWindowKeyDown(int virtualKey)
{
    if (m_uiTarget)
        m_uiTarget->RunIMEKeyDown(virtualKey);
}

void CPythonApplication::OnKeyDown(int key)
{
    // Blocking stops presses only. OnKeyUp has no such test, so a key held when the block begins
    // still gets its release.
    if (m_connections && m_connections->IsKeyInputBlocked())
        return;
    if (!m_uiTarget)
        return;
    // Escape is reported twice, first as its own event and then as an ordinary key.
    if (key == platform::DIK_ESCAPE)
        m_uiTarget->RunPressEscapeKey();
    m_uiTarget->RunKeyDown(key);
}

void CPythonApplication::OnKeyUp(int key)
{
    if (m_uiTarget)
        m_uiTarget->RunKeyUp(key);
}

void CPythonApplication::OnMouseMove(int x, int y)
{
    // While the camera is dragged it keeps the cursor where the drag began. The system cursor
    // itself is not moved back: the camera is given each move as one from the kept point, and
    // the windows the kept point.
    CCamera* camera = m_cameraManager.GetCurrentCamera();
    // Read before Drag is called, so Begin gets m_mouseX and m_mouseY as the previous call left
    // them.
    const bool dragging = camera && m_pythonBackground.IsMapReady() && camera->IsDragging();
    if (!dragging)
        m_cameraDragCursor.End();
    else if (!m_cameraDragCursor.IsDragging())
        m_cameraDragCursor.Begin(m_mouseX, m_mouseY);
    int32_t dragX = x, dragY = y;
    if (dragging)
        m_cameraDragCursor.Step(x, y, m_mouseX, m_mouseY, &dragX, &dragY);
    int32_t keptX = x, keptY = y;
    // When the camera takes the move, the position it hands back replaces the real one for
    // everything below, including the stored mouse position.
    if (camera && m_pythonBackground.IsMapReady() && camera->Drag(dragX, dragY, &keptX, &keptY))
    {
        x = keptX;
        y = keptY;
    }
    m_mouseX = x;
    m_mouseY = y;
    if (!m_uiTarget)
        return;
    RECT rect{};
    GetClientRect(&rect);
    // Handed over before each move, so a changed window size reaches the windows here;
    // OnSizeChange does nothing with it.
    m_uiTarget->SetResolution(rect.right - rect.left, rect.bottom - rect.top);
    m_uiTarget->RunMouseMove(x, y);
}

void CPythonApplication::OnMouseWheel(int delta)
{
    if (m_uiTarget)
    {
        // A delta of 0 counts as down.
        const bool taken = delta <= 0 ? m_uiTarget->RunMouseWheelDown() : m_uiTarget->RunMouseWheelUp();
        if (taken)
            return;
    }
    // A wheel no window wants zooms the camera; a locked camera ignores it.
    if (CCamera* camera = m_cameraManager.GetCurrentCamera())
        camera->SetZoomAccumulator(float(delta));
}

bool CPythonApplication::OnWindowMouseWheel(int delta)
{
    return m_uiTarget && m_uiTarget->RunMouseWheel(delta);
}

void CPythonApplication::OnMouseLeftButtonDown(int x, int y)
{
    if (m_uiTarget)
        m_uiTarget->RunMouseLeftButtonDown(x, y);
}

void CPythonApplication::OnMouseLeftButtonUp(int x, int y)
{
    if (m_uiTarget)
        m_uiTarget->RunMouseLeftButtonUp(x, y);
}

void CPythonApplication::OnMouseLeftButtonDoubleClick(int x, int y)
{
    if (m_uiTarget)
        m_uiTarget->RunMouseLeftButtonDoubleClick(x, y);
}

void CPythonApplication::OnMouseRightButtonDown(int x, int y)
{
    if (m_uiTarget)
        m_uiTarget->RunMouseRightButtonDown(x, y);
}

void CPythonApplication::OnMouseRightButtonUp(int x, int y)
{
    if (m_uiTarget)
        m_uiTarget->RunMouseRightButtonUp(x, y);
}

void CPythonApplication::OnMouseMiddleButtonDown(int x, int y)
{
    if (m_uiTarget)
        m_uiTarget->RunMouseMiddleButtonDown(x, y);
}

void CPythonApplication::OnMouseMiddleButtonUp(int x, int y)
{
    if (m_uiTarget)
        m_uiTarget->RunMouseMiddleButtonUp(x, y);
}

void CPythonApplication::OnExitKey()
{
    if (m_uiTarget)
        m_uiTarget->RunPressExitKey();
}

void CPythonApplication::OnSizeChange(int, int) {}

// Asks the window for the real cursor position, which during a camera drag can differ from the
// kept point that GetUIMousePosition starts from.
void CPythonApplication::GetMousePosition(int32_t* x, int32_t* y)
{
    POINT point{};
    CMSWindow::GetMousePosition(&point);
    *x = point.x;
    *y = point.y;
}

void CPythonApplication::GetUIMousePosition(int32_t& x, int32_t& y)
{
    x = m_mouseX;
    y = m_mouseY;
    // The target receives both values by reference, with the stored position as their starting
    // point.
    if (m_uiTarget)
        m_uiTarget->GetMousePosition(x, y);
}

// Process calls this after OnMouseMove, so the handler gets this step's position.
void CPythonApplication::UpdateMouse()
{
    int32_t x = 0;
    int32_t y = 0;
    GetUIMousePosition(x, y);
    if (m_mouseHandler)
        PyCallObjectMethodVoid(m_mouseHandler, "Update", Py_BuildValue("(ii)", x, y));
}

void CPythonApplication::RenderMouse()
{
    if (m_mouseHandler)
        PyCallObjectMethodVoid(m_mouseHandler, "Render", Py_BuildValue("()"));
}

void CPythonApplication::UpdateUI()
{
    if (m_uiTarget)
        m_uiTarget->Update();
}

void CPythonApplication::RenderUI()
{
    if (m_uiTarget)
        m_uiTarget->Render();
}

// This and the following notifications carry text editor events to the interface. Those that
// return a bool say whether the target took the key, and give false without one.
void CPythonApplication::NotifyIMEUpdate()
{
    if (m_uiTarget)
        m_uiTarget->SendIMEUpdate();
}

bool CPythonApplication::NotifyIMETab()
{
    return m_uiTarget && m_uiTarget->SendIMETab();
}

bool CPythonApplication::NotifyIMEReturn()
{
    return m_uiTarget && m_uiTarget->SendIMEReturn();
}

void CPythonApplication::NotifyIMEChangeCodePage()
{
    if (m_uiTarget)
        m_uiTarget->SendIMEChangeCodePage();
}

void CPythonApplication::NotifyIMEOpenCandidateList()
{
    if (m_uiTarget)
        m_uiTarget->SendIMEOpenCandidateList();
}

void CPythonApplication::NotifyIMECloseCandidateList()
{
    if (m_uiTarget)
        m_uiTarget->SendIMECloseCandidateList();
}

void CPythonApplication::NotifyIMEOpenReadingWnd()
{
    if (m_uiTarget)
        m_uiTarget->SendIMEOpenReadingWnd();
}

void CPythonApplication::NotifyIMECloseReadingWnd()
{
    if (m_uiTarget)
        m_uiTarget->SendIMECloseReadingWnd();
}
