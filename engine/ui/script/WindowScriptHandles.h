#pragma once

// The integers by which scripts name the native windows they register. A handle is given out
// once and never reused, 0 never names a window, and a window is reached only through a
// handle the table still holds and that the window manager still owns, so a stale or made-up
// number finds nothing. The table watches each window's script owner through a weak
// reference: when the owner goes first, its window is destroyed with it, so no window keeps a
// pointer to a freed owner; an owner that cannot be weakly referenced is held until its window
// is destroyed. Main thread only, with the interpreter running.

#include "script/PythonUtils.h"

#include <cstdint>

namespace UI
{
class CWindow;
}

class CWindowScriptHandles
{
public:
    // 0 when the window is null or the handles have run out.
    static int32_t Add(UI::CWindow* window, PyObject* owner);
    // The live window of the handle, or null (with a log line naming the handle).
    static UI::CWindow* Find(int32_t handle);
    // The handle of a registered window, 0 for others.
    static int32_t HandleOf(const UI::CWindow* window);
    // Forgets the handle and destroys its window; an unknown handle does nothing.
    static void Destroy(int32_t handle);
    // Releases every owner reference and forgets every handle (the windows stay with the
    // manager); called before the interpreter is finalised.
    static void Clear();
    static size_t Size();
};
