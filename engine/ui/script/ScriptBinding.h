#pragma once

// Shared binding of the graphics script modules: a module function is written once as a plain
// C++ function of typed parameters, and Bind<> turns it into a script method that reads the
// positional arguments in order, answers a missing or unusable argument the module's way, and
// builds the result from the return type. Handles are read through the handle tables, so a
// stale or wrong handle is refused with a log line before the function runs.

#include "app/PythonUtils.h"
#include "base/LogFile.h"
#include "graphics/GraphicBase.h"
#include "ui/GraphicScriptHandles.h"
#include "ui/PythonGraphic.h"

#include <cstdint>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

class CGraphicExpandedImageInstance;

namespace grpscript
{
// How a module answers a missing or wrong argument.
enum class EFailure
{
    RuntimeNone, // grp, grpText: no error pending, None
    BadArgument, // grpImage: the bad-argument error is raised
};

// Whether the function needs the drawing service and its device.
enum class EService
{
    None,
    Graphic,
};

// Handle parameters: what the tables found for the argument.
struct TImage
{
    CGraphicImageInstance* instance = nullptr;
    int32_t handle = 0;
};
struct TExpandedImage
{
    CGraphicExpandedImageInstance* instance = nullptr;
    int32_t handle = 0;
};
struct TText
{
    CGraphicTextInstance* instance = nullptr;
    int32_t handle = 0;
};
// 0 is accepted and gives a null bar (text bar methods then do nothing).
struct TTextBarOrNone
{
    CTextBar* bar = nullptr;
    int32_t handle = 0;
};
struct TImageResource
{
    CGraphicImage* image = nullptr;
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
bool ReadArgument(PyObject* args, int pos, TImage* out);
bool ReadArgument(PyObject* args, int pos, TExpandedImage* out);
bool ReadArgument(PyObject* args, int pos, TText* out);
bool ReadArgument(PyObject* args, int pos, TTextBarOrNone* out);
bool ReadArgument(PyObject* args, int pos, TImageResource* out);
inline bool ReadArgument(PyObject* args, int, TArgs* out)
{
    out->tuple = args;
    return true;
}

// Results: None, int, an ARGB colour as a signed 32-bit int, float, text, or a ready object
// (a new reference, or null with an error set).
inline PyObject* BuildResult(int value) { return PyLong_FromLong(value); }
inline PyObject* BuildResult(TColor color) { return PyLong_FromLong(long(int32_t(color.value))); }
inline PyObject* BuildResult(float value) { return PyFloat_FromDouble(double(value)); }
inline PyObject* BuildResult(const std::string& text) { return Py_BuildText(text); }
inline PyObject* BuildResult(PyObject* object) { return object; }

PyObject* Fail(EFailure failure);
// False (with a log line) when the drawing service or its device is missing.
bool HasGraphic();

template <typename R, typename... A>
constexpr size_t Arity(R (*)(A...))
{
    return sizeof...(A);
}

template <EFailure Failure, typename R, typename... A, size_t... I>
PyObject* CallWith(R (*fn)(A...), PyObject* args, std::index_sequence<I...>)
{
    std::tuple<std::decay_t<A>...> values;
    if (!(ReadArgument(args, int(I), &std::get<I>(values)) && ...))
        return Fail(Failure);
    if constexpr (std::is_void_v<R>)
    {
        std::apply(fn, values);
        return Py_BuildNone();
    }
    else
        return BuildResult(std::apply(fn, values));
}

template <EFailure Failure, EService Service, auto Fn>
PyObject* Bind(PyObject*, PyObject* args)
{
    if constexpr (Service == EService::Graphic)
        if (!HasGraphic())
            return Fail(Failure);
    return CallWith<Failure>(Fn, args, std::make_index_sequence<Arity(Fn)>{});
}

inline CPythonGraphic& Graphic()
{
    return CPythonGraphic::Instance();
}
} // namespace grpscript
