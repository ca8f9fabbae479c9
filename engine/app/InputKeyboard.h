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

// The keyboard: keeps the pressed state of the 256 key codes and reports every press and
// release to the derived class in the order they were made, so that a key tapped between two
// frame steps is seen too. A key held down is reported once. The state is process-wide. Main
// thread only.
class CInputKeyboard : public CInputDevice
{
public:
    CInputKeyboard();
    ~CInputKeyboard() override;

    // Creates the device for the window; true at once when it exists.
    bool InitializeKeyboard(HWND window);
    // The frame step: reports the presses and releases made since the last report, then the
    // releases the device saw without handing them on (the focus went elsewhere).
    void UpdateKeyboard();
    // Reports the presses and releases handed on so far; the window procedure calls it before
    // a text or key message, so that keys and text arrive in the order they were typed.
    void ReportKeyboardEvents();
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
