#pragma once

#include "script/ScriptObject.h"

// Keeps a reference to a script object that the engine calls later (a handler or a phase
// window), so that the object cannot be collected while the engine still points at it. The
// reference is dropped when the holder is set again, cleared or destroyed; once the interpreter
// is finalised nothing is touched any more.
class CScriptObjectHolder
{
public:
    CScriptObjectHolder() = default;
    ~CScriptObjectHolder() { Clear(); }
    CScriptObjectHolder(const CScriptObjectHolder&) = delete;
    CScriptObjectHolder& operator=(const CScriptObjectHolder&) = delete;

    void Set(PyObject* object);
    void Clear();
    PyObject* Get() const { return m_object; }

private:
    PyObject* m_object = nullptr;
};
