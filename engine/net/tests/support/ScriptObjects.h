#pragma once

#include "script/PythonUtils.h"

#include <string>

// Script objects for the network tests: the interpreter starts once for the whole program,
// and Recorder objects take every method call made on them and keep it in their "calls" list
// as a tuple (method name, arguments...).
class ScriptRecorder
{
public:
    ScriptRecorder();
    ~ScriptRecorder();
    ScriptRecorder(const ScriptRecorder&) = delete;
    ScriptRecorder& operator=(const ScriptRecorder&) = delete;

    PyObject* Object() const { return m_object; }
    // repr() of the calls so far, e.g. "[('OnHandShake',), ('OnLoginFailure', 'WRONGPWD')]".
    std::string Calls() const;
    bool Received(const std::string& callRepr) const { return Calls().find(callRepr) != std::string::npos; }
    void Forget();

private:
    PyObject* m_object = nullptr;
};
