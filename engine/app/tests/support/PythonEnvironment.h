#pragma once

#include "app/PythonLauncher.h"

// The interpreter shared by every test of this program that needs one: started once before
// the first test (with the host modules registered) and finalised after the last.
CPythonLauncher& TestLauncher();

// Evaluates a Python expression in __main__ and returns a new reference (asserting success).
PyObject* Eval(const char* expression);
