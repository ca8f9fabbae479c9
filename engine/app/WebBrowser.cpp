/*
 * Keeps the state of the single web page window and hands addresses to the system browser. Create
 * marks the window open and navigates; Navigate checks the address, starts the browser, records
 * the result and sends the notice. Move and Navigate have no effect on a closed window, and Close
 * resets everything except the notice handler.
 */
#include "app/WebBrowser.h"

#include "base/LogFile.h"
#include "platform/shell/ShellOpen.h"

#include <string>

namespace
{
struct SWebPageWindow
{
    bool open = false;
    HWND parent = nullptr;
    RECT rect{};
    int32_t navigateResult = WEBPAGE_NAVIGATE_NO_WINDOW;
    std::function<void(const char*)> noticeHandler;
};

// Built on first use, and shared by all functions below.
SWebPageWindow& PageWindow()
{
    static SWebPageWindow window;
    return window;
}

void Notify(const char* text)
{
    if (PageWindow().noticeHandler)
        PageWindow().noticeHandler(text);
    else
        Tracenf("%s", text);
}
} // namespace

bool CreateWebPageWindow(HWND parent, const char* address, int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    SWebPageWindow& window = PageWindow();
    if (window.open)
        return false;
    window.parent = parent;
    window.rect = RECT{left, top, right, bottom};
    // Must come before NavigateWebPage, which returns WEBPAGE_NAVIGATE_NO_WINDOW while the window
    // is closed.
    window.open = true;
    window.navigateResult = NavigateWebPage(address);
    return true;
}

void MoveWebPageWindow(int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    if (PageWindow().open)
        PageWindow().rect = RECT{left, top, right, bottom};
}

// The notice handler stays installed, so the next page reports to it too.
void CloseWebPageWindow()
{
    SWebPageWindow& window = PageWindow();
    if (!window.open)
        return;
    window.open = false;
    window.parent = nullptr;
    window.rect = RECT{};
    window.navigateResult = WEBPAGE_NAVIGATE_NO_WINDOW;
}

bool IsWebPageOpen()
{
    return PageWindow().open;
}

int32_t NavigateWebPage(const char* address)
{
    if (!PageWindow().open)
        return WEBPAGE_NAVIGATE_NO_WINDOW;
    // Set before the notice goes out: a handler that asks for the result gets this navigation's 0,
    // not, say, the -8 of an earlier one. The failure branches overwrite it.
    PageWindow().navigateResult = WEBPAGE_NAVIGATE_OK;
    // The address is not logged: shop addresses carry the player's session.
    if (!address || !platform::IsBrowserAddress(address))
    {
        TraceError("NavigateWebPage: refused address (only https addresses of printable characters open)");
        return PageWindow().navigateResult = WEBPAGE_NAVIGATE_REFUSED_ADDRESS;
    }
    if (!platform::OpenInSystemBrowser(address))
    {
        TraceError("NavigateWebPage: the web browser could not be started");
        return PageWindow().navigateResult = WEBPAGE_NAVIGATE_NO_BROWSER;
    }
    Notify(kWebPageOpenedOutsideNotice);
    return WEBPAGE_NAVIGATE_OK;
}

RECT GetWebPageRect()
{
    return PageWindow().rect;
}

int32_t GetWebPageNavigateResult()
{
    return PageWindow().navigateResult;
}

HWND GetWebPageParent()
{
    return PageWindow().parent;
}

// Replaces the previous handler; an empty one sends notices back to the trace log.
void SetWebPageNoticeHandler(std::function<void(const char* text)> handler)
{
    PageWindow().noticeHandler = std::move(handler);
}
