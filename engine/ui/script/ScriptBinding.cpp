/*
 * Turns script arguments into live graphics objects before a bound function runs. The ReadArgument
 * overloads read an integer handle from the argument tuple, look it up through
 * CGraphicScriptHandles and log one that is not found; a false result means the argument is
 * refused. The expanded image overload builds on the plain image one and adds a type check.
 * HasGraphic is a separate test for functions that need the drawing service and its device.
 */
#include "ui/script/ScriptBinding.h"

#include "graphics/GraphicExpandedImageInstance.h"
#include "graphics/GraphicTextInstance.h"
#include "graphics/TextBar.h"

namespace grpscript
{
namespace
{
bool ReadHandle(PyObject* args, int pos, int32_t* handle)
{
    int value = 0;
    if (!PyTuple_GetInteger(args, pos, &value))
        return false;
    *handle = value;
    return true;
}
} // namespace

bool ReadArgument(PyObject* args, int pos, TImage* out)
{
    if (!ReadHandle(args, pos, &out->handle))
        return false;
    out->instance = CGraphicScriptHandles::FindImage(out->handle);
    if (!out->instance)
        TraceError("grpImage: %d is not the handle of a live image", out->handle);
    return out->instance != nullptr;
}

bool ReadArgument(PyObject* args, int pos, TExpandedImage* out)
{
    TImage image;
    if (!ReadArgument(args, pos, &image))
        return false;
    // Checked before the cast, and out is written only afterwards, so a plain image leaves out
    // untouched.
    if (!image.instance->IsType(CGraphicExpandedImageInstance::Type()))
    {
        TraceError("grpImage: the image is not an expanded image");
        return false;
    }
    out->instance = static_cast<CGraphicExpandedImageInstance*>(image.instance);
    out->handle = image.handle;
    return true;
}

bool ReadArgument(PyObject* args, int pos, TText* out)
{
    if (!ReadHandle(args, pos, &out->handle))
        return false;
    out->instance = CGraphicScriptHandles::FindText(out->handle);
    if (!out->instance)
        TraceError("grpText: %d is not the handle of a live text", out->handle);
    return out->instance != nullptr;
}

bool ReadArgument(PyObject* args, int pos, TTextBarOrNone* out)
{
    if (!ReadHandle(args, pos, &out->handle))
        return false;
    // Tested before the lookup, so 0 is not logged as a dead handle.
    if (out->handle == 0)
        return true;
    out->bar = CGraphicScriptHandles::FindTextBar(out->handle);
    if (!out->bar)
        TraceError("grp: %d is not the handle of a live text bar", out->handle);
    return out->bar != nullptr;
}

bool ReadArgument(PyObject* args, int pos, TImageResource* out)
{
    int32_t handle = 0;
    if (!ReadHandle(args, pos, &handle))
        return false;
    out->image = CGraphicScriptHandles::FindImageResource(handle);
    if (!out->image)
        TraceError("grpImage: %d is not the handle of an image resource", handle);
    return out->image != nullptr;
}

bool HasGraphic()
{
    // Both are needed: Graphic() relies on the instance, and drawing relies on the device.
    if (CPythonGraphic::InstancePtr() && CGraphicBase::GetDevice())
        return true;
    TraceError("grp: the drawing service has no device yet");
    return false;
}
} // namespace grpscript
