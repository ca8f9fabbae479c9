#pragma once

#include "platform/window/WindowHandle.h"

#include <cstdint>
#include <string>
#include <vector>

// The input method as the input editor sees it: each window has one input context that holds
// the composition the input method is building and the last result string it committed. The
// text events of the window (TextInputEvents.h) fill the context; the editor reads it from
// its message handlers, the way it would read the system's input context.
//
// The system input method draws its own candidate and reading windows and offers no list of
// them, and has no conversion modes that a program can read or set. Main thread only.
namespace platform::ime
{
struct InputContext;
using HIMC = InputContext*;

// The context associated with the window, or null when none is (or the window is null). A
// window starts with its own context associated. Every Get is paired with a Release.
HIMC GetContext(HWND window);
void ReleaseContext(HWND window, HIMC context);
// The window's own context, whether associated or not (null for a null window).
HIMC GetDefaultContext(HWND window);
// Associates `context` (null: none, so the window receives no composition) and returns the
// previously associated one.
HIMC AssociateContext(HWND window, HIMC context);

// The current composition and its attributes (one per code unit, kAttribute*), each at most
// `limit` code units (bytes for the attributes).
std::u16string GetCompositionString(HIMC context, size_t limit);
std::vector<uint8_t> GetCompositionAttributes(HIMC context, size_t limit);
// The result string a composition message announced, by the message's wParam (at most `limit`
// code units). Each result stays readable while the next 63 arrive, so that messages queued
// before they are handled still find theirs; empty for an unknown one.
std::u16string GetResultString(HIMC context, uintptr_t wParam, size_t limit);
// Whether a composition is under way in the context.
bool IsComposing(HIMC context);

// Tells the input method to drop the composition it is building; the context's composition
// becomes empty. A null context does nothing.
void CancelComposition(HIMC context);

// The candidate list of the context's composition. The system input method keeps its list to
// itself, so there is none to read: always false.
struct CandidateList
{
    uint32_t selection = 0;
    uint32_t pageStart = 0;
    uint32_t pageSize = 0;
    std::vector<std::u16string> candidates;
};
bool GetCandidateList(HIMC context, CandidateList& list);

// Text input for the application, started when the editor takes the window: until then the
// window receives no text events. It stays on for the life of the window.
void StartTextInput(HWND window);

// The keyboard layout: a number that changes whenever the user switches keyboard maps.
uint32_t GetKeyboardLayout();
// The code page typed characters are delivered in as single bytes (see TextInputEvents.h);
// the editor sets it from the keyboard layout. 0 delivers only ASCII as single bytes.
void SetInputCodePage(unsigned codePage);
unsigned GetInputCodePage();

// The clipboard's text (UTF-8). False when there is no text or no clipboard.
bool GetClipboardText(std::string& utf8);
bool SetClipboardText(const std::string& utf8);
} // namespace platform::ime
