#pragma once

// Shared binding of the window script module: a module function is written once as a plain
// C++ function of typed parameters, and Bind<> turns it into a script method that reads the
// positional arguments in order and builds the result from the return type. A missing or
// unusable argument, a stale window handle or a window of the wrong kind gives the module's
// failure answer (None, no error pending) before the function runs; stale handles are logged.

#include "app/PythonUtils.h"
#include "ui/Window.h"
#include "ui/script/WindowScriptHandles.h"

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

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

// A window argument that may be missing or 0 (null then); a stale handle is still refused.
struct TOptionalWindow
{
    UI::CWindow* window = nullptr;
};

// An ARGB colour given as an integer (any of its 32 bits).
struct TColor
{
    uint32_t value = 0;
};

// A truth value: any object, read with its truth.
struct TFlag
{
    bool value = false;
};

// Any object, borrowed.
struct TObject
{
    PyObject* object = nullptr;
};

// The argument tuple itself, for functions whose arguments vary in number.
struct TArgs
{
    PyObject* tuple = nullptr;
};

bool ReadArgument(PyObject* args, int pos, int* out);
bool ReadArgument(PyObject* args, int pos, float* out);
bool ReadArgument(PyObject* args, int pos, std::string* out);
bool ReadArgument(PyObject* args, int pos, TColor* out);
bool ReadArgument(PyObject* args, int pos, TFlag* out);
bool ReadArgument(PyObject* args, int pos, TObject* out);
bool ReadArgument(PyObject* args, int pos, TWindow* out);
bool ReadArgument(PyObject* args, int pos, TOptionalWindow* out);
inline bool ReadArgument(PyObject* args, int, TArgs* out)
{
    out->tuple = args;
    return true;
}

template <typename T>
bool ReadArgument(PyObject* args, int pos, TKind<T>* out)
{
    TWindow any;
    if (!ReadArgument(args, pos, &any) || !any.window->IsType(T::Type()))
        return false;
    out->window = static_cast<T*>(any.window);
    return true;
}

// A trailing argument that may be left out; when given it must be readable.
template <typename T>
bool ReadArgument(PyObject* args, int pos, std::optional<T>* out)
{
    if (pos >= PyTuple_Size(args))
        return true;
    T value{};
    if (!ReadArgument(args, pos, &value))
        return false;
    *out = value;
    return true;
}

// Results: None, int (truth values as 0 or 1), float, text, or a ready object (a new
// reference, or null with an error set).
inline PyObject* BuildResult(int value) { return PyLong_FromLong(value); }
inline PyObject* BuildResult(bool value) { return PyLong_FromLong(value ? 1 : 0); }
inline PyObject* BuildResult(float value) { return PyFloat_FromDouble(double(value)); }
inline PyObject* BuildResult(const std::string& text) { return Py_BuildText(text); }
inline PyObject* BuildResult(PyObject* object) { return object; }

// The failure answer: None with any pending error cleared.
inline PyObject* Fail()
{
    return Py_RaiseRuntimeError(nullptr);
}

template <typename R, typename... A>
constexpr size_t Arity(R (*)(A...))
{
    return sizeof...(A);
}

template <typename R, typename... A, size_t... I>
PyObject* CallWith(R (*fn)(A...), PyObject* args, std::index_sequence<I...>)
{
    (void)args; // unused by functions without arguments
    std::tuple<std::decay_t<A>...> values;
    if (!(ReadArgument(args, int(I), &std::get<I>(values)) && ...))
        return Fail();
    if constexpr (std::is_void_v<R>)
    {
        std::apply(fn, values);
        return Py_BuildNone();
    }
    else
        return BuildResult(std::apply(fn, values));
}

template <auto Fn>
PyObject* Bind(PyObject*, PyObject* args)
{
    return CallWith(Fn, args, std::make_index_sequence<Arity(Fn)>{});
}

// (x, y) as a tuple of two ints.
inline PyObject* BuildPair(int32_t x, int32_t y)
{
    return Py_BuildValue("ii", x, y);
}
} // namespace wndscript
