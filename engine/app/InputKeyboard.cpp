/*
 * Turns queued keyboard events into OnKeyDown and OnKeyUp calls, with ms_pressed as the filter
 * that drops repeats. UpdateKeyboard reports the queue first and then compares with the device
 * state, which can add releases but no presses.
 */
#include "app/InputKeyboard.h"

#include <cstring>

CInputKeyboard::CInputKeyboard()
{
    std::memset(ms_pressed, 0, sizeof(ms_pressed));
    std::memset(ms_deviceState, 0, sizeof(ms_deviceState));
}

CInputKeyboard::~CInputKeyboard()
{
    platform::DestroyKeyboardDevice();
}

bool CInputKeyboard::InitializeKeyboard(HWND window)
{
    return platform::CreateKeyboardDevice(window);
}

void CInputKeyboard::UpdateKeyboard()
{
    if (!platform::HasKeyboardDevice())
        return;
    ReportKeyboardEvents();
    if (!platform::ReadKeyboardState(ms_deviceState))
    {
        // Without a readable state no key is released on a guess: the keyboard is acquired again
        // and ms_pressed stays as it is.
        platform::AcquireKeyboard();
        return;
    }
    for (int key = 0; key < int(platform::kKeyCount); ++key)
        if ((ms_deviceState[key] & 0x80) == 0 && ms_pressed[key])
            KeyUp(key);
}

void CInputKeyboard::ReportKeyboardEvents()
{
    for (const platform::SKeyEvent& event : platform::TakeKeyboardEvents())
    {
        if (event.down && !ms_pressed[event.code])
            KeyDown(event.code);
        else if (!event.down && ms_pressed[event.code])
            KeyUp(event.code);
    }
}

uint8_t CInputKeyboard::IsPressed(int key)
{
    if (key < 0 || key >= int(platform::kKeyCount))
        return 0;
    return ms_pressed[key];
}

void CInputKeyboard::KeyDown(int key)
{
    // Set before the callback, so that IsPressed already agrees inside OnKeyDown.
    ms_pressed[key] = 1;
    OnKeyDown(key);
}

void CInputKeyboard::KeyUp(int key)
{
    ms_pressed[key] = 0;
    OnKeyUp(key);
}
