#pragma once

// The application's top-level window and its message queue. The system's events (SDL) are
// turned into the window messages of WindowMessages.h and handed to the window procedure the
// owner registered, so the engine's procedure sees the messages it was written for:
//
//   window shown, restored, resized  WM_SIZE (SIZE_RESTORED, client width and height)
//   minimised / maximised            WM_SIZE (SIZE_MINIMIZED / SIZE_MAXIMIZED)
//   focus gained / lost              WM_ACTIVATEAPP (1 / 0)
//   close button, quit request       WM_CLOSE
//   mouse enters the window          WM_SETCURSOR
//   key pressed / released           WM_KEYDOWN / WM_KEYUP with the virtual-key code (Alt and
//                                    keys pressed with Alt: WM_SYSKEYDOWN / WM_SYSKEYUP)
//   text typed, composition,         WM_CHAR (one byte of the input code page; also for
//   Backspace/Tab/Return/Escape      those keys), WM_IME_STARTCOMPOSITION, WM_IME_COMPOSITION,
//                                    WM_IME_ENDCOMPOSITION, as platform/ime/TextInputEvents.h
//                                    describes; the input context holds their text
//   keyboard layout changed          WM_INPUTLANGCHANGE
//   mouse buttons, motion            WM_[LRM]BUTTON(DOWN|UP), WM_MOUSEMOVE, lParam = client x, y
//   wheel                            WM_MOUSEWHEEL, high word of wParam = notches x WHEEL_DELTA
//
// Main thread only.

#include "platform/window/WindowMessages.h"

#include <string>

namespace platform
{
struct NativeCursor;
using HCURSOR = NativeCursor*;

// Restricts the system to desktop displays (X11, Wayland) unless the user chose a video driver:
// without a reachable display the program must fail to start rather than draw into an
// invisible off-screen surface. Call before anything starts the video system.
void UseDesktopVideoOnly();

// Creates the window hidden, with an OpenGL surface the device can render into. Null (with a
// line on the error stream) when there is no display.
HWND CreateAppWindow(const char* title, int width, int height);
// Destroys the window; unknown or null handles are ignored.
void DestroyAppWindow(HWND window);
bool IsAppWindow(HWND window);

// The procedure that receives the window's messages and a pointer the owner keeps with it.
void SetWindowProcedure(HWND window, WNDPROC procedure, void* userData);
void* GetWindowUserData(HWND window);

bool SetWindowClientSize(HWND window, int width, int height);
// Client rectangle: (0, 0, width, height).
bool GetWindowClientRect(HWND window, RECT& rect);
// The window with its frame, in screen coordinates.
bool GetWindowFrameRect(HWND window, RECT& rect);
// Moves the window so that its frame's top-left corner is at (x, y).
void SetWindowFramePosition(HWND window, int x, int y);
void ShowAppWindow(HWND window, bool show);
void MinimizeAppWindow(HWND window);
void SetWindowTitle(HWND window, const char* title);
// Full-screen at the given size (bits per pixel as the display allows); false when the mode
// cannot be set. Leaving restores the desktop mode.
bool EnterFullscreenMode(HWND window, int width, int height, int bitsPerPixel);
void LeaveFullscreenMode(HWND window);

// Message queue. PeekMessage reports whether a message waits without taking it; GetMessage
// takes the next one (waiting for one when none is queued) and returns false for WM_QUIT.
bool PeekMessage(MSG& msg);
bool GetMessage(MSG& msg);
LRESULT DispatchMessage(const MSG& msg);
void PostQuitMessage(int exitCode);
bool PostMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// The system's default handling: nothing is left for it to do; 0.
LRESULT DefWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// Drops every queued message (tests start from an empty queue).
void ClearMessageQueue();
// Drops the window's queued keyboard (WM_KEYDOWN to WM_UNICHAR) and mouse (WM_MOUSEMOVE to
// WM_MOUSEHWHEEL) messages, after taking in the system's pending events, and the key presses
// and releases the keyboard device has not handed on yet (Keyboard.h); others stay queued.
void RemoveInputMessages(HWND window);
// Takes in the system's pending events and dispatches every queued message except the window's
// keyboard and mouse messages, which stay queued in their order.
void DispatchMessagesExceptInput(HWND window);

// Mouse. The position is the last one the system reported for the window.
bool GetCursorClientPosition(HWND window, POINT& point);
// Whether the button (0 left, 1 right, 2 middle) is held, as the system's events last told the
// window (translated when messages are peeked or taken).
bool IsMouseButtonHeld(HWND window, int button);
bool SetCursorClientPosition(HWND window, int x, int y);
void SetCapture(HWND window);
void ReleaseCapture();
HWND GetCapture();

// Cursors built into the program, by resource id (102, 104-111, 139-142); null for another id.
HCURSOR LoadCursorResource(int resourceId);
void DestroyCursor(HCURSOR cursor);
// Shows the cursor over the window; null shows none.
void SetCursor(HCURSOR cursor);
// Raises (show) or lowers the display counter and returns it; the cursor is visible while the
// counter is 0 or more.
int ShowCursor(bool show);

// Feeds system events into the queue as the user would produce them (tests). Mouse buttons:
// 0 left, 1 right, 2 middle.
void InjectKeyEvent(HWND window, uint8_t keyCode, bool down);
void InjectMouseButton(HWND window, int button, bool down, int x, int y);
void InjectMouseMove(HWND window, int x, int y);
void InjectMouseWheel(HWND window, int notches);
void InjectTextInput(HWND window, const char* utf8);
enum class EWindowEvent
{
    Close,
    FocusGained,
    FocusLost,
    Minimized,
    Restored,
};
void InjectWindowEvent(HWND window, EWindowEvent event);
// With ignore, focus changes of the system are dropped and only injected ones count (tests on
// a display shared with other programs' windows, which may take the focus at any moment).
void IgnoreSystemFocusChanges(bool ignore);
} // namespace platform
