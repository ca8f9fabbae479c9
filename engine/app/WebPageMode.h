#pragma once

#include "base/Singleton.h"
#include "platform/gfx/D3DTypes.h"
#include "platform/window/WindowHandle.h"

#include <functional>

// The application's side of the web page window (app.ShowWebPage, app.MoveWebPage,
// app.HideWebPage, app.IsWebPageMode): opens and closes the page window on the main window and
// switches the cursor. The page is drawn by the user's browser, outside the game's window, so
// the device keeps presenting the whole window. Main thread only.
class CWebPageMode : public CSingleton<CWebPageMode>
{
public:
    // What the application lends the page window.
    struct SHooks
    {
        std::function<HWND()> mainWindow;
        // 0: the system cursor, 1: the software cursor.
        std::function<void(int mode)> setCursorMode;
    };

    CWebPageMode() = default;
    ~CWebPageMode() override;

    void SetHooks(SHooks hooks) { m_hooks = std::move(hooks); }

    // Nothing when a page is open. Otherwise opens the page window and switches to the system
    // cursor.
    void ShowWebPage(const char* address, const RECT& rect);
    // When a page is open, moves its window.
    void MoveWebPage(const RECT& rect);
    // When a page is open, closes it and puts back the cursor mode of the "SOFTWARE_CURSOR"
    // setting.
    void HideWebPage();
    bool IsWebPageMode() const;

private:
    void SetCursorMode(int mode) const;

    SHooks m_hooks;
};
