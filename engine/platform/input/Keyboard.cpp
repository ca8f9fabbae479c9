/*
 * Translates SDL scancodes into DIK key codes and virtual keys through one table, and keeps the
 * state of a single keyboard device in s_keyboard. Key input arrives on two separate paths:
 * KeyboardOnKeyEvent updates the held-key table that ReadKeyboardState copies out, while
 * KeyboardOnKeyDispatched queues presses and releases until TakeKeyboardEvents or
 * DropKeyboardEvents empties the queue. CreateKeyboardDevice has to come first, since reading the
 * state and queueing events both need a window and the focus. Nothing here locks, so calls from
 * several threads would need their own ordering.
 */
#include "platform/input/Keyboard.h"

#include <SDL.h>

#include <array>
#include <cstring>

namespace platform
{
namespace
{
// One physical key under its three names. The scancode and keyCode are unique in the table, so
// lookups work in both directions; virtualKey is not, as both Shift keys share 0x10 and both Enter
// keys 0x0D, so it cannot identify a row.
struct SKeyMapping
{
    SDL_Scancode scancode;
    uint8_t keyCode;
    uint16_t virtualKey;
};

// Letters and digits are listed with their virtual keys (upper-case ASCII codes).
constexpr SKeyMapping kKeyMap[] = {
    {SDL_SCANCODE_ESCAPE, DIK_ESCAPE, 0x1B},
    {SDL_SCANCODE_1, DIK_1, '1'},
    {SDL_SCANCODE_2, DIK_2, '2'},
    {SDL_SCANCODE_3, DIK_3, '3'},
    {SDL_SCANCODE_4, DIK_4, '4'},
    {SDL_SCANCODE_5, DIK_5, '5'},
    {SDL_SCANCODE_6, DIK_6, '6'},
    {SDL_SCANCODE_7, DIK_7, '7'},
    {SDL_SCANCODE_8, DIK_8, '8'},
    {SDL_SCANCODE_9, DIK_9, '9'},
    {SDL_SCANCODE_0, DIK_0, '0'},
    {SDL_SCANCODE_MINUS, DIK_MINUS, 0xBD},
    {SDL_SCANCODE_EQUALS, DIK_EQUALS, 0xBB},
    {SDL_SCANCODE_BACKSPACE, DIK_BACK, 0x08},
    {SDL_SCANCODE_TAB, DIK_TAB, 0x09},
    {SDL_SCANCODE_Q, DIK_Q, 'Q'},
    {SDL_SCANCODE_W, DIK_W, 'W'},
    {SDL_SCANCODE_E, DIK_E, 'E'},
    {SDL_SCANCODE_R, DIK_R, 'R'},
    {SDL_SCANCODE_T, DIK_T, 'T'},
    {SDL_SCANCODE_Y, DIK_Y, 'Y'},
    {SDL_SCANCODE_U, DIK_U, 'U'},
    {SDL_SCANCODE_I, DIK_I, 'I'},
    {SDL_SCANCODE_O, DIK_O, 'O'},
    {SDL_SCANCODE_P, DIK_P, 'P'},
    {SDL_SCANCODE_LEFTBRACKET, DIK_LBRACKET, 0xDB},
    {SDL_SCANCODE_RIGHTBRACKET, DIK_RBRACKET, 0xDD},
    {SDL_SCANCODE_RETURN, DIK_RETURN, 0x0D},
    {SDL_SCANCODE_LCTRL, DIK_LCONTROL, 0x11},
    {SDL_SCANCODE_A, DIK_A, 'A'},
    {SDL_SCANCODE_S, DIK_S, 'S'},
    {SDL_SCANCODE_D, DIK_D, 'D'},
    {SDL_SCANCODE_F, DIK_F, 'F'},
    {SDL_SCANCODE_G, DIK_G, 'G'},
    {SDL_SCANCODE_H, DIK_H, 'H'},
    {SDL_SCANCODE_J, DIK_J, 'J'},
    {SDL_SCANCODE_K, DIK_K, 'K'},
    {SDL_SCANCODE_L, DIK_L, 'L'},
    {SDL_SCANCODE_SEMICOLON, DIK_SEMICOLON, 0xBA},
    {SDL_SCANCODE_APOSTROPHE, DIK_APOSTROPHE, 0xDE},
    {SDL_SCANCODE_GRAVE, DIK_GRAVE, 0xC0},
    {SDL_SCANCODE_LSHIFT, DIK_LSHIFT, 0x10},
    {SDL_SCANCODE_BACKSLASH, DIK_BACKSLASH, 0xDC},
    {SDL_SCANCODE_Z, DIK_Z, 'Z'},
    {SDL_SCANCODE_X, DIK_X, 'X'},
    {SDL_SCANCODE_C, DIK_C, 'C'},
    {SDL_SCANCODE_V, DIK_V, 'V'},
    {SDL_SCANCODE_B, DIK_B, 'B'},
    {SDL_SCANCODE_N, DIK_N, 'N'},
    {SDL_SCANCODE_M, DIK_M, 'M'},
    {SDL_SCANCODE_COMMA, DIK_COMMA, 0xBC},
    {SDL_SCANCODE_PERIOD, DIK_PERIOD, 0xBE},
    {SDL_SCANCODE_SLASH, DIK_SLASH, 0xBF},
    {SDL_SCANCODE_RSHIFT, DIK_RSHIFT, 0x10},
    {SDL_SCANCODE_KP_MULTIPLY, DIK_MULTIPLY, 0x6A},
    {SDL_SCANCODE_LALT, DIK_LMENU, 0x12},
    {SDL_SCANCODE_SPACE, DIK_SPACE, 0x20},
    {SDL_SCANCODE_CAPSLOCK, DIK_CAPITAL, 0x14},
    {SDL_SCANCODE_F1, DIK_F1, 0x70},
    {SDL_SCANCODE_F2, DIK_F2, 0x71},
    {SDL_SCANCODE_F3, DIK_F3, 0x72},
    {SDL_SCANCODE_F4, DIK_F4, 0x73},
    {SDL_SCANCODE_F5, DIK_F5, 0x74},
    {SDL_SCANCODE_F6, DIK_F6, 0x75},
    {SDL_SCANCODE_F7, DIK_F7, 0x76},
    {SDL_SCANCODE_F8, DIK_F8, 0x77},
    {SDL_SCANCODE_F9, DIK_F9, 0x78},
    {SDL_SCANCODE_F10, DIK_F10, 0x79},
    {SDL_SCANCODE_NUMLOCKCLEAR, DIK_NUMLOCK, 0x90},
    {SDL_SCANCODE_SCROLLLOCK, DIK_SCROLL, 0x91},
    {SDL_SCANCODE_KP_7, DIK_NUMPAD7, 0x67},
    {SDL_SCANCODE_KP_8, DIK_NUMPAD8, 0x68},
    {SDL_SCANCODE_KP_9, DIK_NUMPAD9, 0x69},
    {SDL_SCANCODE_KP_MINUS, DIK_SUBTRACT, 0x6D},
    {SDL_SCANCODE_KP_4, DIK_NUMPAD4, 0x64},
    {SDL_SCANCODE_KP_5, DIK_NUMPAD5, 0x65},
    {SDL_SCANCODE_KP_6, DIK_NUMPAD6, 0x66},
    {SDL_SCANCODE_KP_PLUS, DIK_ADD, 0x6B},
    {SDL_SCANCODE_KP_1, DIK_NUMPAD1, 0x61},
    {SDL_SCANCODE_KP_2, DIK_NUMPAD2, 0x62},
    {SDL_SCANCODE_KP_3, DIK_NUMPAD3, 0x63},
    {SDL_SCANCODE_KP_0, DIK_NUMPAD0, 0x60},
    {SDL_SCANCODE_KP_PERIOD, DIK_DECIMAL, 0x6E},
    {SDL_SCANCODE_F11, DIK_F11, 0x7A},
    {SDL_SCANCODE_F12, DIK_F12, 0x7B},
    {SDL_SCANCODE_AUDIONEXT, DIK_NEXTTRACK, 0xB0},
    {SDL_SCANCODE_KP_ENTER, DIK_NUMPADENTER, 0x0D},
    {SDL_SCANCODE_RCTRL, DIK_RCONTROL, 0x11},
    {SDL_SCANCODE_MUTE, DIK_MUTE, 0xAD},
    {SDL_SCANCODE_CALCULATOR, DIK_CALCULATOR, 0xB7},
    {SDL_SCANCODE_AUDIOPLAY, DIK_PLAYPAUSE, 0xB3},
    {SDL_SCANCODE_AUDIOSTOP, DIK_MEDIASTOP, 0xB2},
    {SDL_SCANCODE_VOLUMEDOWN, DIK_VOLUMEDOWN, 0xAE},
    {SDL_SCANCODE_VOLUMEUP, DIK_VOLUMEUP, 0xAF},
    {SDL_SCANCODE_AC_HOME, DIK_WEBHOME, 0xAC},
    {SDL_SCANCODE_KP_COMMA, DIK_NUMPADCOMMA, 0x6C},
    {SDL_SCANCODE_KP_DIVIDE, DIK_DIVIDE, 0x6F},
    {SDL_SCANCODE_PRINTSCREEN, DIK_SYSRQ, 0x2C},
    {SDL_SCANCODE_RALT, DIK_RMENU, 0x12},
    {SDL_SCANCODE_PAUSE, DIK_PAUSE, 0x13},
    {SDL_SCANCODE_HOME, DIK_HOME, 0x24},
    {SDL_SCANCODE_UP, DIK_UP, 0x26},
    {SDL_SCANCODE_PAGEUP, DIK_PRIOR, 0x21},
    {SDL_SCANCODE_LEFT, DIK_LEFT, 0x25},
    {SDL_SCANCODE_RIGHT, DIK_RIGHT, 0x27},
    {SDL_SCANCODE_END, DIK_END, 0x23},
    {SDL_SCANCODE_DOWN, DIK_DOWN, 0x28},
    {SDL_SCANCODE_PAGEDOWN, DIK_NEXT, 0x22},
    {SDL_SCANCODE_INSERT, DIK_INSERT, 0x2D},
    {SDL_SCANCODE_DELETE, DIK_DELETE, 0x2E},
    {SDL_SCANCODE_LGUI, DIK_LWIN, 0x5B},
    {SDL_SCANCODE_RGUI, DIK_RWIN, 0x5C},
    {SDL_SCANCODE_APPLICATION, DIK_APPS, 0x5D},
};

// A linear search where the first match wins; a second row for the same scancode would never be
// found. Null means the key has no row, and callers turn that into 0.
const SKeyMapping* FindByScancode(int scancode)
{
    for (const SKeyMapping& entry : kKeyMap)
        if (entry.scancode == scancode)
            return &entry;
    return nullptr;
}

// Far more presses and releases than a frame can bring: a program that stops reading keeps no
// more than these.
constexpr std::size_t kMaxPendingEvents = 1024;

// Everything the device remembers. A null window means no device exists, and the default values
// are the state DestroyKeyboardDevice returns to.
struct SKeyboard
{
    HWND window = nullptr;
    bool focused = false;
    // Indexed by key code, not by scancode: 0x80 while the key is held, 0 otherwise.
    std::array<uint8_t, kKeyCount> state{};
    std::vector<SKeyEvent> events;
};
SKeyboard s_keyboard;
} // namespace

// Returns 0 for a key without a row, which the two key handlers below take as "ignore this key";
// no row may therefore use key code 0.
uint8_t KeyCodeFromScancode(int scancode)
{
    const SKeyMapping* entry = FindByScancode(scancode);
    return entry ? entry->keyCode : 0;
}

// The reverse lookup. Its 0 for an unknown code equals SDL_SCANCODE_UNKNOWN, so the result can go
// to SDL as it is.
int ScancodeFromKeyCode(uint8_t keyCode)
{
    for (const SKeyMapping& entry : kKeyMap)
        if (entry.keyCode == keyCode)
            return entry.scancode;
    return 0;
}

uint16_t VirtualKeyFromScancode(int scancode)
{
    const SKeyMapping* entry = FindByScancode(scancode);
    return entry ? entry->virtualKey : 0;
}

bool CreateKeyboardDevice(HWND window)
{
    // A second call succeeds but keeps the first window and the current key state; changing
    // windows takes a DestroyKeyboardDevice first.
    if (s_keyboard.window)
        return true;
    if (!window)
        return false;
    s_keyboard.window = window;
    // The focus is assumed until KeyboardOnFocusChange says otherwise, so a focus loss reported
    // before this call is forgotten.
    s_keyboard.focused = true;
    // KeyboardOnKeyEvent records keys even without a device, so presses from before the creation
    // are cleared here.
    s_keyboard.state.fill(0);
    return true;
}

void DestroyKeyboardDevice()
{
    // Assigning a fresh object resets the window, focus, key table and queue together, and covers
    // members added later.
    s_keyboard = SKeyboard{};
}

bool HasKeyboardDevice()
{
    return s_keyboard.window != nullptr;
}

bool ReadKeyboardState(uint8_t (&state)[kKeyCount])
{
    // On failure the caller's array is left untouched, so it must not be read as a fresh state.
    if (!s_keyboard.window || !s_keyboard.focused)
        return false;
    std::memcpy(state, s_keyboard.state.data(), kKeyCount);
    return true;
}

bool AcquireKeyboard()
{
    // Changes nothing: it only tells whether ReadKeyboardState would succeed now.
    return s_keyboard.window && s_keyboard.focused;
}

bool IsScrollLockOn()
{
    // Asks SDL for the toggle itself; the key table could only tell whether the key is being held
    // down.
    return (SDL_GetModState() & KMOD_SCROLL) != 0;
}

void KeyboardOnKeyEvent(int scancode, bool down)
{
    const uint8_t code = KeyCodeFromScancode(scancode);
    if (code == 0)
        return;
    // The high bit marks a held key: pressing Q stores 0x80 at DIK_Q and its release stores 0.
    // Repeated presses store the same value again.
    s_keyboard.state[code] = down ? 0x80 : 0;
}

void KeyboardOnFocusChange(bool focused)
{
    s_keyboard.focused = focused;
    // Releases that happen while another window has the focus are never seen: forget every
    // key, so the first read after the focus returns reports them released.
    if (!focused)
    {
        s_keyboard.state.fill(0);
        s_keyboard.events.clear();
    }
}

void KeyboardOnKeyDispatched(int scancode, bool down)
{
    const uint8_t code = KeyCodeFromScancode(scancode);
    if (code == 0 || !s_keyboard.window || !s_keyboard.focused)
        return;
    // When the queue is full the newest event is dropped and the older ones keep their order; with
    // 1024 waiting, the next release is lost as readily as a press.
    if (s_keyboard.events.size() >= kMaxPendingEvents)
        return;
    s_keyboard.events.push_back(SKeyEvent{code, down});
}

std::vector<SKeyEvent> TakeKeyboardEvents()
{
    std::vector<SKeyEvent> taken;
    // The swap hands over the events in arrival order and leaves the queue empty in one step, so
    // no event is returned twice.
    taken.swap(s_keyboard.events);
    return taken;
}

void DropKeyboardEvents()
{
    s_keyboard.events.clear();
}
} // namespace platform
