#pragma once

// Weak references from the engine to script objects whose end the engine must hear of.
#include "script/PythonUtils.h"

namespace scriptbind
{
// The weak reference's callback: its self is the key the reference was made with.
template <void (*Gone)(long key)>
PyObject* CallGone(PyObject* self, PyObject*)
{
    const long key = PyLong_AsLong(self);
    if (key == -1 && PyErr_Occurred())
        PyErr_Clear();
    else
        Gone(key);
    Py_RETURN_NONE;
}

// A new weak reference to object that calls Gone(key) once object is freed; null, with the
// error cleared, when object cannot be referenced weakly.
template <void (*Gone)(long key)>
PyObject* NewWeakReference(PyObject* object, long key)
{
    static PyMethodDef callbackMethod = {"_owner_gone", CallGone<Gone>, METH_O, nullptr};
    PyObject* self = PyLong_FromLong(key);
    PyObject* callback = self ? PyCFunction_New(&callbackMethod, self) : nullptr;
    Py_XDECREF(self);
    PyObject* weak = callback ? PyWeakref_NewRef(object, callback) : nullptr;
    Py_XDECREF(callback);
    if (!weak)
        PyErr_Clear();
    return weak;
}
} // namespace scriptbind
