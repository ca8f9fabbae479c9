#pragma once

// The interpreter's object type, named without including Python.h: the network classes only
// keep borrowed pointers to script objects and call them through the script helpers.
struct _object;
using PyObject = _object;
