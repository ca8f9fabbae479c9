/*
 * Keeps one unowned host pointer, null until set; replacing it releases nothing.
 */
#include "ui/WindowHost.h"

namespace UI
{
namespace
{
IWindowHost* s_host = nullptr;
}

void SetWindowHost(IWindowHost* host)
{
    s_host = host;
}

IWindowHost* GetWindowHost()
{
    return s_host;
}
} // namespace UI
