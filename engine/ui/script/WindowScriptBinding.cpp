/*
 * Turns script arguments into live windows and packs float colours into ARGB. Each window reader
 * takes an integer from the argument tuple and resolves it through CWindowScriptHandles::Find, so
 * a stale handle ends the read with false. HasWindowManager is the gate that the module's binder
 * runs ahead of these readers.
 */
#include "ui/script/WindowScriptBinding.h"

#include "base/LogFile.h"
#include "ui/WindowManager.h"

#include <algorithm>
#include <cmath>

namespace wndscript
{
bool HasWindowManager()
{
    if (UI::CWindowManager::InstancePtr())
        return true;
    TraceError("wndMgr: no window manager");
    return false;
}

uint32_t PackFontColor(float r, float g, float b)
{
    const auto channel = [](float value) {
        // NaN is replaced first, because converting NaN to uint32_t is undefined; 0.5 gives 127.5,
        // which is stored as 127.
        const float scaled = std::isnan(value) ? 0.0f : std::clamp(value * 255.0f, 0.0f, 255.0f);
        return uint32_t(scaled);
    };
    return 0xFF000000u | (channel(r) << 16) | (channel(g) << 8) | channel(b);
}

bool ReadArgument(PyObject* args, int pos, TWindow* out)
{
    int handle = 0;
    if (!PyTuple_GetInteger(args, pos, &handle) || handle == 0)
        return false;
    UI::CWindow* window = CWindowScriptHandles::Find(handle);
    if (!window)
        return false;
    out->window = window;
    out->handle = handle;
    return true;
}

bool ReadArgument(PyObject* args, int pos, TOptionalWindow* out)
{
    int handle = 0;
    if (pos >= PyTuple_Size(args))
        return true;
    if (!PyTuple_GetInteger(args, pos, &handle))
        return false;
    // An explicit 0 counts as absent: out keeps its null window, and Find is not asked, so nothing
    // is logged.
    if (handle == 0)
        return true;
    out->window = CWindowScriptHandles::Find(handle);
    return out->window != nullptr;
}
} // namespace wndscript
