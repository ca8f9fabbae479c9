#pragma once

// Binding of the window script module over the shared typed binder (app/PythonBinding.h): a
// module function is written once as a plain C++ function of typed parameters, and Bind<>
// turns it into a script method that reads the positional arguments in order and builds the
// result from the return type. A missing or unusable argument, a stale window handle or a
// window of the wrong kind gives the module's failure answer (None, no error pending) before
// the function runs; stale handles are logged.

#include "script/PythonBinding.h"
#include "script/PythonUtils.h"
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

using scriptbind::TArgs;
using scriptbind::TColor;
using scriptbind::TObject;
// The shared readers (numbers, text, objects, optional trailing arguments) next to the window
// ones, for the module code that reads arguments itself.
using scriptbind::ReadArgument;

// A truth value given as a number: true when its integer value is not 0.
struct TFlag
{
    bool value = false;
};

bool ReadArgument(PyObject* args, int pos, TFlag* out);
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

// The failure answer: None with any pending error cleared.
inline PyObject* Fail()
{
    return Py_RaiseRuntimeError(nullptr);
}

template <auto Fn>
constexpr PyCFunction Bind = scriptbind::Bind<Fail, Fn>;

// True when the window manager exists; else logs that it does not.
bool HasWindowManager();

// A wndMgr method: every one needs the window manager, and without it the call is the failure
// answer before any argument is read.
template <auto Fn>
constexpr PyCFunction M = scriptbind::BindWhenReady<HasWindowManager, Fail, Fn>;

// Three floats 0..1 as an opaque ARGB colour: each channel the float times 255, truncated
// (values outside 0..1, NaN included, are held to the range).
uint32_t PackFontColor(float r, float g, float b);

// (x, y) as a tuple of two ints.
inline PyObject* BuildPair(int32_t x, int32_t y)
{
    return Py_BuildValue("ii", x, y);
}
} // namespace wndscript
