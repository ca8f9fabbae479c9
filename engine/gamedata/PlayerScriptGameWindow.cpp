/*
 * Turns a call by method name into a Python call: the arguments are converted one by one into a
 * tuple, which is then passed to the registered object's method.
 */
#include "gamedata/PlayerScriptGameWindow.h"

#include "script/PythonUtils.h"

namespace
{
PyObject* BuildArgument(const IPlayerGameWindow::TArg& arg)
{
    if (const int64_t* number = std::get_if<int64_t>(&arg))
        return PyLong_FromLongLong(*number);
    return Py_BuildText(std::get<std::string>(arg));
}
} // namespace

void CPlayerScriptGameWindow::Call(const char* method, std::span<const TArg> args)
{
    PyObject* object = m_object.Get();
    if (!object || !Py_IsInitialized())
        return;
    PyObject* tuple = PyTuple_New(static_cast<Py_ssize_t>(args.size()));
    if (!tuple)
    {
        PyReportPendingException();
        return;
    }
    for (size_t i = 0; i < args.size(); ++i)
    {
        PyObject* item = BuildArgument(args[i]);
        if (!item)
        {
            // Dropping the tuple also releases the items already stored in it.
            Py_DECREF(tuple);
            PyReportPendingException();
            return;
        }
        // This macro takes over the reference to item, so it needs no Py_DECREF.
        PyTuple_SET_ITEM(tuple, static_cast<Py_ssize_t>(i), item);
    }
    PyCallObjectMethodVoid(object, method, tuple);
}
