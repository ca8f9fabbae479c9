#pragma once

// Argument kinds and the readiness check of the graphics script modules, for the shared typed
// binders (script/PythonBinding.h). grp and grpText answer a missing or unusable argument with
// None (BindOrNone, or BindWhenReady with NoneOnBadArgument), grpImage with the bad-argument
// error (Py_BadArgument); functions that draw are bound with BindWhenReady<HasGraphic, ...>, so
// without the drawing service the call fails before any argument is read. Handles are read
// through the handle tables, so a stale or wrong handle is refused with a log line before the
// function runs.

#include "base/LogFile.h"
#include "graphics/GraphicBase.h"
#include "script/PythonUtils.h"
#include "script/ScriptArguments.h"
#include "ui/GraphicScriptHandles.h"
#include "ui/PythonGraphic.h"

#include <cstdint>
#include <string>

class CGraphicExpandedImageInstance;

namespace grpscript
{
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
using scriptbind::BindOrNone;
using scriptbind::BindWhenReady;
using scriptbind::NoneOnBadArgument;
using scriptbind::TArgs;
using scriptbind::TColor;
using scriptbind::TTruth;

bool ReadArgument(PyObject* args, int pos, TImage* out);
bool ReadArgument(PyObject* args, int pos, TExpandedImage* out);
bool ReadArgument(PyObject* args, int pos, TText* out);
bool ReadArgument(PyObject* args, int pos, TTextBarOrNone* out);
bool ReadArgument(PyObject* args, int pos, TImageResource* out);

// False (with a log line) when the drawing service or its device is missing.
bool HasGraphic();

inline CPythonGraphic& Graphic()
{
    return CPythonGraphic::Instance();
}
} // namespace grpscript
