#pragma once

#include "script/PythonUtils.h"

// Initialisers of the characters' engine script modules, registered by the script host.
PyObject* initchr();
PyObject* initchrmgr();
PyObject* initcpsm();
PyObject* initfly();
PyObject* initrenderTarget();
