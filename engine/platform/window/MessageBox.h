#pragma once

#include "platform/window/WindowHandle.h"

#include <functional>
#include <string>

namespace platform
{
// Shows a modal message box with an OK button and blocks until the user closes it (OK, Return,
// Esc or the window's close button) or a quit signal comes; the owner takes no input meanwhile,
// and a request to end the program made then is kept for the main loop. The box is drawn by
// the client itself and fits the screen: a text too long for it is cut in the box and written
// whole to the error log. Without a display, or after a quit signal, the text goes to the
// error log instead, so nothing waits for a click that cannot come. Main thread.
// With CLIENT_MESSAGE_BOX_RECORD naming a file (tests that run the client), every box is
// appended there as one line (caption, a tab, the text with its line breaks written "\n") and
// to the error log, and nothing is shown.
void ShowMessageBox(const char* text, const char* caption, HWND owner);

// Replaces the box for the rest of the process (tests record what would have been shown).
// An empty function restores the real box.
using MessageBoxHandler = std::function<void(const std::string& text, const std::string& caption, HWND owner)>;
void SetMessageBoxHandler(MessageBoxHandler handler);
} // namespace platform
