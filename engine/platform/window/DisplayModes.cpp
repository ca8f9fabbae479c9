#include "platform/window/DisplayModes.h"

#include "platform/file/LogLine.h"
#include "platform/gfx/RenderWindow.h"

#include <SDL.h>

#include <cstdio>

namespace platform
{
namespace
{
int BitsPerPixel(Uint32 format)
{
    switch (format)
    {
    case SDL_PIXELFORMAT_RGB565: return 16;
    case SDL_PIXELFORMAT_RGB888:
    case SDL_PIXELFORMAT_ARGB8888: return 32;
    default: return 0;
    }
}
} // namespace

// The display is asked through the video subsystem the window will use, started once and
// kept (StartVideo): starting it for a query and closing it again cost a second display
// connection and input-method start before the window's own.
std::vector<DisplayMode> GetDisplayModes()
{
    std::vector<DisplayMode> modes;
    SDL_DisplayMode desktop;
    if (!StartVideo() || SDL_GetDesktopDisplayMode(0, &desktop) != 0)
        return modes;
    const int count = SDL_GetNumDisplayModes(0);
    for (int i = 0; i < count; ++i)
    {
        SDL_DisplayMode mode;
        if (SDL_GetDisplayMode(0, i, &mode) != 0 || mode.format != desktop.format)
            continue;
        const int bpp = BitsPerPixel(mode.format);
        if (bpp == 0)
            continue;
        modes.push_back({mode.w, mode.h, bpp, mode.refresh_rate});
    }
    return modes;
}

bool GetScreenSize(bool windowed, int& width, int& height)
{
    SDL_Rect bounds;
    if (!StartVideo() || (windowed ? SDL_GetDisplayUsableBounds(0, &bounds) : SDL_GetDisplayBounds(0, &bounds)) != 0)
    {
        // Without the screen's size the configured size goes to the device uncapped: say why.
        platform::LogLine("display: the screen size cannot be read: %s\n", SDL_GetError());
        return false;
    }
    width = bounds.w;
    height = bounds.h;
    return true;
}
} // namespace platform
