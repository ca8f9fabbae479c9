#pragma once

namespace platform
{
struct NativeWindow;
}

// The engine's handle of a top-level window. Opaque: only engine/platform/window knows what
// stands behind it. A null handle means "no window".
using HWND = platform::NativeWindow*;
