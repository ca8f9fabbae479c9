/*
 * Swaps one held script reference for another, taking the new one before the old one is released.
 */
#include "script/ScriptObjectHolder.h"

#include "script/PythonUtils.h"

void CScriptObjectHolder::Set(PyObject* object)
{
    if (object == m_object)
        return;
    if (object && Py_IsInitialized())
        Py_INCREF(object);
    Clear();
    m_object = object;
}

void CScriptObjectHolder::Clear()
{
    // The member is emptied first because releasing the object can run script code that looks at
    // this holder again.
    PyObject* object = m_object;
    m_object = nullptr;
    if (object && Py_IsInitialized())
        Py_DECREF(object);
}
