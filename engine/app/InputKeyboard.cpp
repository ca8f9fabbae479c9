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
    if (!platform::ReadKeyboardState(ms_deviceState))
    {
        platform::AcquireKeyboard();
        return;
    }
    for (int key = 0; key < int(platform::kKeyCount); ++key)
    {
        const bool down = (ms_deviceState[key] & 0x80) != 0;
        if (down && !ms_pressed[key])
            KeyDown(key);
        else if (!down && ms_pressed[key])
            KeyUp(key);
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
    ms_pressed[key] = 1;
    OnKeyDown(key);
}

void CInputKeyboard::KeyUp(int key)
{
    ms_pressed[key] = 0;
    OnKeyUp(key);
}
