#pragma once

#include <Python.h>

// The interpreter shared by every test of a program that links script_testsupport: a plain
// embedded interpreter, started before the first test and finalised after the last. The script
// boundary's tests need no engine module, so no script host is started.
class CScriptTestInterpreter
{
public:
    // Runs Python statements in __main__; false (with the traceback printed) when they raise.
    bool RunLine(const char* source) const;
};

// The interpreter, asserting that it runs.
const CScriptTestInterpreter& TestInterpreter();

// Evaluates a Python expression in __main__ and returns a new reference (asserting success).
PyObject* Eval(const char* expression);
