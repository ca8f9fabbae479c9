/*
 * Decodes the UTF-8 of SDL's text events, stores the outcome in the window's own input context and
 * calls the handler synchronously for each resulting message. The `composing` flag steers
 * everything: it decides whether an edit must first announce a start, whether committed text is
 * one result or is split into characters, and whether control keys are passed on. State is written
 * before the message that announces it, so a handler that reads the context at once sees matching
 * contents.
 */
#include "platform/ime/TextInputEvents.h"

#include "platform/ime/ImeMessages.h"
#include "platform/ime/InputContext.h"
#include "platform/ime/InputContextState.h"
#include "platform/text/WideConversion.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace platform::ime
{
namespace
{
constexpr char32_t kReplacement = 0xFFFD;
constexpr intptr_t kOneKeyPress = 1; // repeat count 1 in the key data of a character message

// Decodes UTF-8; each byte that starts no valid sequence becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text)
{
    std::u32string out;
    size_t i = 0;
    while (i < text.size())
    {
        const auto lead = static_cast<unsigned char>(text[i]);
        int extra = 0;
        char32_t code = 0;
        // The smallest code point that needs this sequence length; it rejects overlong forms. C0
        // 80 decodes to 0, below 0x80, so both of its bytes become U+FFFD.
        char32_t minimum = 0;
        if (lead < 0x80)
            code = lead;
        else if ((lead & 0xE0) == 0xC0)
            extra = 1, code = lead & 0x1F, minimum = 0x80;
        else if ((lead & 0xF0) == 0xE0)
            extra = 2, code = lead & 0x0F, minimum = 0x800;
        else if ((lead & 0xF8) == 0xF0)
            extra = 3, code = lead & 0x07, minimum = 0x10000;
        else
        {
            out += kReplacement;
            ++i;
            continue;
        }
        // The last continuation byte must lie inside the text: a lone E2 82 needs index 2 of a
        // text of size 2, fails here and is never read past its end.
        bool valid = i + static_cast<size_t>(extra) < text.size();
        for (int k = 1; valid && k <= extra; ++k)
        {
            const auto next = static_cast<unsigned char>(text[i + k]);
            // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
            if ((next & 0xC0) != 0x80)
                valid = false;
            else
                code = (code << 6) | (next & 0x3F);
        }
        if (!valid || code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        {
            out += kReplacement;
            // Only the lead byte is skipped, so a valid character right after it survives: C3 41
            // gives U+FFFD and then "A".
            ++i;
            continue;
        }
        out += code;
        i += 1 + extra;
    }
    return out;
}

// Expects a code point up to 0x10FFFF, which DecodeUtf8 ensures. Above 0xFFFF it writes a
// surrogate pair: U+1F600 less 0x10000 is 0xF600, giving D83D and DE00.
void AppendUtf16(char32_t code, std::u16string& out)
{
    if (code < 0x10000)
    {
        out += static_cast<char16_t>(code);
        return;
    }
    code -= 0x10000;
    out += static_cast<char16_t>(0xD800 + (code >> 10));
    out += static_cast<char16_t>(0xDC00 + (code & 0x3FF));
}

std::u16string ToUtf16(std::u32string_view codes)
{
    std::u16string out;
    for (const char32_t code : codes)
        AppendUtf16(code, out);
    return out;
}

// The character as one byte of the input code page, or -1 when it takes more (or none).
int SingleByteOf(char32_t code)
{
    const unsigned codePage = GetInputCodePage();
    if (codePage == 0)
        return code < 0x80 ? static_cast<int>(code) : -1;
    std::u16string unit;
    AppendUtf16(code, unit);
    char bytes[8] = {};
    bool usedDefault = false;
    const int count = platform::WideCharToMultiByte(codePage, unit.data(), static_cast<int>(unit.size()), bytes,
                                                    sizeof(bytes), nullptr, &usedDefault);
    // A substituted default character also counts as one byte, so usedDefault is needed to tell it
    // from a real conversion.
    if (count != 1 || usedDefault)
        return -1;
    // Going through unsigned char keeps bytes from 0x80 up positive; a negative value would read
    // as "no single byte" to the caller.
    return static_cast<unsigned char>(bytes[0]);
}

constexpr size_t kKeptResults = 64;

void SendResult(HWND window, HIMC context, std::u16string result, const MessageHandler& handler)
{
    // The serial is taken and the result stored before the handler runs, so the wParam can be
    // looked up from inside the handler.
    const uintptr_t serial = context->nextResultSerial++;
    if (context->nextResultSerial == 0)
        context->nextResultSerial = 1;
    context->results.emplace_back(serial, std::move(result));
    // With 64 kept, result 1 is dropped when result 65 arrives.
    while (context->results.size() > kKeptResults)
        context->results.pop_front();
    handler(window, WM_IME_COMPOSITION, serial, kResultString);
}

void EndComposition(HWND window, HIMC context, const MessageHandler& handler)
{
    // Cleared before the message, so IsComposing already answers false inside the end-composition
    // handler.
    context->composing = false;
    handler(window, WM_IME_ENDCOMPOSITION, 0, 0);
}
} // namespace

void DispatchTextEditing(HWND window, std::string_view utf8, int start, int length, const MessageHandler& handler)
{
    HIMC context = GetDefaultContext(window);
    if (!context || !handler)
        return;
    const std::u32string codes = DecodeUtf8(utf8);
    if (codes.empty())
    {
        // An empty edit with no composition under way sends nothing, so an end message is not sent
        // without a start.
        if (!context->composing)
            return;
        context->composition.clear();
        context->attributes.clear();
        handler(window, WM_IME_COMPOSITION, 0, kCompositionString | kCompositionAttributes);
        EndComposition(window, context, handler);
        return;
    }
    if (!context->composing)
    {
        context->composing = true;
        handler(window, WM_IME_STARTCOMPOSITION, 0, 0);
    }
    // The selected characters are the clause being converted; the rest is plain input.
    const int count = static_cast<int>(codes.size());
    // Positions count code points, not bytes or UTF-16 units, and are forced into the text: with 3
    // characters, start 1 and length 5 select 1 up to 3. A length of zero or less selects nothing.
    const int selectionStart = std::clamp(start, 0, count);
    const int selectionEnd = length > 0 ? std::clamp(selectionStart + length, selectionStart, count) : selectionStart;
    context->composition.clear();
    context->attributes.clear();
    for (int i = 0; i < count; ++i)
    {
        // A character outside the basic plane adds two code units and so two equal attributes,
        // which keeps both sequences the same length.
        const size_t before = context->composition.size();
        AppendUtf16(codes[i], context->composition);
        const uint8_t attribute = i >= selectionStart && i < selectionEnd ? kAttributeTargetConverted : kAttributeInput;
        context->attributes.insert(context->attributes.end(), context->composition.size() - before, attribute);
    }
    handler(window, WM_IME_COMPOSITION, 0, kCompositionString | kCompositionAttributes | kCompositionCursor);
}

void DispatchTextInput(HWND window, std::string_view utf8, const MessageHandler& handler)
{
    HIMC context = GetDefaultContext(window);
    if (!context || !handler)
        return;
    const std::u32string codes = DecodeUtf8(utf8);
    // Text that ends a composition goes out as one result, even its ASCII characters, and is not
    // split into character messages.
    if (context->composing)
    {
        context->composition.clear();
        context->attributes.clear();
        SendResult(window, context, ToUtf16(codes), handler);
        EndComposition(window, context, handler);
        return;
    }
    // Collects neighbouring characters that have no single byte. With code page 0, "aééb" gives a
    // character message for a, one result "éé", then a character message for b.
    std::u16string pending;
    for (const char32_t code : codes)
    {
        const int byte = SingleByteOf(code);
        if (byte < 0)
        {
            AppendUtf16(code, pending);
            continue;
        }
        // Flushed before the character message to keep the typed order; the exchange leaves
        // `pending` empty for the next run.
        if (!pending.empty())
            SendResult(window, context, std::exchange(pending, {}), handler);
        handler(window, WM_CHAR, static_cast<uintptr_t>(byte), kOneKeyPress);
    }
    if (!pending.empty())
        SendResult(window, context, std::move(pending), handler);
}

void DispatchKeyChar(HWND window, uint8_t character, bool repeat, const MessageHandler& handler)
{
    HIMC context = GetDefaultContext(window);
    // During a composition these keys are dropped here, so Backspace or Return does not also reach
    // the editor as a character.
    if (!context || !handler || context->composing)
        return;
    // Key data: repeat count 1, and bit 30 when the key was already down.
    const intptr_t keyData = kOneKeyPress | (repeat ? (intptr_t{1} << 30) : 0);
    handler(window, WM_CHAR, character, keyData);
}

void DispatchKeymapChanged(HWND window, const MessageHandler& handler)
{
    // The number moves on even without a window or handler, so GetKeyboardLayout still shows the
    // change.
    AdvanceKeyboardLayout();
    if (window && handler)
        handler(window, WM_INPUTLANGCHANGE, 0, static_cast<intptr_t>(GetKeyboardLayout()));
}

bool DispatchTextEvent(const SDL_Event& event, HWND window, const MessageHandler& handler)
{
    switch (event.type)
    {
    case SDL_TEXTEDITING:
        // The text sits in a fixed-size array, so strnlen bounds the scan by the array size.
        DispatchTextEditing(window,
                            std::string_view(event.edit.text, strnlen(event.edit.text, sizeof(event.edit.text))),
                            event.edit.start, event.edit.length, handler);
        return true;
    case SDL_TEXTEDITING_EXT:
        // A null text becomes an empty view, which ends a composition under way.
        DispatchTextEditing(window, event.editExt.text ? std::string_view(event.editExt.text) : std::string_view(),
                            event.editExt.start, event.editExt.length, handler);
        return true;
    case SDL_TEXTINPUT:
        DispatchTextInput(window, std::string_view(event.text.text, strnlen(event.text.text, sizeof(event.text.text))),
                          handler);
        return true;
    case SDL_KEYMAPCHANGED: DispatchKeymapChanged(window, handler); return true;
    case SDL_KEYDOWN: {
        if (event.key.keysym.mod & KMOD_ALT)
            return false;
        uint8_t character = 0;
        switch (event.key.keysym.sym)
        {
        case SDLK_BACKSPACE: character = 8; break;
        case SDLK_TAB: character = 9; break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: character = 13; break;
        case SDLK_ESCAPE: character = 27; break;
        default: return false;
        }
        DispatchKeyChar(window, character, event.key.repeat != 0, handler);
        // Also true when DispatchKeyChar sent nothing because of a composition.
        return true;
    }
    default: return false;
    }
}
} // namespace platform::ime
