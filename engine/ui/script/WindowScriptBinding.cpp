#include "ui/script/WindowScriptBinding.h"

namespace wndscript
{
bool ReadArgument(PyObject* args, int pos, int* out)
{
    return PyTuple_GetInteger(args, pos, out);
}

bool ReadArgument(PyObject* args, int pos, float* out)
{
    return PyTuple_GetFloat(args, pos, out);
}

bool ReadArgument(PyObject* args, int pos, std::string* out)
{
    return PyTuple_GetString(args, pos, out);
}

bool ReadArgument(PyObject* args, int pos, TColor* out)
{
    return PyTuple_GetUnsignedInteger(args, pos, &out->value);
}

bool ReadArgument(PyObject* args, int pos, TFlag* out)
{
    return PyTuple_GetBoolean(args, pos, &out->value);
}

bool ReadArgument(PyObject* args, int pos, TObject* out)
{
    return PyTuple_GetObject(args, pos, &out->object);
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
    if (handle == 0)
        return true;
    out->window = CWindowScriptHandles::Find(handle);
    return out->window != nullptr;
}
} // namespace wndscript
