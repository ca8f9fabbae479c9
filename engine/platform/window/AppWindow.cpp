/*
 * Gives SDL windows the shape of the Windows message loop. Pump takes SDL's events and Translate
 * turns them into messages in one queue shared by all windows; PeekMessage and GetMessage hand
 * these out, and DispatchMessage calls the window's procedure. Cursor position and button state
 * change when an event is translated, so they can be ahead of the messages still queued. Injected
 * events enter through SDL's own queue and take the same path as real ones. Records, queue,
 * capture and cursor counter live in one service object without a lock, so these calls belong on
 * one thread.
 */
#include "platform/window/AppWindow.h"

#include "platform/gfx/RenderWindow.h"
#include "platform/ime/TextInputEvents.h"
#include "platform/input/Keyboard.h"
#include "platform/process/QuitSignals.h"
#include "platform/window/CursorArt.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <deque>
#include <vector>

namespace platform
{
SDL_Window* ToSdlWindow(HWND window);

namespace
{
// What is known of one application window. The records sit in a vector, so a pointer to one must
// not be kept across the creation or destruction of a window.
struct SWindowRecord
{
    HWND window = nullptr;
    WNDPROC procedure = nullptr;
    void* userData = nullptr;
    POINT cursor{0, 0};
    // Left, right and middle button held, as the system's events last reported them.
    std::array<bool, 3> buttons{};
};

struct SWindowService
{
    std::vector<SWindowRecord> windows;
    std::deque<MSG> queue;
    // A flag rather than a queued message, so that WM_QUIT is handed out only when the queue is
    // empty.
    bool quitPosted = false;
    HWND capture = nullptr;
    int cursorCounter = 0;
    // Made the first time SetCursor gets null, then reused.
    SDL_Cursor* blankCursor = nullptr;
    bool ignoreSystemFocus = false;
};

// Marks window events made by InjectWindowEvent.
constexpr Sint32 kInjectedEvent = 0x1EC7ED;
SWindowService s_service;

SWindowRecord* FindRecord(HWND window)
{
    for (SWindowRecord& record : s_service.windows)
        if (record.window == window)
            return &record;
    return nullptr;
}

// The window an event belongs to; events without a window go to the first application window.
SWindowRecord* RecordForWindowId(Uint32 windowId)
{
    if (s_service.windows.empty())
        return nullptr;
    SDL_Window* sdlWindow = windowId ? SDL_GetWindowFromID(windowId) : nullptr;
    if (!sdlWindow)
        return &s_service.windows.front();
    // A handle is the SDL window pointer under another type, and this comparison relies on it. A
    // window that SDL knows but no record holds gives null, and its events are dropped.
    return FindRecord(reinterpret_cast<HWND>(sdlWindow));
}

Uint32 WindowId(HWND window)
{
    return window ? SDL_GetWindowID(ToSdlWindow(window)) : 0;
}

void Queue(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    s_service.queue.push_back(MSG{window, message, wParam, lParam});
}

void QueueSize(SWindowRecord& record, WPARAM kind)
{
    int width = 0;
    int height = 0;
    // A minimized window reports 0 by 0. Otherwise the size is read now and not taken from the
    // event, so several events translated together may carry the same latest size.
    if (kind != SIZE_MINIMIZED)
        SDL_GetWindowSize(ToSdlWindow(record.window), &width, &height);
    Queue(record.window, WM_SIZE, kind, MAKELPARAM(width, height));
}

void TranslateWindowEvent(const SDL_WindowEvent& event)
{
    SWindowRecord* record = RecordForWindowId(event.windowID);
    if (!record)
        return;
    const bool focusEvent = event.event == SDL_WINDOWEVENT_FOCUS_GAINED || event.event == SDL_WINDOWEVENT_FOCUS_LOST;
    // Only focus changes from the system are dropped; an injected one carries the mark in data1
    // and passes.
    if (focusEvent && s_service.ignoreSystemFocus && event.data1 != kInjectedEvent)
        return;
    switch (event.event)
    {
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SIZE_CHANGED: QueueSize(*record, SIZE_RESTORED); break;
    case SDL_WINDOWEVENT_MINIMIZED: QueueSize(*record, SIZE_MINIMIZED); break;
    case SDL_WINDOWEVENT_MAXIMIZED: QueueSize(*record, SIZE_MAXIMIZED); break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        // The keyboard is told at once, while the window learns of the change when its message is
        // dispatched.
        KeyboardOnFocusChange(true);
        Queue(record->window, WM_ACTIVATEAPP, 1, 0);
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        KeyboardOnFocusChange(false);
        Queue(record->window, WM_ACTIVATEAPP, 0, 0);
        break;
    case SDL_WINDOWEVENT_ENTER: Queue(record->window, WM_SETCURSOR, 0, 0); break;
    case SDL_WINDOWEVENT_CLOSE: Queue(record->window, WM_CLOSE, 0, 0); break;
    default: break;
    }
}

bool IsAltKey(SDL_Scancode scancode)
{
    return scancode == SDL_SCANCODE_LALT || scancode == SDL_SCANCODE_RALT;
}

void TranslateKeyEvent(const SDL_KeyboardEvent& event)
{
    const bool down = event.type == SDL_KEYDOWN;
    const SDL_Scancode scancode = event.keysym.scancode;
    // Runs before the checks below, so the keyboard hears of the key even when there is no window
    // or no virtual key to make a message from.
    KeyboardOnKeyEvent(scancode, down);
    SWindowRecord* record = RecordForWindowId(event.windowID);
    const uint16_t virtualKey = VirtualKeyFromScancode(scancode);
    if (!record || virtualKey == 0)
        return;
    // Alt is tested by scancode as well, because its own release can arrive with the modifier bit
    // already cleared and still has to become WM_SYSKEYUP. Another key is a system key while Alt
    // is down, as in Alt+F4.
    const bool system = IsAltKey(scancode) || (event.keysym.mod & KMOD_ALT) != 0;
    const UINT message = down ? (system ? WM_SYSKEYDOWN : WM_KEYDOWN) : (system ? WM_SYSKEYUP : WM_KEYUP);
    Queue(record->window, message, virtualKey, 0);
}

// A key event also travels through the queue behind the key's own messages and its text, so
// that the keyboard device hands it on in the order the user made it: a key pressed before a
// character is typed reaches the program before that character. The number lies among the key
// messages (which the system leaves unused), so that dropping input drops it too; no window
// procedure sees it.
constexpr UINT kKeyDeviceMessage = 0x0108;

void QueueKeyDeviceEvent(const SDL_KeyboardEvent& event)
{
    SWindowRecord* record = RecordForWindowId(event.windowID);
    if (!record)
        return;
    Queue(record->window, kKeyDeviceMessage, WPARAM(event.keysym.scancode), event.type == SDL_KEYDOWN ? 1 : 0);
}

// Text events become the input editor's messages (platform/ime), queued like the others.
void TranslateText(const SDL_Event& event, Uint32 windowId)
{
    SWindowRecord* record = RecordForWindowId(windowId);
    if (!record)
        return;
    // The messages are queued and not answered on the spot, so the sender gets 0 for each of them.
    ime::DispatchTextEvent(event, record->window,
                           [](HWND window, uint32_t message, uintptr_t wParam, intptr_t lParam) -> intptr_t {
                               Queue(window, message, wParam, lParam);
                               return 0;
                           });
}

void TranslateMouseButton(const SDL_MouseButtonEvent& event)
{
    SWindowRecord* record = RecordForWindowId(event.windowID);
    if (!record)
        return;
    record->cursor = POINT{event.x, event.y};
    const bool down = event.type == SDL_MOUSEBUTTONDOWN;
    UINT message = 0;
    // The button indexes are those IsMouseButtonHeld takes: 0 left, 1 right, 2 middle. Other
    // buttons update the stored cursor but send no message.
    switch (event.button)
    {
    case SDL_BUTTON_LEFT:
        message = down ? WM_LBUTTONDOWN : WM_LBUTTONUP;
        record->buttons[0] = down;
        break;
    case SDL_BUTTON_RIGHT:
        message = down ? WM_RBUTTONDOWN : WM_RBUTTONUP;
        record->buttons[1] = down;
        break;
    case SDL_BUTTON_MIDDLE:
        message = down ? WM_MBUTTONDOWN : WM_MBUTTONUP;
        record->buttons[2] = down;
        break;
    default: return;
    }
    Queue(record->window, message, 0, MAKELPARAM(event.x, event.y));
}

void TranslateMouseMotion(const SDL_MouseMotionEvent& event)
{
    SWindowRecord* record = RecordForWindowId(event.windowID);
    if (!record)
        return;
    record->cursor = POINT{event.x, event.y};
    Queue(record->window, WM_MOUSEMOVE, 0, MAKELPARAM(event.x, event.y));
}

void TranslateMouseWheel(const SDL_MouseWheelEvent& event)
{
    SWindowRecord* record = RecordForWindowId(event.windowID);
    if (!record || event.y == 0)
        return;
    // SDL reverses the sign for a flipped wheel; negating it restores the direction the wheel was
    // turned.
    const int notches = event.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.y : event.y;
    // The delta has to fit the signed 16 bits of the high word. With the Windows WHEEL_DELTA of
    // 120, a notch of -1 is -120, or 0xFF88, and wParam becomes 0xFF880000. Going through uint16_t
    // keeps sign bits out of a wider WPARAM.
    const int delta = std::clamp(notches * WHEEL_DELTA, -32768, 32767);
    const WPARAM wParam = WPARAM(static_cast<uint16_t>(delta)) << 16;
    // The position is the last one a button, a motion or SetCursorClientPosition stored, in client
    // coordinates.
    Queue(record->window, WM_MOUSEWHEEL, wParam, MAKELPARAM(record->cursor.x, record->cursor.y));
}

void Translate(const SDL_Event& event)
{
    switch (event.type)
    {
    case SDL_WINDOWEVENT: TranslateWindowEvent(event.window); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        TranslateKeyEvent(event.key);
        TranslateText(event, event.key.windowID);
        QueueKeyDeviceEvent(event.key);
        break;
    case SDL_TEXTINPUT: TranslateText(event, event.text.windowID); break;
    case SDL_TEXTEDITING: TranslateText(event, event.edit.windowID); break;
    // A keymap change names no window; id 0 sends it to the first one.
    case SDL_KEYMAPCHANGED: TranslateText(event, 0); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: TranslateMouseButton(event.button); break;
    case SDL_MOUSEMOTION: TranslateMouseMotion(event.motion); break;
    case SDL_MOUSEWHEEL: TranslateMouseWheel(event.wheel); break;
    case SDL_QUIT:
        // The system asks the program to end (its session ends): the window decides, as for its
        // close button. A closed last window is not reported this way (see CreateAppWindow), nor
        // are termination signals: see platform/process/QuitSignals.h.
        if (!s_service.windows.empty())
            Queue(s_service.windows.front().window, WM_CLOSE, 0, 0);
        break;
    default: break;
    }
}

// A quit signal ends the message loop the way PostQuitMessage does.
void TakeQuitSignal()
{
    if (TakeQuitRequest())
        s_service.quitPosted = true;
}

void Pump()
{
    TakeQuitSignal();
    // Until SDL's events are started there is nothing to poll, but posted messages and the quit
    // flag still work.
    if (SDL_WasInit(SDL_INIT_EVENTS) == 0)
        return;
    SDL_Event event;
    while (SDL_PollEvent(&event))
        Translate(event);
}

bool TakeQueued(MSG& msg)
{
    if (!s_service.queue.empty())
    {
        msg = s_service.queue.front();
        s_service.queue.pop_front();
        return true;
    }
    // Taking the quit clears the flag, so one request gives one WM_QUIT.
    if (s_service.quitPosted)
    {
        s_service.quitPosted = false;
        msg = MSG{nullptr, WM_QUIT, 0, 0};
        return true;
    }
    return false;
}

void PushEvent(SDL_Event& event)
{
    if (SDL_PushEvent(&event) < 0)
        SDL_Log("event injection failed: %s", SDL_GetError());
}
} // namespace

void UseDesktopVideoOnly()
{
    // A driver named in the environment wins. SDL reads the hint when video starts, so this has to
    // be called before that.
    if (!SDL_getenv("SDL_VIDEODRIVER"))
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,wayland");
}

HWND CreateAppWindow(const char* title, int width, int height)
{
    // The system reports the close of the last window once more as a request to quit: the
    // window's own close message is the one the window procedure answers, so the second report
    // is not made.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    HWND window = CreateRenderWindow(title, std::max(width, 1), std::max(height, 1), false);
    if (!window)
        return nullptr;
    s_service.windows.push_back(SWindowRecord{window});
    return window;
}

void DestroyAppWindow(HWND window)
{
    const auto found = std::find_if(s_service.windows.begin(), s_service.windows.end(),
                                    [window](const SWindowRecord& record) { return record.window == window; });
    if (found == s_service.windows.end())
        return;
    s_service.windows.erase(found);
    if (s_service.capture == window)
        ReleaseCapture();
    // Messages still waiting for this window are removed, so that no later dispatch carries the
    // handle of a destroyed window.
    std::erase_if(s_service.queue, [window](const MSG& msg) { return msg.hwnd == window; });
    DestroyRenderWindow(window);
}

bool IsAppWindow(HWND window)
{
    return window && FindRecord(window) != nullptr;
}

void SetWindowProcedure(HWND window, WNDPROC procedure, void* userData)
{
    if (SWindowRecord* record = FindRecord(window))
    {
        record->procedure = procedure;
        record->userData = userData;
    }
}

void* GetWindowUserData(HWND window)
{
    const SWindowRecord* record = FindRecord(window);
    return record ? record->userData : nullptr;
}

bool SetWindowClientSize(HWND window, int width, int height)
{
    if (!IsAppWindow(window) || width <= 0 || height <= 0)
        return false;
    // No WM_SIZE is queued here; it follows from SDL's size event when that is pumped.
    SDL_SetWindowSize(ToSdlWindow(window), width, height);
    return true;
}

bool GetWindowClientRect(HWND window, RECT& rect)
{
    if (!IsAppWindow(window))
        return false;
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(ToSdlWindow(window), &width, &height);
    rect = RECT{0, 0, width, height};
    return true;
}

bool GetWindowFrameRect(HWND window, RECT& rect)
{
    if (!IsAppWindow(window))
        return false;
    SDL_Window* sdlWindow = ToSdlWindow(window);
    int x = 0, y = 0, width = 0, height = 0;
    SDL_GetWindowPosition(sdlWindow, &x, &y);
    SDL_GetWindowSize(sdlWindow, &width, &height);
    int top = 0, left = 0, bottom = 0, right = 0;
    // SDL's position and size are those of the client area, so the borders are added around it:
    // 800 by 600 at (100, 100) with a top border of 30 and 4 on the other sides gives {96, 70,
    // 904, 704}. With unknown borders the frame equals the client area.
    if (SDL_GetWindowBordersSize(sdlWindow, &top, &left, &bottom, &right) != 0)
        top = left = bottom = right = 0;
    rect = RECT{x - left, y - top, x + width + right, y + height + bottom};
    return true;
}

void SetWindowFramePosition(HWND window, int x, int y)
{
    if (!IsAppWindow(window))
        return;
    SDL_Window* sdlWindow = ToSdlWindow(window);
    int top = 0, left = 0, bottom = 0, right = 0;
    if (SDL_GetWindowBordersSize(sdlWindow, &top, &left, &bottom, &right) != 0)
        top = left = 0;
    // The reverse of GetWindowFrameRect: with borders of 4 on the left and 30 on top, a frame
    // wanted at (96, 70) puts the client area at (100, 100).
    SDL_SetWindowPosition(sdlWindow, x + left, y + top);
}

void ShowAppWindow(HWND window, bool show)
{
    if (!IsAppWindow(window))
        return;
    if (show)
        SDL_ShowWindow(ToSdlWindow(window));
    else
        SDL_HideWindow(ToSdlWindow(window));
}

void MinimizeAppWindow(HWND window)
{
    if (IsAppWindow(window))
        SDL_MinimizeWindow(ToSdlWindow(window));
}

void SetWindowTitle(HWND window, const char* title)
{
    if (IsAppWindow(window))
        SDL_SetWindowTitle(ToSdlWindow(window), title ? title : "");
}

bool EnterFullscreenMode(HWND window, int width, int height, int bitsPerPixel)
{
    if (!IsAppWindow(window))
        return false;
    SDL_Window* sdlWindow = ToSdlWindow(window);
    SDL_DisplayMode wanted{};
    wanted.w = width;
    wanted.h = height;
    wanted.format = bitsPerPixel == 16 ? SDL_PIXELFORMAT_RGB565 : SDL_PIXELFORMAT_RGB888;
    SDL_DisplayMode closest{};
    // SDL gives a negative index when it cannot tell the display; the first display is used then.
    const int display = std::max(SDL_GetWindowDisplayIndex(sdlWindow), 0);
    // SDL looks for the closest mode that is not smaller than the wanted one. When there is none,
    // the call fails and the window stays as it was.
    if (!SDL_GetClosestDisplayMode(display, &wanted, &closest))
        return false;
    // Set before the switch, because real fullscreen takes its resolution from the window's
    // display mode.
    if (SDL_SetWindowDisplayMode(sdlWindow, &closest) != 0)
        return false;
    return SDL_SetWindowFullscreen(sdlWindow, SDL_WINDOW_FULLSCREEN) == 0;
}

void LeaveFullscreenMode(HWND window)
{
    if (IsAppWindow(window))
        SDL_SetWindowFullscreen(ToSdlWindow(window), 0);
}

// Shows the next message without taking it: the queue and the quit flag stay as they are, so a
// loop needs GetMessage to move on.
bool PeekMessage(MSG& msg)
{
    Pump();
    if (!s_service.queue.empty())
    {
        msg = s_service.queue.front();
        return true;
    }
    if (s_service.quitPosted)
    {
        msg = MSG{nullptr, WM_QUIT, 0, 0};
        return true;
    }
    return false;
}

bool GetMessage(MSG& msg)
{
    Pump();
    while (!TakeQueued(msg))
    {
        TakeQuitSignal();
        SDL_Event event;
        // The wait ends after 100 ms at the latest, so that TakeQuitSignal runs again even when no
        // event arrives. An event that makes no message just leads to another round.
        if (SDL_WasInit(SDL_INIT_EVENTS) == 0 || !SDL_WaitEventTimeout(&event, 100))
            continue;
        Translate(event);
    }
    // False for WM_QUIT, which ends a loop written as while (GetMessage(msg)); msg is filled in
    // either case.
    return msg.message != WM_QUIT;
}

LRESULT DispatchMessage(const MSG& msg)
{
    if (msg.message == kKeyDeviceMessage)
    {
        KeyboardOnKeyDispatched(int(msg.wParam), msg.lParam != 0);
        return 0;
    }
    const SWindowRecord* record = FindRecord(msg.hwnd);
    if (!record || !record->procedure)
        return DefWindowProc(msg.hwnd, msg.message, msg.wParam, msg.lParam);
    // The record must not be used after this call: the procedure may create or destroy windows,
    // which moves or removes records.
    return record->procedure(msg.hwnd, msg.message, msg.wParam, msg.lParam);
}

// The exit code is ignored; WM_QUIT is later made with wParam 0.
void PostQuitMessage(int)
{
    s_service.quitPosted = true;
}

bool PostMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!IsAppWindow(window))
        return false;
    Queue(window, message, wParam, lParam);
    return true;
}

LRESULT DefWindowProc(HWND, UINT, WPARAM, LPARAM)
{
    return 0;
}

void ClearMessageQueue()
{
    // Events SDL already holds are pulled in first, so that their messages are discarded too. What
    // they did to the cursor, button and keyboard state remains.
    Pump();
    s_service.queue.clear();
    s_service.quitPosted = false;
}

// The window's keyboard (WM_KEYDOWN to WM_UNICHAR) and mouse (WM_MOUSEMOVE to WM_MOUSEHWHEEL)
// messages.
static bool IsInputMessage(const MSG& msg, HWND window)
{
    const bool key = msg.message >= 0x0100 && msg.message <= 0x0109;
    const bool mouse = msg.message >= 0x0200 && msg.message <= 0x020E;
    return msg.hwnd == window && (key || mouse);
}

void RemoveInputMessages(HWND window)
{
    Pump();
    std::erase_if(s_service.queue, [window](const MSG& msg) { return IsInputMessage(msg, window); });
    DropKeyboardEvents();
}

void DispatchMessagesExceptInput(HWND window)
{
    Pump();
    std::deque<MSG> kept;
    // Messages that the window procedure queues meanwhile are dispatched in the same pass.
    while (!s_service.queue.empty())
    {
        // Copied before pop_front destroys the element; the procedure may also add to the queue
        // while it handles the message.
        const MSG msg = s_service.queue.front();
        s_service.queue.pop_front();
        // Input for other windows is not held back. The kept messages return to the queue in their
        // old order.
        if (IsInputMessage(msg, window))
            kept.push_back(msg);
        else
            DispatchMessage(msg);
    }
    s_service.queue.insert(s_service.queue.begin(), kept.begin(), kept.end());
}

bool IsMouseButtonHeld(HWND window, int button)
{
    const SWindowRecord* record = FindRecord(window);
    if (!record || button < 0 || button > 2)
        return false;
    return record->buttons[size_t(button)];
}

bool GetCursorClientPosition(HWND window, POINT& point)
{
    const SWindowRecord* record = FindRecord(window);
    if (!record)
        return false;
    point = record->cursor;
    return true;
}

bool SetCursorClientPosition(HWND window, int x, int y)
{
    SWindowRecord* record = FindRecord(window);
    if (!record)
        return false;
    SDL_WarpMouseInWindow(ToSdlWindow(window), x, y);
    // Stored at once, so that a read right after this call gives the new position without waiting
    // for a motion event.
    record->cursor = POINT{x, y};
    return true;
}

void SetCapture(HWND window)
{
    if (!IsAppWindow(window))
        return;
    // There is one capture for all windows; a later call takes it over from the earlier holder.
    s_service.capture = window;
    SDL_CaptureMouse(SDL_TRUE);
}

void ReleaseCapture()
{
    if (!s_service.capture)
        return;
    s_service.capture = nullptr;
    SDL_CaptureMouse(SDL_FALSE);
}

HWND GetCapture()
{
    return s_service.capture;
}

HCURSOR LoadCursorResource(int resourceId)
{
    SCursorPicture picture;
    if (!BuildCursorPicture(resourceId, picture) || !StartVideo())
        return nullptr;
    // The surface uses the picture's pixels in place, so the picture has to outlive it. The cursor
    // gets its own copy, which is why the surface can be freed right after. One row is width * 4
    // bytes.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(picture.argb.data(), picture.width, picture.height, 32,
                                                              picture.width * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!surface)
        return nullptr;
    SDL_Cursor* cursor = SDL_CreateColorCursor(surface, picture.hotX, picture.hotY);
    SDL_FreeSurface(surface);
    if (!cursor)
        SDL_Log("cursor %d cannot be created (video driver %s): %s", resourceId, SDL_GetCurrentVideoDriver(),
                SDL_GetError());
    return reinterpret_cast<HCURSOR>(cursor);
}

void DestroyCursor(HCURSOR cursor)
{
    if (cursor)
        SDL_FreeCursor(reinterpret_cast<SDL_Cursor*>(cursor));
}

void SetCursor(HCURSOR cursor)
{
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0)
        return;
    if (cursor)
    {
        SDL_SetCursor(reinterpret_cast<SDL_Cursor*>(cursor));
        return;
    }
    // A null cursor is shown as one transparent pixel instead of being hidden, which leaves
    // visibility to ShowCursor's counter alone. If that pixel cannot be made, the current cursor
    // stays.
    if (!s_service.blankCursor)
    {
        static uint32_t blank = 0;
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(&blank, 1, 1, 32, 4, SDL_PIXELFORMAT_ARGB8888);
        if (!surface)
            return;
        s_service.blankCursor = SDL_CreateColorCursor(surface, 0, 0);
        SDL_FreeSurface(surface);
    }
    if (s_service.blankCursor)
        SDL_SetCursor(s_service.blankCursor);
}

int ShowCursor(bool show)
{
    // Calls add up as on Windows: from 0, two hides give -2, and the cursor returns only after two
    // shows bring the counter back to 0. Before video starts only the counter changes, and a later
    // call passes the total on to SDL.
    s_service.cursorCounter += show ? 1 : -1;
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0)
        SDL_ShowCursor(s_service.cursorCounter >= 0 ? SDL_ENABLE : SDL_DISABLE);
    return s_service.cursorCounter;
}

void IgnoreSystemFocusChanges(bool ignore)
{
    s_service.ignoreSystemFocus = ignore;
}

void InjectKeyEvent(HWND window, uint8_t keyCode, bool down)
{
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    // A null window gives id 0, which delivers the event to the first application window. The
    // modifier field stays 0, so an injected key becomes a system key only if it is Alt itself.
    event.key.windowID = WindowId(window);
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.scancode = static_cast<SDL_Scancode>(ScancodeFromKeyCode(keyCode));
    event.key.keysym.sym = SDL_GetKeyFromScancode(event.key.keysym.scancode);
    PushEvent(event);
}

void InjectMouseButton(HWND window, int button, bool down, int x, int y)
{
    // In the order of the buttons in SWindowRecord, so an injected button is read back under the
    // same index.
    static constexpr Uint8 kButtons[] = {SDL_BUTTON_LEFT, SDL_BUTTON_RIGHT, SDL_BUTTON_MIDDLE};
    if (button < 0 || button > 2)
        return;
    SDL_Event event{};
    event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.windowID = WindowId(window);
    event.button.button = kButtons[button];
    event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.button.clicks = 1;
    event.button.x = x;
    event.button.y = y;
    PushEvent(event);
}

void InjectMouseMove(HWND window, int x, int y)
{
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.windowID = WindowId(window);
    event.motion.x = x;
    event.motion.y = y;
    PushEvent(event);
}

void InjectMouseWheel(HWND window, int notches)
{
    SDL_Event event{};
    event.type = SDL_MOUSEWHEEL;
    event.wheel.windowID = WindowId(window);
    event.wheel.y = notches;
    event.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    PushEvent(event);
}

void InjectTextInput(HWND window, const char* utf8)
{
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    event.text.windowID = WindowId(window);
    // One byte less than the buffer is copied into a zeroed event, so the text stays terminated.
    // Longer text is cut, and null counts as empty.
    std::strncpy(event.text.text, utf8 ? utf8 : "", sizeof(event.text.text) - 1);
    PushEvent(event);
}

void InjectWindowEvent(HWND window, EWindowEvent kind)
{
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.windowID = WindowId(window);
    // The mark is set on every kind, but only focus changes are checked for it; it lets them
    // through while IgnoreSystemFocusChanges is on.
    event.window.data1 = kInjectedEvent;
    switch (kind)
    {
    case EWindowEvent::Close: event.window.event = SDL_WINDOWEVENT_CLOSE; break;
    case EWindowEvent::FocusGained: event.window.event = SDL_WINDOWEVENT_FOCUS_GAINED; break;
    case EWindowEvent::FocusLost: event.window.event = SDL_WINDOWEVENT_FOCUS_LOST; break;
    case EWindowEvent::Minimized: event.window.event = SDL_WINDOWEVENT_MINIMIZED; break;
    case EWindowEvent::Restored: event.window.event = SDL_WINDOWEVENT_RESTORED; break;
    }
    PushEvent(event);
}
} // namespace platform
