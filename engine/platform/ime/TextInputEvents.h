#pragma once

#include "platform/window/WindowHandle.h"

#include <cstdint>
#include <functional>
#include <string_view>

union SDL_Event;

// Turns the window's text events into the input-method messages (WindowMessages.h, with the
// flags of ImeMessages.h) and hands each to the window procedure at once, in order, the
// context (InputContext.h) already holding what the message announces:
// - a text-editing event with text starts a composition (start-composition message, then a
//   composition message with the string and its attributes); one without text ends it
//   (composition message with the empty string, then end-composition);
// - a text-input event during a composition is its result (composition message with the result
//   string, then end-composition); outside a composition each character that is one byte in
//   the input code page becomes a character message and runs of other characters become
//   result strings;
// - Backspace, Tab, Return and Escape key presses (not with Alt, not during a composition)
//   become the character messages 8, 9, 13 and 27, as typed keys do on other systems;
// - a keymap change moves the keyboard layout on and sends the input-language message.
// Text that is not valid UTF-8 is read with U+FFFD for each bad byte. The handler may queue the
// messages instead of handling them: a result message finds its own result by its wParam.
// Main thread only.
namespace platform::ime
{
using MessageHandler = std::function<intptr_t(HWND window, uint32_t message, uintptr_t wParam, intptr_t lParam)>;

// True when the event was one of the list above and has been dispatched. A key press stays a key
// press too: the caller sends its own key-down message first, then calls this. The text of an
// extended editing event stays the caller's to free.
bool DispatchTextEvent(const SDL_Event& event, HWND window, const MessageHandler& handler);

// The same steps without SDL types, for callers that have the event's contents in hand.
// `start` and `length` count characters of `utf8`.
void DispatchTextEditing(HWND window, std::string_view utf8, int start, int length, const MessageHandler& handler);
void DispatchTextInput(HWND window, std::string_view utf8, const MessageHandler& handler);
void DispatchKeyChar(HWND window, uint8_t character, bool repeat, const MessageHandler& handler);
void DispatchKeymapChanged(HWND window, const MessageHandler& handler);
} // namespace platform::ime
