#pragma once

#include "platform/window/WindowHandle.h"

#include <cstdint>

namespace platform
{
// Creates a top-level window that the device layer can render into (an OpenGL-capable SDL
// window; the device draws into its own back buffer and copies it to the window on present).
// A hidden window serves tests and off-screen work. Null (with one error line) on failure.
// Any window the application creates for the device must be created through this call.
// Starts the video subsystem and loads the OpenGL library once for the process; false when
// there is no display.
bool StartVideo();

HWND CreateRenderWindow(const char* title, int32_t width, int32_t height, bool visible);
void DestroyRenderWindow(HWND window);
// Client-area size in pixels; false for a null window.
bool GetRenderWindowSize(HWND window, int32_t& width, int32_t& height);
} // namespace platform
