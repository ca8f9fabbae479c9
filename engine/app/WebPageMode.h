#pragma once

#include "base/Singleton.h"
#include "platform/gfx/D3DTypes.h"
#include "platform/window/WindowHandle.h"

#include <functional>
#include <memory>

class CGraphicText;
class CGraphicTextInstance;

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

    static constexpr uint32_t kPanelColour = 0xF0181410u;
    static constexpr uint32_t kNoticeColour = 0xFFE3C77Eu;

    CWebPageMode();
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

    // Draws the page window's place in the main window while a page is open: a dark panel over
    // its rectangle with the notice that the page opened in the web browser (or could not be
    // opened), in the default font. Called by the interface rendering, in its 2D set-up.
    void RenderPageWindow();

private:
    void SetCursorMode(int mode) const;

    SHooks m_hooks;
    std::unique_ptr<CGraphicTextInstance> m_notice;
    const char* m_noticeText = nullptr;
    CGraphicText* m_noticeFont = nullptr;
    float m_noticeWidth = 0.0f;
};
