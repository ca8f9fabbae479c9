#pragma once

// Argument kinds of the window script module, for the shared typed binders
// (script/PythonBinding.h). A missing or unusable argument, a stale window handle or a window
// of the wrong kind gives the module's failure answer (NoneOnBadArgument: None, no error
// pending) before the function runs; stale handles are logged.

#include "script/PythonUtils.h"
#include "script/ScriptArguments.h"
#include "ui/Window.h"
#include "ui/script/WindowScriptHandles.h"

#include <cstdint>

namespace wndscript
{
// A live window of any kind.
struct TWindow
{
    UI::CWindow* window = nullptr;
    int32_t handle = 0;
    UI::CWindow* operator->() const { return window; }
};

// A live window that answers IsType for T; any other window is refused without a log line.
template <typename T>
struct TKind
{
    T* window = nullptr;
    T* operator->() const { return window; }
};

// A live window of one of several kinds sharing the base class Base (each class answers
// IsType for its own name only, so every kind is listed).
template <typename Base, typename... Kinds>
struct TAnyKind
{
    Base* window = nullptr;
    Base* operator->() const { return window; }
};

// A window argument that may be missing or 0 (null then); a stale handle is still refused.
struct TOptionalWindow
{
    UI::CWindow* window = nullptr;
};

using scriptbind::BindOrNone;
using scriptbind::BindWhenReady;
using scriptbind::NoEffect;
using scriptbind::NoneOnBadArgument;
using scriptbind::TArgs;
using scriptbind::TColor;
using scriptbind::TObject;
// The shared readers (numbers, text, objects, optional trailing arguments) next to the window
// ones, for the module code that reads arguments itself.
using scriptbind::ReadArgument;

using scriptbind::TFlag;

bool ReadArgument(PyObject* args, int pos, TWindow* out);
bool ReadArgument(PyObject* args, int pos, TOptionalWindow* out);

template <typename T>
bool ReadArgument(PyObject* args, int pos, TKind<T>* out)
{
    TWindow any;
    if (!ReadArgument(args, pos, &any) || !any.window->IsType(T::Type()))
        return false;
    out->window = static_cast<T*>(any.window);
    return true;
}

// The window as Base when it is one of the kinds, else null.
template <typename Base, typename... Kinds>
Base* AsKind(UI::CWindow* window)
{
    if (!window->IsType(Base::Type()) && !(window->IsType(Kinds::Type()) || ...))
        return nullptr;
    return static_cast<Base*>(window);
}

template <typename Base, typename... Kinds>
bool ReadArgument(PyObject* args, int pos, TAnyKind<Base, Kinds...>* out)
{
    TWindow any;
    if (!ReadArgument(args, pos, &any))
        return false;
    out->window = AsKind<Base, Kinds...>(any.window);
    return out->window != nullptr;
}

// True when the window manager exists; else logs that it does not.
bool HasWindowManager();

// The binder of every wndMgr method: without the window manager the call is None before any
// argument is read, and a bad argument is None as well (BindWhenReady with the module's
// readiness and answer). Rows read {"Name", BindWindow<Function, Finder...>, METH_VARARGS, nullptr}.
template <auto Fn, auto... Find>
inline constexpr auto BindWindow = &BindWhenReady<HasWindowManager, NoneOnBadArgument, Fn, Find...>;

// Three floats 0..1 as an opaque ARGB colour: each channel the float times 255, truncated
// (values outside 0..1, NaN included, are held to the range).
uint32_t PackFontColor(float r, float g, float b);

// (x, y) as a tuple of two ints.
inline PyObject* BuildPair(int32_t x, int32_t y)
{
    return Py_BuildValue("ii", x, y);
}
} // namespace wndscript
