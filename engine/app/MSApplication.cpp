/*
 * Feeds the main loop from the platform's message queue and turns a window's close request into
 * the quit message that makes MessageProcess return false.
 */
#include "app/MSApplication.h"

bool CMSApplication::IsMessageWaiting()
{
    MSG msg;
    return platform::PeekMessage(msg);
}

bool CMSApplication::MessageProcess()
{
    MSG msg;
    if (!platform::GetMessage(msg))
        return false;
    platform::DispatchMessage(msg);
    return true;
}

LRESULT CMSApplication::WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_CLOSE)
        platform::PostQuitMessage(0);
    return CMSWindow::WindowProcedure(window, message, wParam, lParam);
}
