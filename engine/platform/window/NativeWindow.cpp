#include "platform/window/WindowHandle.h"

#include <SDL.h>

namespace platform
{
// A NativeWindow is never defined: an HWND is the SDL window pointer under another name, so
// that nothing above the layer can reach SDL through it.
SDL_Window* ToSdlWindow(HWND window)
{
    return reinterpret_cast<SDL_Window*>(window);
}
} // namespace platform
