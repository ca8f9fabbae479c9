#pragma once

#include <cstdint>
#include <string>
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
    std::u16string result;
};

// Moves the keyboard layout number on (a keymap change).
void AdvanceKeyboardLayout();
} // namespace platform::ime
