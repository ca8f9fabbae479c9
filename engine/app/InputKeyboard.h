#pragma once

#include "platform/input/Keyboard.h"

#include <cstdint>

// Base of the input devices.
class CInputDevice
{
public:
    CInputDevice() = default;
    virtual ~CInputDevice() = default;
    CInputDevice(const CInputDevice&) = delete;
    CInputDevice& operator=(const CInputDevice&) = delete;
};

// The keyboard, read once per frame step: keeps the pressed state of the 256 key codes and
// reports every change to the derived class, in ascending key-code order, at most once per key
// and step. The state is process-wide. Main thread only.
class CInputKeyboard : public CInputDevice
{
public:
    CInputKeyboard();
    ~CInputKeyboard() override;

    // Creates the device for the window; true at once when it exists.
    bool InitializeKeyboard(HWND window);
    void UpdateKeyboard();
    // The pressed byte of the key (1 down); 0 for a code outside 0-255.
    static uint8_t IsPressed(int key);
    void KeyDown(int key);
    void KeyUp(int key);

protected:
    virtual void OnKeyDown(int key) = 0;
    virtual void OnKeyUp(int key) = 0;

private:
    static inline uint8_t ms_pressed[platform::kKeyCount] = {};
    static inline uint8_t ms_deviceState[platform::kKeyCount] = {};
};
