#pragma once

// Binding of the graphics script modules over the shared typed binder (app/PythonBinding.h):
// a module function is written once as a plain C++ function of typed parameters, and Bind<>
// turns it into a script method that reads the positional arguments in order, answers a
// missing or unusable argument the module's way, and builds the result from the return type.
// Handles are read through the handle tables, so a stale or wrong handle is refused with a log
// line before the function runs.

#include "script/PythonBinding.h"
#include "script/PythonUtils.h"
#include "base/LogFile.h"
#include "graphics/GraphicBase.h"
#include "ui/GraphicScriptHandles.h"
#include "ui/PythonGraphic.h"

#include <cstdint>
#include <string>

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
using scriptbind::TArgs;
using scriptbind::TColor;
// A truth value: any object, read with its truth.
struct TFlag
{
    bool value = false;
};

bool ReadArgument(PyObject* args, int pos, TFlag* out);
bool ReadArgument(PyObject* args, int pos, TImage* out);
bool ReadArgument(PyObject* args, int pos, TExpandedImage* out);
bool ReadArgument(PyObject* args, int pos, TText* out);
bool ReadArgument(PyObject* args, int pos, TTextBarOrNone* out);
bool ReadArgument(PyObject* args, int pos, TImageResource* out);

PyObject* Fail(EFailure failure);
// False (with a log line) when the drawing service or its device is missing.
bool HasGraphic();

template <EFailure Failure>
PyObject* FailWith()
{
    return Fail(Failure);
}

// The drawing service is checked before the arguments are read.
template <EFailure Failure, EService Service, auto Fn>
PyObject* Bind(PyObject* self, PyObject* args)
{
    if constexpr (Service == EService::Graphic)
        if (!HasGraphic())
            return Fail(Failure);
    return scriptbind::Bind<FailWith<Failure>, Fn>(self, args);
}

inline CPythonGraphic& Graphic()
{
    return CPythonGraphic::Instance();
}
} // namespace grpscript
