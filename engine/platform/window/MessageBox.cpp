#include "platform/window/MessageBox.h"

#include <SDL.h>

#include <cstdio>
#include <mutex>

namespace platform
{
SDL_Window* ToSdlWindow(HWND window);

namespace
{
std::mutex s_handlerLock;
MessageBoxHandler s_handler;
} // namespace

void SetMessageBoxHandler(MessageBoxHandler handler)
{
    const std::lock_guard lock(s_handlerLock);
    s_handler = std::move(handler);
}

void ShowMessageBox(const char* text, const char* caption, HWND owner)
{
    const char* safeText = text ? text : "";
    const char* safeCaption = caption ? caption : "";
    {
        const std::lock_guard lock(s_handlerLock);
        if (s_handler)
        {
            s_handler(safeText, safeCaption, owner);
            return;
        }
    }
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, safeCaption, safeText, ToSdlWindow(owner)) == 0)
        return;
    std::fprintf(stderr, "[%s] %s\n", safeCaption, safeText);
    static_cast<void>(std::fflush(stderr));
}
} // namespace platform
