#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <utility>
#include <vector>

// Inside the layer only: what a window's input context holds, written by the text events and
// read through InputContext.h.
namespace platform::ime
{
struct InputContext
{
    bool composing = false;
    std::u16string composition;
    std::vector<uint8_t> attributes;
    // Results by serial number (the wParam of their messages), so that a message handled
    // after later events still reads its own result. The oldest are dropped beyond a limit.
    std::deque<std::pair<uintptr_t, std::u16string>> results;
    uintptr_t nextResultSerial = 1;
};

// Moves the keyboard layout number on (a keymap change).
void AdvanceKeyboardLayout();
} // namespace platform::ime
