/*
 * Keeps one record per window, made on first use, holding the window's own input context and a
 * pointer to the one now associated with it. The readers take a context pointer, accept null as
 * "nothing there" and return copies cut to the caller's limit. The layout number and code page are
 * shared by all windows, while text input and the clipboard go through SDL.
 */
#include "platform/ime/InputContext.h"

#include "platform/ime/InputContextState.h"

#include <SDL.h>

#include <algorithm>
#include <map>
#include <memory>
#include <utility>

namespace platform::ime
{
namespace
{
struct WindowContexts
{
    std::unique_ptr<InputContext> own;
    HIMC associated = nullptr;
};

std::map<HWND, WindowContexts>& Windows()
{
    static std::map<HWND, WindowContexts> windows;
    return windows;
}

// Nothing erases an entry and the context sits behind a unique_ptr, so a pointer handed out stays
// good until the map is destroyed at exit.
WindowContexts* FindOrCreate(HWND window)
{
    if (!window)
        return nullptr;
    WindowContexts& entry = Windows()[window];
    if (!entry.own)
    {
        entry.own = std::make_unique<InputContext>();
        entry.associated = entry.own.get();
    }
    return &entry;
}

uint32_t g_keyboardLayout = 1;
unsigned g_inputCodePage = 0;
} // namespace

HIMC GetContext(HWND window)
{
    WindowContexts* entry = FindOrCreate(window);
    return entry ? entry->associated : nullptr;
}

void ReleaseContext(HWND, HIMC) {}

HIMC GetDefaultContext(HWND window)
{
    WindowContexts* entry = FindOrCreate(window);
    return entry ? entry->own.get() : nullptr;
}

HIMC AssociateContext(HWND window, HIMC context)
{
    WindowContexts* entry = FindOrCreate(window);
    if (!entry)
        return nullptr;
    // Only the association changes: the own context lives on, and passing the returned pointer
    // back restores the earlier state.
    return std::exchange(entry->associated, context);
}

std::u16string GetCompositionString(HIMC context, size_t limit)
{
    if (!context)
        return {};
    return context->composition.substr(0, limit);
}

std::vector<uint8_t> GetCompositionAttributes(HIMC context, size_t limit)
{
    if (!context)
        return {};
    const size_t count = std::min(limit, context->attributes.size());
    return std::vector<uint8_t>(context->attributes.begin(), context->attributes.begin() + count);
}

std::u16string GetResultString(HIMC context, uintptr_t wParam, size_t limit)
{
    if (!context)
        return {};
    // Serials start at 1 and skip 0, so a wParam of 0 finds no result.
    for (const auto& [serial, result] : context->results)
        if (serial == wParam)
            return result.substr(0, limit);
    return {};
}

bool IsComposing(HIMC context)
{
    return context && context->composing;
}

// Leaves `composing` as it is; EndComposition clears that flag together with sending the end
// message.
void CancelComposition(HIMC context)
{
    if (!context)
        return;
    context->composition.clear();
    context->attributes.clear();
    // The input method forgets its preedit; the text events that follow start afresh.
    if (context->composing)
        SDL_ClearComposition();
}

bool GetCandidateList(HIMC, CandidateList&)
{
    return false;
}

void StartTextInput(HWND)
{
    SDL_StartTextInput();
}

uint32_t GetKeyboardLayout()
{
    return g_keyboardLayout;
}

void AdvanceKeyboardLayout()
{
    ++g_keyboardLayout;
    // After 0xFFFFFFFF the number wraps past 0 to 1.
    if (g_keyboardLayout == 0)
        g_keyboardLayout = 1;
}

void SetInputCodePage(unsigned codePage)
{
    g_inputCodePage = codePage;
}

unsigned GetInputCodePage()
{
    return g_inputCodePage;
}

bool GetClipboardText(std::string& utf8)
{
    utf8.clear();
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0 || !SDL_HasClipboardText())
        return false;
    char* text = SDL_GetClipboardText();
    if (!text)
        return false;
    utf8 = text;
    // SDL allocated the text, so it is copied first and then released with SDL's own free.
    SDL_free(text);
    return !utf8.empty();
}

bool SetClipboardText(const std::string& utf8)
{
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0)
        return false;
    return SDL_SetClipboardText(utf8.c_str()) == 0;
}
} // namespace platform::ime
