#pragma once

#include "platform/window/WindowHandle.h"

#include <functional>
#include <string>

namespace platform
{
// Shows a modal message box with an OK button and blocks until the user closes it. Without a
// display the text goes to the standard error stream instead, so a head-less run never hangs.
void ShowMessageBox(const char* text, const char* caption, HWND owner);

// Replaces the box for the rest of the process (tests record what would have been shown).
// An empty function restores the real box.
using MessageBoxHandler = std::function<void(const std::string& text, const std::string& caption, HWND owner)>;
void SetMessageBoxHandler(MessageBoxHandler handler);
} // namespace platform
