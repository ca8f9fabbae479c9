#include "platform/window/DisplayLoss.h"

#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace platform
{
namespace
{
std::function<void()> s_handler;
int s_exitStatus = 1;
bool s_ending = false;

int OnDisplayConnectionLost(Display*)
{
    // A call the handler makes could come back here; the second time only the end is left.
    if (!s_ending)
    {
        s_ending = true;
        if (s_handler)
            s_handler();
    }
    static_cast<void>(std::fflush(nullptr));
    std::_Exit(s_exitStatus);
}
} // namespace

void EndProcessOnDisplayLoss(std::function<void()> handler, int exitStatus)
{
    s_handler = std::move(handler);
    s_exitStatus = exitStatus;
    XSetIOErrorHandler(OnDisplayConnectionLost);
}
} // namespace platform
