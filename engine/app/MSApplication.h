#pragma once

#include "app/MSWindow.h"

// The window with the message pump the main loop uses. Main thread only.
class CMSApplication : public CMSWindow
{
public:
    CMSApplication() = default;
    ~CMSApplication() override = default;

    // Whether a message waits (without taking it).
    static bool IsMessageWaiting();
    // Takes one message and dispatches it; false when it was the quit message.
    static bool MessageProcess();

    // WM_CLOSE ends the loop (posts the quit message), then the window's own handling.
    LRESULT WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override;
};
