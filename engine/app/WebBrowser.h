#pragma once

#include "platform/gfx/D3DTypes.h"
#include "platform/window/WindowHandle.h"

#include <cstdint>
#include <functional>

// The web page window: at most one page at a time, shown for scripts such as the item shop or
// the help pages. The page itself opens in the user's web browser (only https addresses);
// the page window is what stands for it inside the game while it is open: its rectangle in
// the main window and the notice that the page opened outside. Linux has no system browser control
// to embed, and a browser engine inside the client would run a page's own code in the game's
// process; the user's browser is the sandbox made for that. Main thread only.

// Told to the player when a page went to the browser, or could not.
inline constexpr const char* kWebPageOpenedOutsideNotice = "The page opened in your web browser, outside the game.";
inline constexpr const char* kWebPageNotOpenedNotice = "The page could not be opened.";

enum EWebPageNavigateResult : int32_t
{
    WEBPAGE_NAVIGATE_OK = 0,
    WEBPAGE_NAVIGATE_NO_WINDOW = -5,
    WEBPAGE_NAVIGATE_REFUSED_ADDRESS = -7,
    WEBPAGE_NAVIGATE_NO_BROWSER = -8,
};

// False when a page window exists. Otherwise remembers the parent and the rectangle, opens the
// page (NavigateWebPage; its result is ignored, a page that did not open stays empty) and
// returns true.
bool CreateWebPageWindow(HWND parent, const char* address, int32_t left, int32_t top, int32_t right, int32_t bottom);
void MoveWebPageWindow(int32_t left, int32_t top, int32_t right, int32_t bottom);
// Forgets the page window, when one exists.
void CloseWebPageWindow();
bool IsWebPageOpen();
// Opens the address in the user's browser for the open page window and tells the player
// (the notice handler). Addresses other than https ones are refused with a log line.
int32_t NavigateWebPage(const char* address);

RECT GetWebPageRect();
// The result of the open page window's navigation (WEBPAGE_NAVIGATE_NO_WINDOW when closed).
int32_t GetWebPageNavigateResult();
HWND GetWebPageParent();
// Receives the notice text each time a page opened outside; without a handler the notice goes
// to the trace log.
void SetWebPageNoticeHandler(std::function<void(const char* text)> handler);
