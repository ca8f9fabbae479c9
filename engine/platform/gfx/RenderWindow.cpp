#include "platform/gfx/RenderWindow.h"

#include "platform/file/LogLine.h"

#include <SDL.h>

#include <cstdio>

namespace platform
{
SDL_Window* ToSdlWindow(HWND window);

bool StartVideo()
{
    // Started once and kept until the process ends: closing the display and unloading the GL
    // driver between windows would make every new window pay the driver start again.
    static const bool started = [] {
        // Only a desktop display will do unless the user chose a driver: without one the
        // program must fail rather than draw into an invisible off-screen surface. A display
        // server may refuse a connection now and then while it is busy; a few tries ride that out.
        if (!SDL_getenv("SDL_VIDEODRIVER"))
            SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,wayland");
        int attempts = 5;
        while (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 && --attempts > 0)
            SDL_Delay(20);
        if (attempts == 0)
        {
            platform::LogLine("gfx: video subsystem does not start: %s\n", SDL_GetError());
            return false;
        }
        if (SDL_GL_LoadLibrary(nullptr) != 0)
        {
            platform::LogLine("gfx: OpenGL library cannot be loaded: %s\n", SDL_GetError());
            return false;
        }
        return true;
    }();
    return started;
}

HWND CreateRenderWindow(const char* title, int32_t width, int32_t height, bool visible)
{
    if (!StartVideo())
        return nullptr;
    // The device renders into its own framebuffer object, so the window needs no depth buffer.
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    const uint32_t flags = SDL_WINDOW_OPENGL | (visible ? SDL_WINDOW_SHOWN : SDL_WINDOW_HIDDEN);
    SDL_Window* window =
        SDL_CreateWindow(title ? title : "", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!window)
    {
        platform::LogLine("gfx: window cannot be created: %s\n", SDL_GetError());
        return nullptr;
    }
    return reinterpret_cast<HWND>(window);
}

void DestroyRenderWindow(HWND window)
{
    if (!window)
        return;
    SDL_DestroyWindow(ToSdlWindow(window));
}

bool GetRenderWindowSize(HWND window, int32_t& width, int32_t& height)
{
    if (!window)
        return false;
    SDL_GL_GetDrawableSize(ToSdlWindow(window), &width, &height);
    return true;
}
} // namespace platform
