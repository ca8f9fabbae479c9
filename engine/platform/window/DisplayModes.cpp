#include "platform/window/DisplayModes.h"

#include <SDL.h>

namespace platform
{
namespace
{
// Keeps the video subsystem up for the duration of a query.
class VideoSession
{
public:
    VideoSession() : m_ok(SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {}
    ~VideoSession()
    {
        if (m_ok)
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    bool ok() const { return m_ok; }

private:
    bool m_ok;
};

int BitsPerPixel(Uint32 format)
{
    switch (format)
    {
    case SDL_PIXELFORMAT_RGB565:
        return 16;
    case SDL_PIXELFORMAT_RGB888:
    case SDL_PIXELFORMAT_ARGB8888:
        return 32;
    default:
        return 0;
    }
}
} // namespace

std::vector<DisplayMode> GetDisplayModes()
{
    std::vector<DisplayMode> modes;
    VideoSession video;
    SDL_DisplayMode desktop;
    if (!video.ok() || SDL_GetDesktopDisplayMode(0, &desktop) != 0)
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
    VideoSession video;
    if (!video.ok())
        return false;
    SDL_Rect bounds;
    const int rc = windowed ? SDL_GetDisplayUsableBounds(0, &bounds) : SDL_GetDisplayBounds(0, &bounds);
    if (rc != 0)
        return false;
    width = bounds.w;
    height = bounds.h;
    return true;
}
} // namespace platform
